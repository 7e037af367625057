#include "ftp/ui/list_box_menu.h"

#include <QMenu>
#include <QPointer>
#include <QWidget>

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

}  // namespace keswin::ftp
