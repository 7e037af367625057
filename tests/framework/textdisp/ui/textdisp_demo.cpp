// A session window on its own: a sample screen, the 3270 default keyboard map, and every key
// action written to standard output as "key 0xNN" or "char 0xNN". Escape (RESET) ends it; with
// --screenshot FILE the window saves its pixels there first.

#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "framework/textdisp/text_disp_selection.h"
#include "session_window.h"

// The application is made before the SessionWindow, whose members look it up. Everything the timer
// lambdas capture by reference is local to main and stays alive until exec returns.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    keswin::test::SessionWindow s;
    QString screenshot;
    // Stops one short of the end so that argv[i + 1] exists: a final --screenshot without a file
    // name is ignored, and of several the last one counts.
    for (int i = 1; i + 1 < argc; ++i)
        if (QString::fromLatin1(argv[i]) == QLatin1String("--screenshot"))
            screenshot = QString::fromLocal8Bit(argv[i + 1]);
    s.widget.setWindowTitle(QStringLiteral("Keswin text display demo"));
    s.widget.resize(960, 600);
    s.Put(0, 0, "VELKOR KESWIN  text display", 14);
    s.Put(2, 2, "Protected highlighted", 0);
    s.Put(3, 2, "Unprotected highlighted", 2);
    s.Put(4, 2, "Protected normal", 4);
    s.Put(5, 2, "Unprotected normal", 6);
    s.Put(6, 2, "Blinking text", 13, keswin::cellattr::Blink);
    s.Put(7, 2, "Reverse video", 12, keswin::cellattr::Inverse);
    s.Put(8, 2, "Underlined", 11, keswin::cellattr::Underline);
    s.Put(10, 2, "Help: http://example.org/help or mail ops@example.org", 6);
    s.Put(12, 2, "Latin-1 upper half:", 6);
    // Codes 0x40 to 0x67 fill columns 22 to 61, one blank after the label.
    for (int c = 0; c < 40; ++c) {
        keswin::CTextDispCell cell;
        cell.character = static_cast<std::uint8_t>(0x40 + c);
        cell.character_set = keswin::charset::IsoLatin1;
        cell.colour_pair = 13;
        s.host->display()->PutCell({12, 22 + c, 0}, cell, false);
    }
    s.Put(14, 2, "Line drawing:", 6);
    // Sixteen codes, 0x6A to 0x79, in columns 16 to 31.
    for (int c = 0; c < 16; ++c) {
        keswin::CTextDispCell cell;
        cell.character = static_cast<std::uint8_t>(0x6A + c);
        cell.character_set = 2;
        cell.colour_pair = 12;
        s.host->display()->PutCell({14, 16 + c, 0}, cell, false);
    }
    s.host->display()->GetSelection().SetSelection({16, 2, 0}, {16, 30, 0});
    s.Put(16, 2, "", 6);
    // Scans at once instead of waiting for the screen to be quiet.
    s.widget.ScanHotLinksNow();
    s.host->display()->MoveCursor(20, 10);
    s.widget.show();
    s.widget.activateWindow();
    s.widget.setFocus();
    // Index of the first action not yet printed; it outlives each tick, so no action is printed
    // twice.
    std::size_t reported = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (; reported < s.engine->actions.size(); ++reported) {
            const auto& a = s.engine->actions[reported];
            if (!(a.shift_state & keswin::kKeyActionCharacter))
                std::printf("key 0x%02X\n", a.key_number);
            else
                std::printf("char 0x%02X\n", a.character);
            // Output to a pipe is normally block buffered, so without the flush a reading program
            // would see the lines late.
            std::fflush(stdout);
            // quit only asks the event loop to end; actions still waiting in this tick are printed
            // first.
            if (a.key_number == 0x73) QApplication::quit();  // RESET
        }
    });
    poll.start(10);
    // The delay leaves the event loop time to show and paint the window. "ready" comes after the
    // save, so a reader of the output can wait for it before opening the file.
    if (!screenshot.isEmpty())
        QTimer::singleShot(300, [&] {
            s.widget.grab().save(screenshot);
            std::printf("ready\n");
            std::fflush(stdout);
        });
    return app.exec();
}
