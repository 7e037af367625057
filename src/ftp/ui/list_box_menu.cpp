#include "ftp/ui/list_box_menu.h"

#include <QItemSelectionModel>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QWidget>
#include <algorithm>

#include "ftp/ui/ftp_strings.h"
#include "ftp/ui/ftp_view.h"

namespace keswin::ftp {

void ShowListMenu(QWidget* owner, QPoint at, std::initializer_list<unsigned> commands) {
    // The commands go the usual way: to the view that holds the list, which also says which of
    // them work now, as it does for the menu bar and the toolbar.
    CFTPView* view = nullptr;
    for (QWidget* parent = owner->parentWidget(); parent && !view; parent = parent->parentWidget())
        view = qobject_cast<CFTPView*>(parent);
    QMenu menu(owner);
    for (unsigned id : commands) {
        QAction* action = menu.addAction(CommandMenuText(id));
        action->setData(id);
        ui::CommandState state;
        if (view && view->OnUpdateCommand(id, state)) action->setEnabled(state.enabled);
    }
    const QPointer<CFTPView> guard(view);
    QAction* chosen = menu.exec(at);
    if (chosen && guard) guard->RunCommand(chosen->data().toUInt());
}

void ShowModelSelection(QListWidget* list, const std::vector<std::size_t>& selected) {
    QItemSelectionModel* selection_model = list->selectionModel();
    std::vector<std::size_t> shown;
    for (const QModelIndex& index : selection_model->selectedIndexes())
        shown.push_back(static_cast<std::size_t>(index.row()));
    std::sort(shown.begin(), shown.end());
    if (shown == selected) return;
    QItemSelection selection;
    for (std::size_t row : selected) {
        if (row >= static_cast<std::size_t>(list->count())) break;
        const QModelIndex index = list->model()->index(static_cast<int>(row), 0);
        selection.select(index, index);
    }
    selection_model->select(selection, QItemSelectionModel::ClearAndSelect);
    const QModelIndex current = list->currentIndex();
    if (!selection.isEmpty() && (!current.isValid() || !selection.contains(current)))
        selection_model->setCurrentIndex(selection.indexes().front(), QItemSelectionModel::NoUpdate);
}

}  // namespace keswin::ftp
