/*
 * Prints screens to PDF files and reads them back with the command-line tools pdftotext and
 * pdffonts, so text, history and fonts are checked in real output without a printer. Both tools
 * must be installed. The later tests cover the printer choice and the print dialog: how its range
 * selects the kind of job, which class opens, what its help asks for, and what happens when the
 * session closes underneath it. The view's PrintScreen blocks while the dialog is open, so a
 * polling timer acts on the dialog from within its event loop.
 */
#include <gtest/gtest.h>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTimer>

#include "framework/textdisp/text_disp_selection.h"
#include "framework/textdisp/ui/printer_catalogue.h"
#include "framework/textdisp/ui/screen_printer.h"
#include "framework/textdisp/ui/text_disp_view.h"
#include "session_window.h"
#include "utility/ui/help.h"
#include "utility/ui/loc_print_dialog.h"

namespace keswin {
namespace {

using test::SessionWindow;

QString PdfText(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // A tool that is missing or takes over 30 seconds gives an empty text. Checks that something
    // is present then fail, but a check that something is absent would pass, so it needs one of
    // the others beside it.
    if (!process.waitForFinished(30000)) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(Printing, ScreenAndHistoryToPdfWithoutAPrinter) {
    SessionWindow s;
    s.Put(0, 0, "HISTORY LINE");
    // Moves the first line off the screen into the history and frees row 0 for the next text.
    s.host->display()->ScrollRegion(CTextDispRegion{}, 1);
    s.Put(0, 0, "SCREEN TEXT");
    s.Put(1, 0, "password:");
    s.Put(1, 10, "hunter2", 0, cellattr::NonDisplay);
    s.Put(2, 0, "caf");
    CTextDispCell e_acute;
    // Stored as 0x69 with the Latin-1 set; the PDF must contain the character U+00E9.
    e_acute.character = 0xE9 - 128;
    e_acute.character_set = charset::IsoLatin1;
    s.host->display()->PutCell({2, 3, 0}, e_acute, false);

    QTemporaryDir dir;
    ui::ScreenPrinter printer(*s.host->display());
    std::vector<int> pane;
    printer.show_pane = [&pane](int state) { pane.push_back(state); };
    struct Case {
        int kind;
        bool history;
    };
    for (const Case c :
         {Case{ui::ScreenPrinter::Screen, false}, Case{ui::ScreenPrinter::ScreenAndHistory, true}}) {
        const QString path = dir.filePath(QStringLiteral("screen%1.pdf").arg(c.kind));
        // A printer object of its own for each job, with PDF output set, so no installed printer
        // is involved.
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(path);
        ASSERT_TRUE(printer.PrintScreen(c.kind, pdf));
        const QString text = PdfText(path);
        EXPECT_TRUE(text.contains(QStringLiteral("SCREEN TEXT"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("caf\u00e9"))) << text.toStdString();
        // The history line may appear only in the job that includes the history; the screen text
        // has to be in both.
        EXPECT_EQ(text.contains(QStringLiteral("HISTORY LINE")), c.history) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("hunter2")));
    }
    // Without a selection there is nothing to print.
    QPrinter pdf;
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(dir.filePath(QStringLiteral("none.pdf")));
    EXPECT_FALSE(printer.PrintScreen(ui::ScreenPrinter::Selection, pdf));
    // "Print" shows around every job, the empty one too, and goes again.
    EXPECT_EQ(pane, (std::vector<int>{1, 0, 1, 0, 1, 0}));
}

TEST(Printing, TheUsersFontPrintsWithItsWeightAndSlant) {
    SessionWindow s;
    s.Put(0, 0, "BOLD TEXT");
    QTemporaryDir dir;
    ui::ScreenPrinter printer(*s.host->display());
    struct Case {
        int weight, italic;
        const char* style;  // in the embedded font's name
    };
    // The slanted face of DejaVu Sans Mono is called Oblique, not Italic. The font has to be
    // installed, or the name found in the PDF would be that of a substitute.
    for (const Case c : {Case{700, 0, "Bold"}, Case{400, 1, "Oblique"}}) {
        // Assigning the whole font also clears the weight and slant left by the case before.
        printer.normal_font = {0, "", "DejaVu Sans Mono", 10};
        printer.normal_font.weight = c.weight;
        printer.normal_font.italic = c.italic;
        const QString path = dir.filePath(QStringLiteral("font%1.pdf").arg(c.weight));
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(path);
        ASSERT_TRUE(printer.PrintScreen(ui::ScreenPrinter::Screen, pdf));
        QProcess fonts;
        fonts.start(QStringLiteral("pdffonts"), {path});
        ASSERT_TRUE(fonts.waitForFinished(30000));
        const QString listed = QString::fromUtf8(fonts.readAllStandardOutput());
        EXPECT_TRUE(listed.contains(QLatin1String(c.style))) << listed.toStdString();
        EXPECT_TRUE(PdfText(path).contains(QStringLiteral("BOLD TEXT")));
    }
}

TEST(Printing, ThePrintDialogChoosesScreenOrScreenAndHistory) {
    struct Case {
        QAbstractPrintDialog::PrintRange range;
        bool history;
        int kind;
    };
    // Only the full range looks at the history flag. The current page means the screen alone even
    // with the flag set, and a selection stays a selection.
    for (const Case c : {Case{QAbstractPrintDialog::AllPages, true, ui::ScreenPrinter::ScreenAndHistory},
                         Case{QAbstractPrintDialog::AllPages, false, ui::ScreenPrinter::Screen},
                         Case{QAbstractPrintDialog::CurrentPage, true, ui::ScreenPrinter::Screen},
                         Case{QAbstractPrintDialog::Selection, true, ui::ScreenPrinter::Selection}})
        EXPECT_EQ(ui::ScreenPrinter::KindForRange(c.range, c.history), c.kind) << c.range << c.history;
}

}  // namespace
}  // namespace keswin

