#pragma once

#include <QIcon>

namespace keswin::ftp {

/// The FTP window's pictures, drawn here: the eight tree and drive pictures (by `TreePicture`),
/// one for each toolbar command, and the session's own icon (a folder between two arrows).
QIcon TreeIcon(int picture);
QIcon CommandIcon(unsigned command);
QIcon SessionIcon();

}  // namespace keswin::ftp
