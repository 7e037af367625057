#pragma once

#include <QIcon>

namespace keswin::ftp {

/// The FTP window's pictures, drawn here: the eight tree and drive pictures (by `TreePicture`) and
/// one for each toolbar command.
QIcon TreeIcon(int picture);
QIcon CommandIcon(unsigned command);

}  // namespace keswin::ftp
