#pragma once

#include <QPoint>
#include <cstddef>
#include <initializer_list>
#include <vector>

class QListWidget;
class QWidget;

namespace keswin::ftp {

// What the two kinds of list of an FTP window share: the roles of their items, how they show their
// model's selection, and their context menus, whose commands go to the view.

inline constexpr int kLevelRole = 0x0101;  // Qt::UserRole + 1
void ShowListMenu(QWidget* owner, QPoint at, std::initializer_list<unsigned> commands);
/// Selects the lines `selected` (ascending) and no others. A selection that is already shown stays
/// as it is, with its current line, which a Shift+click extends from.
void ShowModelSelection(QListWidget* list, const std::vector<std::size_t>& selected);

}  // namespace keswin::ftp
