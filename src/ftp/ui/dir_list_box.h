#pragma once

#include <QListWidget>

#include "ftp/engine/session/ftp_list_model.h"

namespace keswin::ftp {

class CFTPManager;

/// A folder tree (local or host) or the drive list of an FTP window: it shows the lines of its
/// model, each with its picture indented four pixels a level, keeps the model's selection in step
/// and takes drops of files from the other side's file list onto a folder line. The view makes two
/// and gives each its model and the manager.
class CDirListBox : public QListWidget {
    Q_OBJECT
public:
    CDirListBox(CFTPListModel& model, CFTPManager& manager, bool host, QWidget* parent = nullptr);

    /// Shows the model's lines again.
    void Reload();
    CFTPListModel& Model() { return model_; }

signals:
    void Focused(CDirListBox* list);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void SelectionToModel();

    CFTPListModel& model_;
    CFTPManager& manager_;
    bool host_;
    bool reloading_ = false;
    std::uint64_t shown_version_ = ~std::uint64_t{0};
};

}  // namespace keswin::ftp
