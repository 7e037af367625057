#pragma once

#include <QListWidget>
#include <QMouseEvent>
#include <memory>

#include "ftp/engine/session/ftp_list_model.h"

class QDropEvent;

namespace keswin::ftp {

class CFTPManager;

/// The mime type of a drag of selected files between the two sides of one session.
inline constexpr const char* kFtpDragMime = "application/x-keswin-ftp-files";

/// What a drag from a file list carries: the side and the session it comes from.
QByteArray DragPayload(const CFTPManager& manager, bool host);
/// Whether a drag comes from the file list of the other side of the same session, while that
/// session is logged on. A list of another session, or of the same side, offers nothing to drop.
bool DragFromOtherSide(const QDropEvent& event, CFTPManager& manager, bool host);

/// The local or host file list of an FTP window: a multi-column list of names with extended
/// selection, sorted by name. It shows its model's lines, keeps the selection in step and reports it
/// in the status strip, and turns a drag of the selection onto the other side into a transfer. A drag
/// always carries the whole selection: with several lines selected a press anywhere in the list may
/// begin one. While a job runs, clicks change nothing, not even the focus.
class CFileListBox : public QListWidget {
    Q_OBJECT
public:
    CFileListBox(CFTPListModel& model, CFTPManager& manager, bool host, QWidget* parent = nullptr);

    void Reload();
    bool IsHost() const { return host_; }
    CFTPListModel& Model() { return model_; }
    /// Fits the column width to the names.
    void FitColumns();
    /// Whether a drag of this list's selection is under way.
    bool IsDragging() const { return dragging_; }
    /// Told when a job starts and when the session is idle again: while a job runs a click does not
    /// take the focus (which would take the selection from the other lists); Tab still does.
    void SetJobRunning(bool running);

signals:
    void Focused(CFileListBox* list);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void startDrag(Qt::DropActions actions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void SelectionToModel();

    CFTPListModel& model_;
    CFTPManager& manager_;
    bool host_;
    bool reloading_ = false;
    bool press_swallowed_ = false;
    bool dragging_ = false;
    // A press held back while several lines are selected: a drag begins when the pointer moves off,
    // a click is handled as one when the button comes up.
    std::unique_ptr<QMouseEvent> held_press_;
    std::uint64_t shown_version_ = ~std::uint64_t{0};
};

}  // namespace keswin::ftp
