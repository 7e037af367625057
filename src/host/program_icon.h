#pragma once

#include <QIcon>

namespace keswin::host {

/// The program's icon: a terminal showing READY. The main window, its dialogs and every session
/// window that brings no icon of its own show it. Drawn here, so that no image plug-in is needed.
QIcon ProgramIcon();

}  // namespace keswin::host
