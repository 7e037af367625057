#pragma once

#include <QPoint>
#include <initializer_list>

class QWidget;

namespace keswin::ftp {

// What the two kinds of list of an FTP window share: the roles of their items and their context
// menus, whose commands go to the view.

inline constexpr int kLevelRole = 0x0101;  // Qt::UserRole + 1
void ShowListMenu(QWidget* owner, QPoint at, std::initializer_list<unsigned> commands);

}  // namespace keswin::ftp
