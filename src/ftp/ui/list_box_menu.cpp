#include "ftp/ui/list_box_menu.h"

#include <QMenu>
#include <QWidget>

#include "ftp/ui/ftp_strings.h"

namespace keswin::ftp {

void ShowListMenu(QWidget* owner, QPoint at, std::initializer_list<unsigned> commands) {
    QMenu menu(owner);
    for (unsigned id : commands) {
        QAction* action = menu.addAction(CommandMenuText(id));
        action->setData(id);
    }
    QAction* chosen = menu.exec(at);
    if (!chosen) return;
    // The command goes the usual way: to the view that holds the list.
    for (QWidget* view = owner->parentWidget(); view; view = view->parentWidget())
        if (view->inherits("keswin::ftp::CFTPView")) {
            QMetaObject::invokeMethod(view, "RunCommand", Q_ARG(unsigned, chosen->data().toUInt()));
            return;
        }
}

}  // namespace keswin::ftp
