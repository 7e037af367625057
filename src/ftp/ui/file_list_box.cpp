#include "ftp/ui/file_list_box.h"

#include <QContextMenuEvent>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>

#include "ftp/session/ftp_manager.h"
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
    clear();
    const auto& lines = model_.Lines();
    for (const auto& line : lines) addItem(QString::fromStdString(line.text));
    for (auto i : model_.Selected())
        if (i < static_cast<std::size_t>(count())) item(static_cast<int>(i))->setSelected(true);
    FitColumns();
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

void CFileListBox::mousePressEvent(QMouseEvent* event) {
    if (!manager_.IsIdle()) return;  // while a job runs the press changes nothing
    QListWidget::mousePressEvent(event);
}

void CFileListBox::contextMenuEvent(QContextMenuEvent* event) {
    if (selectedItems().size() < 2)
        if (QListWidgetItem* under = itemAt(event->pos())) {
            clearSelection();
            under->setSelected(true);
        }
    ShowListMenu(this, event->globalPos(), {kCmdTransfer, kCmdRename, kCmdDelete, kCmdView});
}

void CFileListBox::startDrag(Qt::DropActions) {
    if (selectedItems().isEmpty() || !manager_.IsIdle()) return;
    auto* data = new QMimeData;
    data->setData(kFtpDragMime, DragPayload(host_));
    QDrag drag(this);
    drag.setMimeData(data);
    drag.exec(Qt::CopyAction);
}

bool CFileListBox::FromOtherSide(const QMimeData* data) const {
    return data->hasFormat(kFtpDragMime) && data->data(kFtpDragMime) != DragPayload(host_) &&
           manager_.IsReady();
}

void CFileListBox::dragEnterEvent(QDragEnterEvent* event) {
    if (FromOtherSide(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void CFileListBox::dragMoveEvent(QDragMoveEvent* event) {
    if (FromOtherSide(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void CFileListBox::dropEvent(QDropEvent* event) {
    if (!FromOtherSide(event->mimeData())) return;
    event->acceptProposedAction();
    // Into the other side's current folder: this list's side is the destination.
    manager_.DropOnFolder(host_, std::nullopt);
}

}  // namespace keswin::ftp
