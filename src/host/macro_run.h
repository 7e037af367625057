#pragma once

#include <filesystem>

namespace keswin::ui {
class Document;
}

namespace keswin::host {

class MainWindow;

/// `keswin --macro FILE`: runs the file's `Sub Main` against the last session that opened, while
/// the session keeps running. 0 when the macro ran to its end; otherwise 1, with the reason (and
/// the line, for a macro that failed) on standard error.
int RunCommandLineMacro(ui::Document* session, const std::filesystem::path& macro);
/// Closes the main window with its sessions and returns when they are gone: a connected session
/// disconnects first and closes when its method reports the disconnection (at most 15 seconds).
void CloseAllSessions(MainWindow& window);

}  // namespace keswin::host
