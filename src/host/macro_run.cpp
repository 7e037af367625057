/*
 * Runs a macro from the command line and then closes the program's sessions, both without the
 * application's main event loop. Each function therefore processes events itself while it waits,
 * and must expect sessions and windows to disappear during that time.
 */
#include "host/macro_run.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <cstdio>

#include "framework/session/base_doc.h"
#include "framework/session/session_scripting.h"
#include "host/host_texts.h"
#include "host/main_window.h"

namespace keswin::host {

int RunCommandLineMacro(ui::Document* session, const std::filesystem::path& macro) {
    // A null session, as when none was named, also ends here, because the cast of null gives null.
    auto* document = dynamic_cast<session::CVarnBaseDoc*>(session);
    if (!document || !document->GetScripting()) {
        std::fprintf(stderr, "%s\n", HostText(host_text::MacroNeedsSession).toLocal8Bit().constData());
        return 1;
    }
    // The session's own login macro comes first, as when a person opens it.
    const auto link = document->GetScripting()->Link();
    // Events handled in this loop may close the session. The loop and the check after it therefore
    // ask the link, and document is used again only once the link still has one.
    while (link->Document() && link->login_macro_pending)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (!link->Document()) {
        std::fprintf(stderr, "%s\n", HostText(host_text::MacroNeedsSession).toLocal8Bit().constData());
        return 1;
    }
    std::string error;
    // The document may close while the macro runs; only the result is used afterwards.
    if (document->GetScripting()->RunMacroFile(macro, "Main", &error)) return 0;
    std::fprintf(stderr, "%s\n",
                 HostText(host_text::MacroFailed)
                     .arg(QString::fromStdString(macro.string()), QString::fromStdString(error))
                     .toLocal8Bit()
                     .constData());
    return 1;
}

void CloseAllSessions(MainWindow& window) {
    constexpr int kLongestCloseMs = 15000;
    QElapsedTimer clock;
    clock.start();
    window.close();
    while (!window.MdiArea()->subWindowList().isEmpty() && clock.elapsed() < kLongestCloseMs) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        // Plain event processing outside a running event loop leaves deleteLater deletions
        // pending; without this line closed windows could stay in the list until the time runs
        // out.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!window.MdiArea()->subWindowList().isEmpty() && window.isVisible()) window.close();
    }
}

}  // namespace keswin::host