namespace keswin {
namespace {

TEST(Printing, TheSessionPrinterFollowsThePrintSystem) {
    test::App();
    ui::QtPrinterCatalogue printers;
    CPrinterSelection selection(&printers);
    // The expected name is read from the machine the test runs on. Without a default printer it is
    // null, and the device must then be empty.
    const QPrinterInfo system = QPrinterInfo::defaultPrinter();
    EXPECT_EQ(selection.device(), system.isNull() ? std::string() : system.printerName().toStdString());
    // A stored printer that this machine lacks gives way to the default (or to none).
    EXPECT_FALSE(printers.Exists("", "no such printer here", ""));
    EXPECT_GE(selection.BuildDevNames().size(), 11u);
}

}  // namespace
}  // namespace keswin

namespace keswin {
namespace {

TEST(Printing, ASessionThatClosesWhileThePrintDialogIsOpenPrintsNothing) {
    test::SessionWindow s;
    s.Put(0, 0, "SCREEN TEXT");
    auto view = std::make_unique<CTextDispView>(nullptr, nullptr);
    view->AttachHost(s.host.get());
    bool dialog_seen = false;
    QTimer::singleShot(0, [&] {
        // Looks every 10 ms until the print dialog is the active modal widget, since it may not be
        // open yet when the first timer fires.
        QTimer* poll = new QTimer(&s.widget);
        QObject::connect(poll, &QTimer::timeout, [&, poll] {
            if (!qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) return;
            dialog_seen = true;
            // Stopped before the view goes, so this handler does not run a second time.
            poll->stop();
            // Destroys the view while its own PrintScreen is still on the call stack. After the
            // dialog ends, PrintScreen must therefore not touch the view's members.
            view.reset();  // the session closes underneath the dialog
        });
        poll->start(10);
    });
    // The unique_ptr is emptied during the call, so the call goes through a plain pointer. Once
    // PrintScreen has returned, raw points to a destroyed view and must not be used.
    CTextDispView* raw = view.get();
    // Nothing here rejects the dialog, so the end of the session has to close it too, or this call
    // would not return.
    EXPECT_FALSE(raw->PrintScreen(ui::ScreenPrinter::Screen));
    EXPECT_TRUE(dialog_seen);
    EXPECT_EQ(view, nullptr);
}

}  // namespace
}  // namespace keswin

namespace keswin {
namespace {

TEST(Printing, ThePrintDialogIsTheSuitesOwnWithItsHelp) {
    test::SessionWindow s;
    std::vector<HelpRequest> help;
    // The hook writes to the local vector, so it is taken away again before the vector goes out of
    // scope.
    SetHelpHook([&](const HelpRequest& request) { help.push_back(request); });
    CTextDispView view(nullptr, nullptr);
    view.AttachHost(s.host.get());
    bool own_dialog = false;
    QTimer* poll = new QTimer(&s.widget);
    QObject::connect(poll, &QTimer::timeout, [&, poll] {
        QWidget* modal = QApplication::activeModalWidget();
        // Lets a plain print dialog through as well. It would be rejected like the expected one,
        // and the test would fail on own_dialog and not hang.
        if (!qobject_cast<QPrintDialog*>(modal)) return;
        // Stopped first, so help is asked for once and the count below can be exact.
        poll->stop();
        own_dialog = qobject_cast<CLocPrintDialog*>(modal) != nullptr;
        // F1 (the window's help shortcut; its window need not be the active one here).
        for (QShortcut* shortcut : modal->findChildren<QShortcut*>())
            if (shortcut->key() == QKeySequence(QKeySequence::HelpContents)) emit shortcut->activated();
        // Ends the dialog without a job, which is why PrintScreen returns false.
        static_cast<QDialog*>(modal)->reject();
    });
    poll->start(10);
    EXPECT_FALSE(view.PrintScreen(ui::ScreenPrinter::Screen));
    SetHelpHook({});
    EXPECT_TRUE(own_dialog);
    // Guards the access to the first element when no help request has arrived.
    ASSERT_EQ(help.size(), 1u);
    EXPECT_EQ(help[0].help_file_id, 5119u);
}

}  // namespace
}  // namespace keswin
