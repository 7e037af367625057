#pragma once

#include <QListWidget>

#include "ftp/session/ftp_list_model.h"

namespace keswin::ftp {

class CFTPManager;

/// The mime type of a drag of selected files between the two sides of one session.
inline constexpr const char* kFtpDragMime = "application/x-keswin-ftp-files";

/// The local or host file list of an FTP window: a multi-column list of names with extended
/// selection, sorted by name. It shows its model's lines, keeps the selection in step and reports it
/// in the status strip, and turns a drag of the selection onto the other side into a transfer. While
/// a job runs, clicks change nothing.
class CFileListBox : public QListWidget {
    Q_OBJECT
public:
    CFileListBox(CFTPListModel& model, CFTPManager& manager, bool host, QWidget* parent = nullptr);

    void Reload();
    bool IsHost() const { return host_; }
    CFTPListModel& Model() { return model_; }
    /// Fits the column width to the names.
    void FitColumns();

signals:
    void Focused(CFileListBox* list);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void startDrag(Qt::DropActions actions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void SelectionToModel();
    bool FromOtherSide(const QMimeData* data) const;

    CFTPListModel& model_;
    CFTPManager& manager_;
    bool host_;
    bool reloading_ = false;
};

}  // namespace keswin::ftp
