#pragma once

#include <QByteArray>
#include <QPoint>
#include <initializer_list>

class QWidget;

namespace keswin::ftp {

// What the two kinds of list of an FTP window share: the payload of a drag (which side it came
// from), the roles of their items, and their context menus, whose commands go to the view.

inline constexpr int kLevelRole = 0x0101;  // Qt::UserRole + 1
inline QByteArray DragPayload(bool host) {
    return host ? QByteArrayLiteral("host") : QByteArrayLiteral("local");
}
void ShowListMenu(QWidget* owner, QPoint at, std::initializer_list<unsigned> commands);

}  // namespace keswin::ftp
