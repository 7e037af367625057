#pragma once

#include <QIcon>
#include <QPixmap>

namespace keswin::ftp {

/// The FTP window's pictures, drawn here: the eight tree and drive pictures (by `TreePicture`),
/// one for each toolbar command, the session's own icon (a folder between two arrows) and the
/// three pointers of a drag.
QIcon TreeIcon(int picture);
QIcon CommandIcon(unsigned command);
QIcon SessionIcon();

/// The pointer of a drag of files: over no place to drop, or carrying one file or several.
enum class DropCursor { Not, Single, Multiple };
/// Drawn with the arrow's tip at the centre, where a drag's cursor has its hot spot.
QPixmap DropCursorPicture(DropCursor kind);

}  // namespace keswin::ftp
