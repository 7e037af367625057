#include "ftp/ui/file_list_box.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>

#include "ftp/engine/session/ftp_manager.h"
#include "ftp/ui/ftp_icons.h"
#include "ftp/ui/ftp_strings.h"
#include "ftp/ui/list_box_menu.h"

namespace keswin::ftp {

CFileListBox::CFileListBox(CFTPListModel& model, CFTPManager& manager, bool host, QWidget* parent)
    : QListWidget(parent), model_(model), manager_(manager), host_(host) {
    setViewMode(QListView::ListMode);
    setFlow(QListView::TopToBottom);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::CopyAction);
    connect(this, &QListWidget::itemSelectionChanged, this, [this] { SelectionToModel(); });
}

void CFileListBox::Reload() {
    reloading_ = true;
    // The lines are shown anew only when they changed: a click that only selects keeps the list's
    // current line and scroll position.
    if (shown_version_ != model_.LinesVersion()) {
        shown_version_ = model_.LinesVersion();
        clear();
        for (const auto& line : model_.Lines()) addItem(QString::fromStdString(line.text));
        FitColumns();
    }
    ShowModelSelection(this, model_.Selected());
    reloading_ = false;
}

void CFileListBox::FitColumns() {
    const QFontMetrics metrics(font());
    int width = metrics.horizontalAdvance(QStringLiteral("eeeeeeeee.eee"));
    for (const auto& line : model_.Lines())
        width = std::max(width,
                         metrics.horizontalAdvance(QString::fromStdString(line.text) + QStringLiteral("  ")));
    width = (width / 4) * 4 + 4;
    setGridSize(QSize(width, metrics.height() + 2));
}

void CFileListBox::SelectionToModel() {
    if (reloading_) return;
    model_.ClearSelection();
    for (auto* item : selectedItems()) model_.Select(static_cast<std::size_t>(row(item)));
    manager_.FileSelectionChanged(&model_);
}

void CFileListBox::focusInEvent(QFocusEvent* event) {
    emit Focused(this);
    QListWidget::focusInEvent(event);
}

void CFileListBox::focusOutEvent(QFocusEvent* event) {
    manager_.SetStatusText("");
    QListWidget::focusOutEvent(event);
}

void CFileListBox::SetJobRunning(bool running) {
    setFocusPolicy(running ? Qt::TabFocus : Qt::StrongFocus);
}

// While a job runs a click changes nothing: neither the press nor what follows it (a drag across
// the lines, the release, a double-click) touches the selection.
void CFileListBox::mousePressEvent(QMouseEvent* event) {
    held_press_.reset();
    press_swallowed_ = !manager_.IsIdle();
    if (press_swallowed_) return;
    // With two or more lines selected the press keeps them, also on a line that is not one of them,
    // so that moving off drags them all.
    if (event->button() == Qt::LeftButton && selectedItems().size() >= 2) {
        held_press_.reset(event->clone());
        event->accept();
        return;
    }
    QListWidget::mousePressEvent(event);
}

void CFileListBox::mouseMoveEvent(QMouseEvent* event) {
    if (press_swallowed_ || (event->buttons() != Qt::NoButton && !manager_.IsIdle())) return;
    if (held_press_) {
        if ((event->position() - held_press_->position()).manhattanLength() <
            QApplication::startDragDistance())
            return;
        held_press_.reset();
        startDrag(Qt::CopyAction);
        // The drag took the release; whatever is left of this press changes nothing. A drag that
        // found no target leaves the selection as it was.
        press_swallowed_ = true;
        return;
    }
    QListWidget::mouseMoveEvent(event);
}

void CFileListBox::mouseReleaseEvent(QMouseEvent* event) {
    const bool swallowed = press_swallowed_;
    press_swallowed_ = false;
    if (swallowed) return;
    // A held press that never became a drag is a click: it selects as any click does.
    if (const std::unique_ptr<QMouseEvent> press = std::move(held_press_))
        QListWidget::mousePressEvent(press.get());
    QListWidget::mouseReleaseEvent(event);
}

void CFileListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    press_swallowed_ = !manager_.IsIdle();
    if (press_swallowed_) return;
    QListWidget::mouseDoubleClickEvent(event);
}

void CFileListBox::contextMenuEvent(QContextMenuEvent* event) {
    if (selectedItems().size() < 2 && manager_.IsIdle())
        if (QListWidgetItem* under = itemAt(event->pos())) {
            clearSelection();
            under->setSelected(true);
        }
    ShowListMenu(this, event->globalPos(), {kCmdTransfer, kCmdRename, kCmdDelete, kCmdView});
}

void CFileListBox::startDrag(Qt::DropActions) {
    if (selectedItems().isEmpty() || !manager_.IsIdle()) return;
    auto* data = new QMimeData;
    data->setData(kFtpDragMime, DragPayload(manager_, host_));
    QDrag drag(this);
    drag.setMimeData(data);
    drag.setDragCursor(DropCursorPicture(DropCursor::Not), Qt::IgnoreAction);
    drag.setDragCursor(
        DropCursorPicture(selectedItems().size() > 1 ? DropCursor::Multiple : DropCursor::Single),
        Qt::CopyAction);
    dragging_ = true;
    drag.exec(Qt::CopyAction);
    dragging_ = false;
}

QByteArray DragPayload(const CFTPManager& manager, bool host) {
    // The process and the session: a drag names them and is never looked into any further.
    return QByteArray::number(QCoreApplication::applicationPid()) + ' ' +
           QByteArray::number(reinterpret_cast<quintptr>(&manager), 16) + (host ? " host" : " local");
}

bool DragFromOtherSide(const QDropEvent& event, CFTPManager& manager, bool host) {
    // The names to send are the source list's selection, which only its own session knows.
    const QMimeData* data = event.mimeData();
    return data && data->data(kFtpDragMime) == DragPayload(manager, !host) && manager.IsReady();
}

void CFileListBox::dragEnterEvent(QDragEnterEvent* event) {
    if (DragFromOtherSide(*event, manager_, host_))
        event->acceptProposedAction();
    else
        event->ignore();
}

void CFileListBox::dragMoveEvent(QDragMoveEvent* event) {
    if (DragFromOtherSide(*event, manager_, host_))
        event->acceptProposedAction();
    else
        event->ignore();
}

void CFileListBox::dropEvent(QDropEvent* event) {
    if (!DragFromOtherSide(*event, manager_, host_)) return;
    event->acceptProposedAction();
    // Into the other side's current folder: this list's side is the destination.
    manager_.DropOnFolder(host_, std::nullopt);
}

}  // namespace keswin::ftp
