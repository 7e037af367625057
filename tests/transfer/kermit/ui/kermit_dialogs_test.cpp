// The command window's console and the Properties dialog, with real key events off screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "fake_command_host.h"
#include "temp_home.h"
#include "transfer/kermit/ui/kermit_command_dlg.h"
#include "transfer/kermit/ui/kermit_command_edit.h"
#include "transfer/kermit/ui/kermit_properties_dlg.h"

namespace keswin::testing {
namespace {

using kermit::CKermitCommandDlg;
using kermit::CKermitCommandInterpreter;

class KermitDialogs : public ::testing::Test {
protected:
    // The string table has to be in place before a test builds a dialog, and the destructor takes
    // out the same key and table pair. The command folder is a static setting of the interpreter,
    // so each test points it at its own temporary folder.
    KermitDialogs() {
        RegisterStringTable(kermit::kKermitResourceKey, kermit::kKermitTexts);
        CKermitCommandInterpreter::SetCommandFolder(dir_.Path());
    }
    ~KermitDialogs() override { UnregisterStringTable(kermit::kKermitResourceKey, kermit::kKermitTexts); }
    TempDir dir_;
};

TEST_F(KermitDialogs, TheConsoleRunsLinesAndKeepsTypingInTheInput) {
    FakeHost host;
    // Still empty when the interpreter is built; the callback holds a reference to this pointer
    // and follows it at each output. Commands can therefore run only after make_unique below.
    std::unique_ptr<CKermitCommandDlg> window;
    CKermitCommandInterpreter interpreter(host, [&](const std::string& text) {
        // HandleMessage takes a non-const reference, which a temporary cannot bind to. The
        // dereferenced unique_ptr gives an lvalue that lives until the end of the full expression.
        window->HandleMessage(
            *std::make_unique<Message>(MakeMessage(RegisterMessage(kermit::kAddToHistoryMessage), 0, text)));
    });
    int closed = 0;
    kermit::KermitCommandViewSetup setup;
    setup.interpreter = &interpreter;
    setup.translation_text = [](bool on) { return std::string(on ? "converted" : "not converted"); };
    setup.closed = [&] { ++closed; };
    window = std::make_unique<CKermitCommandDlg>(setup);
    window->show();
    auto* edit = window->Edit();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_TRUE(edit->toPlainText().endsWith("Kermit> "));

    QTest::keyClicks(edit, "help");
    QTest::keyClick(edit, Qt::Key_Return);
    const QString after_help = edit->toPlainText();
    EXPECT_TRUE(after_help.contains("Kermit commands supported:\nABORT    BYE")) << after_help.toStdString();
    EXPECT_TRUE(after_help.endsWith("\nKermit> ")) << after_help.toStdString();

    // The caret in the history: typing still goes to the input, after the prompt.
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(0);
    edit->setTextCursor(cursor);
    QTest::keyClick(edit, Qt::Key_Backspace);  // nothing to take back before the input
    QTest::keyClicks(edit, "show padding");
    EXPECT_TRUE(edit->toPlainText().endsWith("\nKermit> show padding"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(edit->toPlainText().endsWith("PADDING \n\nKermit> ")) << edit->toPlainText().toStdString();

    // A result of the transfer thread asks for a new prompt; it comes once.
    window->HandleMessage(*std::make_unique<Message>(
        MakeMessage(RegisterMessage(kermit::kAddToHistoryMessage), static_cast<std::uintptr_t>(-1),
                    std::string("1 file sent."))));
    // This message carries -1 where the interpreter's output carries 0. Comparing the whole ending
    // catches a doubled prompt too: "Kermit> Kermit> " would not match.
    EXPECT_TRUE(edit->toPlainText().endsWith("1 file sent.\n\nKermit> "))
        << edit->toPlainText().toStdString();

    QPushButton* close = nullptr;
    for (auto* button : window->findChildren<QPushButton*>())
        if (button->text() == "&Close") close = button;
    ASSERT_TRUE(close);
    QTest::mouseClick(close, Qt::LeftButton);
    // A second way of closing after the button has already closed the window; the closed callback
    // must still have run once.
    window->reject();
    EXPECT_EQ(closed, 1);
    // Gives up ownership without deleting, since the unique_ptr would otherwise delete the window
    // a second time. From here the interpreter's callback would follow a null pointer, so no
    // command may run after this line.
    window.release();  // it deletes itself
    QApplication::processEvents();
}

TEST_F(KermitDialogs, PropertiesShowTheChoicesAndAnUnofferedLengthPicksTheFirst) {
    kermit::KermitPropertiesData data;
    // 3072 is not among the five lengths offered, so the dialog falls back to the first entry.
    // accept() then writes 94 into the data although nobody touched that box.
    data.packetLength = 3072;
    data.checkType = '2';
    kermit::CKermitPropertiesDlg dialog(data, kLanguageEnglish);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.PacketSize()->currentText(), "94 bytes (short)");
    EXPECT_EQ(dialog.PacketSize()->count(), 5);
    EXPECT_EQ(dialog.CheckType()->currentText(), "2-byte");
    // The check type is stored as a digit character, one above the list index: '2' showed as
    // "2-byte", and index 2 comes back as '3'.
    dialog.CheckType()->setCurrentIndex(2);
    dialog.accept();
    EXPECT_EQ(data.packetLength, 94);
    EXPECT_EQ(data.checkType, '3');
}

}  // namespace
}  // namespace keswin::testing
