// The command window and the Properties dialog on their own, for a look under Xvfb: shows both,
// types a few commands and stays open for the seconds given (default 5).
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "fake_command_host.h"
#include "transfer/kermit/ui/kermit_command_dlg.h"
#include "transfer/kermit/ui/kermit_command_edit.h"
#include "transfer/kermit/ui/kermit_properties_dlg.h"

int main(int argc, char** argv) {
    using namespace keswin;
    QApplication app(argc, argv);
    RegisterStringTable(kermit::kKermitResourceKey, kermit::kKermitTexts);
    testing::FakeHost host;
    // Declared before the interpreter because its output callback captures this pointer by
    // reference, while the window's setup in turn needs the interpreter. The callback dereferences
    // it unchecked, so no command may run until the window has been created below.
    kermit::CKermitCommandDlg* window = nullptr;
    kermit::CKermitCommandInterpreter interpreter(host, [&](const std::string& text) {
        Message m = MakeMessage(RegisterMessage(kermit::kAddToHistoryMessage), 0, text);
        window->HandleMessage(m);
    });
    kermit::KermitCommandViewSetup setup;
    setup.interpreter = &interpreter;
    setup.translation_text = [](bool on) {
        return std::string(on ? "Characters will be converted from ANSI characters to host characters."
                              : "Characters will not be converted.");
    };
    window = new kermit::CKermitCommandDlg(setup);
    window->show();
    kermit::KermitPropertiesData data;
    kermit::CKermitPropertiesDlg properties(data, kLanguageEnglish);
    properties.move(700, 60);
    properties.show();
    // The timer fires inside app.exec(), after both windows have been shown. Each line goes in as
    // key events and Return runs it, so its output comes back through the callback above.
    QTimer::singleShot(300, [&] {
        for (const char* line : {"help", "set packet-length 3000", "show block-check"}) {
            QTest::keyClicks(window->Edit(), line);
            QTest::keyClick(window->Edit(), Qt::Key_Return);
        }
    });
    // atoi yields 0 for text that is no number; the quit timer then fires before the 300 ms one
    // and no command is typed.
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 5;
    QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    return app.exec();
}
