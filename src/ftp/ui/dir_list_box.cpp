/*
 * Shows a list model's lines as an indented folder list and keeps the selection equal in both.
 * Reload() carries lines and selection from the model to the widget, SelectionToModel() carries
 * the user's selection back, and reloading_ keeps the first from triggering the second. Rows and
 * model lines share their index, which the drop code relies on to turn the row under the pointer
 * into a folder path for the manager.
 */
#include "ftp/ui/dir_list_box.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QStyledItemDelegate>

#include "ftp/engine/session/ftp_manager.h"
#include "ftp/ui/file_list_box.h"
#include "ftp/ui/ftp_icons.h"
#include "ftp/ui/ftp_strings.h"
#include "ftp/ui/list_box_menu.h"

namespace keswin::ftp {

namespace {

/// Draws a tree line indented four pixels a level.
class IndentDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem shifted = option;
        // A line of level 3 starts 12 pixels further right; the row's right edge stays where it
        // was.
        shifted.rect.setLeft(option.rect.left() + 4 * index.data(kLevelRole).toInt());
        QStyledItemDelegate::paint(painter, shifted, index);
    }
};

}  // namespace

CDirListBox::CDirListBox(CFTPListModel& model, CFTPManager& manager, bool host, QWidget* parent)
    : QListWidget(parent), model_(model), manager_(manager), host_(host) {
    setItemDelegate(new IndentDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    connect(this, &QListWidget::itemSelectionChanged, this, [this] { SelectionToModel(); });
}

void CDirListBox::Reload() {
    // Clearing and selecting below can emit itemSelectionChanged; without this flag
    // SelectionToModel() would overwrite the model's selection before it is shown.
    reloading_ = true;
    if (shown_version_ != model_.LinesVersion()) {
        shown_version_ = model_.LinesVersion();
        clear();
        for (const CFTPListLine& line : model_.Lines()) {
            auto* item = new QListWidgetItem(TreeIcon(line.picture), QString::fromStdString(line.text), this);
            item->setData(kLevelRole, line.level);
        }
    }
    ShowModelSelection(this, model_.Selected());
    reloading_ = false;
}

void CDirListBox::SelectionToModel() {
    if (reloading_) return;
    model_.ClearSelection();
    for (auto* item : selectedItems()) model_.Select(static_cast<std::size_t>(row(item)));
}

void CDirListBox::focusInEvent(QFocusEvent* event) {
    emit Focused(this);
    QListWidget::focusInEvent(event);
}

void CDirListBox::contextMenuEvent(QContextMenuEvent* event) {
    if (QListWidgetItem* under = itemAt(event->pos())) setCurrentItem(under);
    ShowListMenu(this, event->globalPos(), {kCmdChangeFolder, kCmdCreateFolder, kCmdRemoveFolder});
}

void CDirListBox::dragEnterEvent(QDragEnterEvent* event) {
    if (DragFromOtherSide(*event, manager_, host_))
        event->acceptProposedAction();
    else
        event->ignore();
}

void CDirListBox::dragMoveEvent(QDragMoveEvent* event) {
    if (!DragFromOtherSide(*event, manager_, host_)) {
        event->ignore();
        return;
    }
    // Making the line under the pointer current marks the drop target, and through
    // SelectionToModel() it also becomes the model's selection.
    if (QListWidgetItem* under = itemAt(event->position().toPoint())) setCurrentItem(under);
    event->acceptProposedAction();
}

void CDirListBox::dropEvent(QDropEvent* event) {
    if (!DragFromOtherSide(*event, manager_, host_)) return;
    event->acceptProposedAction();
    QListWidgetItem* under = itemAt(event->position().toPoint());
    if (!under) return;
    const std::size_t index = static_cast<std::size_t>(row(under));
    const auto& lines = model_.Lines();
    // The widget may still show rows from before a model change, so the index is checked against
    // the current lines.
    if (index >= lines.size() || lines[index].text.empty()) return;
    const CFTPListLine& line = lines[index];
    std::optional<std::string> path;
    switch (line.kind) {
        case kTreeRoot:
            path = host_ ? std::string("/") : line.text;
            break;
        case kTreeParent:
            // For a local parent line, value is the length of its path within the current folder:
            // with /home/data/src and 10 the result is /home/data.
            path = host_ ? line.text
                         : manager_.LocalFolder().string().substr(0, static_cast<std::size_t>(line.value));
            break;
        case kTreeSubfolder:
            path = line.text;
            break;
        default:
            break;
    }
    // For other kinds path is still unset, which the file list also passes to mean the current
    // folder.
    manager_.DropOnFolder(host_, path);
}

}  // namespace keswin::ftp
