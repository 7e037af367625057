// The program keswin: the main window around the suite's modules.

#include <QApplication>
#include <cstdio>

#include "host/command_line.h"
#include "host/host_application.h"
#include "host/host_texts.h"
#include "host/inventory_bootstrap.h"
#include "host/macro_run.h"
#include "host/main_window.h"
#include "host/personality_catalog.h"
#include "host/program_icon.h"
#include "host/ui/language_dialog.h"
#include "platform/files.h"
#include "platform/message_loop.h"
#include "platform/ui/document.h"
#include "platform/ui/qt_message_pump.h"

// Returns 2 for a command line that cannot be parsed, the macro's status when a macro is given,
// and otherwise the result of the event loop.
int main(int argc, char** argv) {
    using namespace keswin;
    // Copied before QApplication is built, because its constructor removes the options it
    // recognises from argv.
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string bad;
    const auto line = host::CommandLine::Parse(arguments, &bad);

    QApplication app(argc, argv);
    if (!line) {
        std::fprintf(stderr, "%s\n%s\n",
                     host::HostText(host::host_text::UnknownOption)
                         .arg(QString::fromStdString(bad))
                         .toLocal8Bit()
                         .constData(),
                     host::HostText(host::host_text::Usage).toLocal8Bit().constData());
        return 2;
    }
    app.setApplicationName(host::HostText(host::host_text::AppName));
    app.setWindowIcon(host::ProgramIcon());
    app.setQuitOnLastWindowClosed(true);

    // The pump works on the loop, so it is declared after it and destroyed before it.
    MessageLoop loop;
    ui::QtMessagePump pump(loop);

    ComPtr<IInventoryManager2> inventory = host::OpenInventory(files::ModuleDir());
    host::HostApplication application(inventory, line->no_prompt);
    application.Install();

    int status = 0;
    {
        // The block makes the window and then the catalogue go before Uninstall runs. The window
        // keeps a reference to the catalogue, so the catalogue must be declared first.
        host::PersonalityCatalog catalog;
        catalog.Load(inventory.Get(), host::LanguageDialog::Current());
        host::MainWindow window(catalog);
        application.SetMainWindow(&window);
        // The main window stays hidden only when single windows are asked for and at least one
        // session is named.
        if (!line->single_window || line->sessions.empty()) window.show();
        // A missing inventory does not end the program: the window comes up, and the message says
        // why it can make no session.
        if (!inventory)
            application.ShowErrorMessage(host::HostText(host::host_text::InventoryMissing).toStdString(), {});

        bool all_opened = true;
        ui::Document* last_opened = nullptr;
        for (const auto& path : line->sessions) {
            if (ui::Document* opened = window.OpenSession(path, line->single_window)) {
                last_opened = opened;
            } else {
                all_opened = false;
                std::fprintf(stderr, "%s\n",
                             host::HostText(host::host_text::SessionDidNotOpen)
                                 .arg(QString::fromStdString(path.string()))
                                 .toLocal8Bit()
                                 .constData());
            }
        }
        window.ShowUnlessSessionsHaveOwnWindows();
        if (line->macro) {
            // One session that did not open is enough to skip the macro and give status 1. With no
            // session named, all_opened stays true and last_opened null, and RunCommandLineMacro
            // reports the lack of a session.
            status = all_opened ? host::RunCommandLineMacro(last_opened, *line->macro) : 1;
            host::CloseAllSessions(window);
        } else {
            status = app.exec();
        }
        // Cleared while the window still exists; the window is destroyed at the end of this block,
        // but the application object lives on.
        application.SetMainWindow(nullptr);
    }
    application.Uninstall();
    return status;
}
