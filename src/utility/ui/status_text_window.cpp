#include "utility/ui/status_text_window.h"

#include <QStatusBar>

#include "platform/ui/status_host.h"
#include "utility/ui/loc_text.h"

namespace keswin {

StatusTextWindow* StatusTextWindow::Current() {
    // The window is the shared status bar itself; the object carries no state of its own.
    static StatusTextWindow window;
    return ui::StatusBarHost() ? &window : nullptr;
}

void StatusTextWindow::SetText(const QString& text) {
    if (QStatusBar* bar = ui::StatusBarHost()) bar->showMessage(text);
}

void StatusTextWindow::ShowIdlePrompt() {
    SetText(LocText(kIdlePromptId, kUtilityResourceKey, GetUILanguage()));
}

QString StatusTextWindow::Text() const {
    QStatusBar* bar = ui::StatusBarHost();
    return bar ? bar->currentMessage() : QString();
}

}  // namespace keswin
