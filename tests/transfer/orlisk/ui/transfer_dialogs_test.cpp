// The transfer dialogs in real windows: the progress dialog, the IND$FILE host-file dialog with
// its masked password and preview, the properties and TSO dialogs, the protocol choice and the
// three-answer question.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>
#include <fstream>
#include <string_view>

#include "emulator3270/engine/orlisk_transfer_request.h"
#include "framework/session/ui/file_transfer_protocol_dialog.h"
#include "framework/session/ui/yes_no_all_dialog.h"
#include "interfaces/inventory.h"
#include "interfaces/orlisk_transfer.h"
#include "platform/com_creation.h"
#include "platform/registry.h"
#include "services/service_modules.h"
#include "temp_home.h"
#include "transfer/framework/transfer_texts.h"
#include "transfer/framework/ui/xfer_progress_dlg.h"
#include "transfer/orlisk/orlisk_strings.h"
#include "transfer/orlisk/ui/orlisk_file_dialog.h"
#include "transfer/orlisk/ui/orlisk_properties_dlg.h"
#include "transfer/orlisk/ui/orlisk_tso_dlg.h"
#include "transfer/orlisk/ui/orlisk_ui.h"
#include "transfer/orlisk/xfer_orlisk.h"
#include "utility/message_box.h"
#include "utility/ui/help.h"

namespace keswin::orlisk {
namespace {

/// Saves a picture of a shown window when the run asks for pictures.
void Picture(QWidget* widget, const char* name) {
    // The widget is shown whether or not a picture is wanted, and the tests rely on that: they go
    // on with a visible window. QVERIFY returns from the function when it fails, so the function
    // has to be void.
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget));
    QTest::qWait(50);
    // An unset variable and an empty one both read as an empty array, and either way no picture is
    // taken.
    const QByteArray folder = qgetenv("KESWIN_SCREENSHOT_DIR");
    if (!folder.isEmpty()) widget->grab().save(QString::fromUtf8(folder) + "/" + name + ".png");
}

/// The 3270 session window: answers the command preview as the engine does.
class PreviewSession final : public MessageTarget {
public:
    // The answer is written through the pointer in the query, so the asker's string must stay
    // alive until this returns. Other messages get 0 and are otherwise ignored.
    std::intptr_t HandleMessage(Message& message) override {
        if (message.id != RegisterMessage(kWmOrliskGetCommand)) return 0;
        auto* query = message.Get<OrliskCommandQuery>();
        *query->command =
            tn3270::BuildOrliskCommand(*tn3270::OrliskTransferRequest::FromBytes(query->block), true);
        return 0;
    }
};

class TransferDialogsTest : public ::testing::Test {
protected:
    // The order matters: the module must be registered before the event manager can be created
    // from its class id, and the string tables must be there before a test asks the method for its
    // texts. A failed ASSERT leaves the rest of the set-up undone.
    void SetUp() override {
        Registry::ResetForTesting();
        ASSERT_EQ(keswin::testing::RegisterBuiltModule("Wendle"), S_OK);
        events = CreateInstance<IEventManager>(CLSID_EventManager);
        RegisterStringTable(kOrliskResourceKey, OrliskStringTable());
        RegisterStringTable(kOrliskResourceKey, xfer::XferFrameworkStrings());
        ASSERT_EQ(method.Initialize(session.Id(), events.Get(), nullptr, nullptr, kLanguageEnglish), 0);
        // Takes the place of the real message box, which would wait for a person. Each text is
        // kept for the test to compare, and the answer is No throughout.
        SetMessageBoxHook([this](const MessageBoxRequest& request) {
            boxes.push_back(request.text);
            return IDNO;
        });
    }
    // The hook holds a pointer to this fixture, so it has to go before the fixture does. The
    // string tables are taken out in the reverse order of their registration.
    void TearDown() override {
        SetMessageBoxHook({});
        UnregisterStringTable(kOrliskResourceKey, xfer::XferFrameworkStrings());
        UnregisterStringTable(kOrliskResourceKey, OrliskStringTable());
        Registry::ResetForTesting();
    }
    // Builds the same kind of setup for both directions. Only a receive offers to leave the local
    // name to the host, and it starts with that choice filled in, which is what the overwrite test
    // depends on.
    xfer::XferFileDialogSetup Setup(bool send) {
        xfer::XferFileDialogSetup setup;
        setup.send = send;
        setup.title = method.Text(send ? text::kSendTitle : text::kReceiveTitle);
        setup.prompt = method.Text(send ? text::kSendPrompt : text::kReceivePrompt);
        // Label and pattern alternate between single bars, and a double bar ends the list.
        setup.filter = "All Files|*.*|Text Files|*.txt||";
        setup.start_folder = dir.Path().string();
        setup.offer_host_name = !send;
        if (!send) setup.initial_name = std::string(xfer::kUseHostFileName);
        setup.resource_key = kOrliskResourceKey;
        return setup;
    }

    keswin::testing::TempHome home;
    keswin::testing::TempDir dir;
    MessageLoop loop;
    PreviewSession session;
    ComPtr<IEventManager> events;
    // Declared after the loop, the session and the event manager, so it is destroyed before them;
    // Initialize gave it the session's id and the event manager's pointer.
    CXferOrlisk method;
    std::vector<std::string> boxes;
};

TEST_F(TransferDialogsTest, HostFileDialogMasksThePasswordAndPreviewsTheCommand) {
    std::ofstream(dir.Path() / "report.txt") << "x";
    method.Template().password = "SECRET";
    CXferOrliskFileDialog dialog(method, Setup(true), nullptr);
    dialog.Dialog()->selectFile("report.txt");
    // The star stands for the chosen local file's name: with report.txt selected, USER.DATA(*)
    // becomes USER.DATA(report.txt) in the command.
    dialog.HostName()->setText("USER.DATA(*)");
    dialog.RefreshPreview();
    EXPECT_EQ(dialog.Password()->echoMode(), QLineEdit::Password);
    // The dialog has not been shown yet, so isVisible() would be false for any child. isVisibleTo
    // tells whether the field would appear once the dialog does.
    EXPECT_TRUE(dialog.Password()->isVisibleTo(dialog.Dialog()));
    EXPECT_EQ(dialog.Preview()->text(), "IND$FILE PUT USER.DATA(report.txt)\\****** ASCII CRLF");
    EXPECT_EQ(dialog.Summary()->text(), "MVS/TSO, ASCII, Default");
    EXPECT_EQ(dialog.HostName()->maxLength(), 55);
    Picture(dialog.Dialog(), "indfile_send_dialog");

    // The setters change the method alone; the open dialog shows the new values after Refresh.
    // Under CICS the password field disappears and the summary loses its third part.
    method.SetOrliskHostEnvironment("CICS");
    method.SetOrliskLocalFileFormat("binary");
    dialog.Refresh();
    EXPECT_EQ(dialog.Summary()->text(), "MVS/CICS, Binary");
    EXPECT_FALSE(dialog.Password()->isVisibleTo(dialog.Dialog()));
    method.SetOrliskHostEnvironment("CMS");
    dialog.Refresh();
    // The length limit follows the environment: the same field took 55 characters under TSO and
    // takes 50 under CMS.
    EXPECT_EQ(dialog.HostName()->maxLength(), 50) << "PROFILE EXEC A needs more than 8";
}

TEST_F(TransferDialogsTest, ReceiveAsksAboutTheFileThatIsWritten) {
    // The file must exist before the dialog is accepted, or no question about replacing it would
    // come up.
    std::ofstream(dir.Path() / "HOST.FILE") << "kept";
    CXferOrliskFileDialog dialog(method, Setup(false), nullptr);
    dialog.HostName()->setText("HOST.FILE");
    Picture(dialog.Dialog(), "indfile_receive_dialog");
    // The name is left to the host: the question is about the chosen folder's HOST.FILE; No keeps the dialog.
    QTimer::singleShot(0, [&] { dialog.Dialog()->accept(); });
    // No leaves the dialog open, so without this second timer DoModal would not return. Both
    // timers are set beforehand because DoModal blocks; they fire within its own event loop.
    QTimer::singleShot(300, [&] {
        if (dialog.Dialog()->isVisible()) dialog.Dialog()->reject();
    });
    EXPECT_FALSE(dialog.DoModal());
    // DoModal returns false for the plain reject as well, so it is the recorded box that proves
    // accept got as far as the question, and asked it once.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "This file already exists.\nReplace existing file?");
    // Without a host file name nothing starts.
    boxes.clear();
    // The same dialog runs a second time. This time the missing host name is reported, and the
    // question about the existing file does not come up.
    dialog.HostName()->clear();
    QTimer::singleShot(0, [&] { dialog.Dialog()->accept(); });
    QTimer::singleShot(300, [&] {
        if (dialog.Dialog()->isVisible()) dialog.Dialog()->reject();
    });
    EXPECT_FALSE(dialog.DoModal());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Must provide a host filename.");
}

TEST_F(TransferDialogsTest, PropertiesFollowTheFormatAndTheEnvironment) {
    CXferOrliskPropertiesDlg dialog(method, nullptr);
    Picture(&dialog, "indfile_properties");
    EXPECT_TRUE(dialog.Crlf()->isChecked());
    // The CRLF box follows the file format in both directions: binary clears it and going back to
    // ANSI sets it again, with no click on the box itself.
    dialog.FileFormat()->setCurrentIndex(COrliskRequest::kBinary);
    EXPECT_FALSE(dialog.Crlf()->isChecked());
    dialog.FileFormat()->setCurrentIndex(COrliskRequest::kAnsi);
    EXPECT_TRUE(dialog.Crlf()->isChecked());
    dialog.Environment()->setCurrentIndex(COrliskRequest::kCics);
    EXPECT_FALSE(dialog.Lrecl()->isEnabled());
    // The template is compared after accept, which carries the dialog's choices over to the
    // method.
    dialog.accept();
    EXPECT_EQ(method.Template().environment, COrliskRequest::kCics);
    EXPECT_EQ(method.Template().file_format, COrliskRequest::kAnsi);
}

TEST_F(TransferDialogsTest, TsoDialogFitsTheBlockSizeToTheRecords) {
    COrliskRequest request;
    request.record_format = COrliskRequest::kFixed;
    request.lrecl = 80;
    // 1000 is not a multiple of the record length: 1000 / 80 = 12.5, which is rounded up to 13
    // records, 13 * 80 = 1040. The field already shows the fitted value when the dialog opens.
    request.block_size = 1000;
    request.units = COrliskRequest::kBlocks;
    CXferOrliskTsoDlg dialog(request, kLanguageEnglish, nullptr);
    Picture(&dialog, "indfile_tso");
    EXPECT_EQ(dialog.BlockSize()->value(), 1040);
    EXPECT_TRUE(dialog.AverageBlock()->isEnabled());
    // The average block length can be entered while space is counted in blocks; choosing tracks
    // disables the field.
    dialog.Units()->setCurrentIndex(COrliskRequest::kTracks);
    EXPECT_FALSE(dialog.AverageBlock()->isEnabled());
    dialog.accept();
    EXPECT_EQ(request.block_size, 1040);
    EXPECT_EQ(request.units, COrliskRequest::kTracks);
}

TEST_F(TransferDialogsTest, TsoChangesAreKeptByTheirOwnOk) {
    method.Template().lrecl = 80;
    method.Template().record_format = COrliskRequest::kDefault;
    method.Template().block_size = 0;
    CXferOrliskPropertiesDlg dialog(method, nullptr);
    dialog.show();
    // The field now says 100 while the template still says 80. The two differ so that the checks
    // can tell which one the TSO dialog was given back to.
    dialog.Lrecl()->setValue(100);
    // Answers the TSO dialog once it is up: sets a block size and a record length, then OK or Cancel.
    const auto answer_tso = [](bool ok, int block, int lrecl) {
        QTimer::singleShot(50, [=] {
            // The dialog belongs to the button's handler, so the test reaches it as the active
            // modal widget. The cast gives null for a window of another class, which is reported
            // as a failure instead of being followed.
            auto* tso = qobject_cast<CXferOrliskTsoDlg*>(QApplication::activeModalWidget());
            if (!tso) {
                ADD_FAILURE() << "no TSO dialog";
                return;
            }
            tso->BlockSize()->setValue(block);
            tso->Lrecl()->setValue(lrecl);
            ok ? tso->accept() : tso->reject();
        });
    };
    // Cancel: nothing of it stays, and the lent record length goes back.
    answer_tso(false, 4000, 120);
    dialog.TsoButton()->click();
    EXPECT_EQ(method.Template().block_size, 0);
    // 80 is the template's own value again: neither the 120 typed into the TSO dialog nor the 100
    // of the properties field has stayed in it.
    EXPECT_EQ(method.Template().lrecl, 80);
    EXPECT_EQ(dialog.Lrecl()->value(), 100);
    // OK: the TSO settings are the template's at once, even when the properties are cancelled;
    // its record length comes back to the properties' field, the record format stays the template's.
    answer_tso(true, 6000, 120);
    dialog.TsoButton()->click();
    EXPECT_EQ(dialog.Lrecl()->value(), 120);
    // Cancelling the properties must not undo what the TSO dialog's OK has already stored in the
    // template, as the next three checks show.
    dialog.reject();
    EXPECT_EQ(method.Template().block_size, 6000);
    EXPECT_EQ(method.Template().lrecl, 120);
    EXPECT_EQ(method.Template().record_format, COrliskRequest::kDefault);
}

TEST_F(TransferDialogsTest, HelpOpensTheModulesHelpFromEveryDialog) {
    std::vector<HelpRequest> asked;
    SetHelpHook([&](const HelpRequest& request) { asked.push_back(request); });
    // Comes before CreateFileDialog so that the method has a dialog to hand out; RemoveOrliskUi
    // below is its counterpart.
    InstallOrliskUi();
    // The host-file dialog as the method makes it: F1.
    std::unique_ptr<xfer::CXferFileDialogBase> chooser = method.CreateFileDialog(true, "All Files|*.*||");
    ASSERT_TRUE(chooser);
    // The cast is unchecked and relies on the installed interface making an xfer::CXferFileDialog.
    auto* file_dialog = static_cast<xfer::CXferFileDialog*>(chooser.get())->Dialog();
    file_dialog->show();
    file_dialog->activateWindow();
    // The key is sent once the window is active, since Qt gives window shortcuts to the active
    // window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(file_dialog));
    QTest::keyClick(file_dialog, Qt::Key_F1);
    EXPECT_EQ(asked.size(), 1u) << "F1 in the host-file dialog";
    file_dialog->reject();
    // The properties and TSO dialogs: their Help buttons.
    CXferOrliskPropertiesDlg properties(method, nullptr);
    COrliskRequest request;
    CXferOrliskTsoDlg tso(request, kLanguageEnglish, nullptr);
    // Both pointers are cast to QDialog* because the braced list needs one element type, which
    // cannot be deduced from two different classes.
    for (QDialog* dialog : {static_cast<QDialog*>(&properties), static_cast<QDialog*>(&tso)}) {
        dialog->show();
        QPushButton* help = nullptr;
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text() == "&Help") help = button;
        ASSERT_NE(help, nullptr);
        help->click();
    }
    RemoveOrliskUi();
    // The hook refers to the local vector, so it is removed before the test ends, and ahead of the
    // ASSERT below, which may return early. The count of 3 is one F1 and two Help buttons.
    SetHelpHook({});
    ASSERT_EQ(asked.size(), 3u);
    for (const HelpRequest& request : asked) {
        EXPECT_EQ(request.resource_key, kOrliskResourceKey);
        EXPECT_EQ(request.help_file_id, kOrliskHelpFile);
    }
}

TEST_F(TransferDialogsTest, ProgressDialogShowsTheBatchAndAbortsOnce) {
    int aborts = 0;
    xfer::XferProgressSetup setup;
    setup.title = method.Text(text::kStatusTitle);
    setup.resource_key = kOrliskResourceKey;
    setup.on_abort = [&] { ++aborts; };
    xfer::CXferProgressDlg dialog(setup, nullptr);
    // The dialog is handed finished texts and percentages and shows them; here 50 of 100 and 150
    // of 300 both go with 50 percent.
    xfer::XferProgressTexts texts;
    texts.activity = "Sending...";
    texts.file_group = "Current File -  report.txt";
    texts.file_line = "Sending file 2 of 3";
    texts.current = "50 of 100 characters sent";
    texts.batch = "150 of 300 characters sent";
    texts.retries = "0 total retries, 0 consecutive";
    texts.throughput = "Current throughput is 9000 characters/second";
    texts.file_left = "Approximately 1 second(s) remaining";
    texts.file_percent = 50;
    texts.batch_percent = 50;
    dialog.Update(texts);
    Picture(&dialog, "progress");
    EXPECT_EQ(dialog.windowTitle(), "IND$FILE Transfer Status");
    QTest::mouseClick(dialog.AbortButton(), Qt::LeftButton);
    // The first click has disabled the button, so this one has no effect and the counter stays at
    // 1.
    QTest::mouseClick(dialog.AbortButton(), Qt::LeftButton);
    EXPECT_EQ(aborts, 1);
    EXPECT_FALSE(dialog.AbortButton()->isEnabled());
    bool aborting_shown = false;
    // The dialog offers no accessor for this label, so every label is looked at. The comparison
    // binds tighter than |=, and one match is enough.
    for (QLabel* label : dialog.findChildren<QLabel*>()) aborting_shown |= label->text() == "Aborting...";
    EXPECT_TRUE(aborting_shown);
}

// The dialog that the framework's factory shows goes with its view, also where no event loop runs
// outside the one that closes it (a macro run from the command line); closed from its own Abort,
// it goes once the click has been handled.
TEST_F(TransferDialogsTest, ProgressDialogGoesWithItsView) {
    xfer::InstallXferDialogs();
    const auto shown = [] {
        // A QPointer turns null when its object is destroyed, so the test can ask whether the
        // dialog is gone without touching freed memory.
        QPointer<xfer::CXferProgressDlg> found;
        // The view does not give out its dialog, so it is looked up among the application's
        // top-level windows. The result is null when there is none.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<xfer::CXferProgressDlg*>(widget)) found = dialog;
        return found;
    };
    xfer::XferProgressSetup setup;
    setup.resource_key = kOrliskResourceKey;
    setup.session = session.Id();
    std::unique_ptr<xfer::CXferProgressView> view = xfer::CreateXferProgressView(setup);
    ASSERT_TRUE(view);
    QPointer<xfer::CXferProgressDlg> dialog = shown();
    ASSERT_TRUE(dialog);
    view.reset();
    // Gives a postponed deletion the chance to run; the test itself never enters exec().
    QApplication::processEvents();
    EXPECT_TRUE(dialog.isNull()) << "the dialog outlived its view";

    // Destroys the view from inside the click of the dialog's own button. The dialog must last
    // until that click has been handled, so deleting it right there would pull the button away
    // from under its own signal.
    setup.on_abort = [&] { view.reset(); };
    view = xfer::CreateXferProgressView(setup);
    dialog = shown();
    ASSERT_TRUE(dialog);
    // The click comes through the application's event delivery, as a person's does.
    QTimer::singleShot(0, dialog->AbortButton(), &QPushButton::click);
    // The passes are limited so that a dialog that stays makes the test fail, not hang. The loop
    // ends early once the pointer turns null.
    for (int pass = 0; pass < 10 && dialog; ++pass) QApplication::processEvents();
    EXPECT_FALSE(view);
    EXPECT_TRUE(dialog.isNull()) << "the dialog outlived the Abort that closed it";
    xfer::RemoveXferDialogs();
}

/// An inventory with three transfer methods under "TransferMethod".
class FakeInventory final : public ComObject<IInventoryManager2> {
public:
    int Refresh(const char*, bool) override { return 0; }
    // 0 means success and 1 that there is no such child, so a caller can count up until it gets 1:
    // here indexes 0 to 2 answer and 3 ends the list. is_folder may be null, but name is written
    // without a check.
    int GetObjectChild(InventoryNodeHandle node, int index, int* is_folder, std::string* name) override {
        static const char* const kChildren[] = {"Kermit", "FTP", "IND$FILE"};
        if (node != Root() || index < 0 || index >= 3) return 1;
        if (is_folder) *is_folder = 0;
        *name = kChildren[index];
        return 0;
    }
    // This and the lookups below that return 1 report nothing found, so the dialog must get its
    // list from FindObject and GetObjectChild.
    int GetObjectInfo(InventoryNodeHandle, ITEMInfo*) override { return 1; }
    int FindObject(InventoryNodeHandle, const char* path, InventoryNodeHandle* out) override {
        if (std::string_view(path) != "TransferMethod") return 1;
        *out = Root();
        return 0;
    }
    int GetResourceChild(InventoryNodeHandle, int, int*, std::string*) override { return 1; }
    int GetResourceInfo(InventoryNodeHandle, std::string*, std::string*, std::string*) override { return 1; }
    int FindResourceEntry(InventoryNodeHandle, const char*, InventoryNodeHandle*) override { return 1; }
    int Uninstall(const char*) override { return 1; }

private:
    // The handle is the address of a member, which makes it unique to this object. It is compared
    // but not read through, so the value of root_ has no meaning.
    InventoryNodeHandle Root() const { return reinterpret_cast<InventoryNodeHandle>(&root_); }
    int root_ = 0;
};

TEST_F(TransferDialogsTest, ProtocolDialogListsWhatTheSessionCanUse) {
    ComPtr<FakeInventory> inventory = MakeComObject<FakeInventory>();
    // A session without a communication method gets no FTP; Kermit is not offered here.
    session::CFileTransferProtocolDialog dialog(inventory.Get(), nullptr);
    ASSERT_TRUE(dialog.FillList());
    // Three names go in and one is left, which is also the row selected from the start.
    ASSERT_EQ(dialog.List()->count(), 1);
    EXPECT_EQ(dialog.List()->item(0)->text(), "IND$FILE");
    EXPECT_EQ(dialog.List()->currentRow(), 0);
    Picture(&dialog, "transfer_protocol");
}

TEST_F(TransferDialogsTest, YesNoAllAnswers) {
    session::CYesNoAllDialog dialog("Convert the mouse script LOGIN.VSL?");
    Picture(&dialog, "yes_no_all");
    // Queued first because exec() blocks; the click arrives inside its loop and ends it with the
    // answer 3.
    QTimer::singleShot(0, [&] {
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text() == "Yes to &All") button->click();
    });
    EXPECT_EQ(dialog.exec(), 3);

    // Escape is a fourth answer, cancel, that the caller tells from No.
    QTimer::singleShot(0, [&] { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_EQ(dialog.exec(), session::CYesNoAllDialog::kCancelled);
}

}  // namespace
}  // namespace keswin::orlisk

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The xcb platform chosen below ends the process when it cannot reach a display, so the
    // missing variable is reported first with a readable message.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        fprintf(stderr, "no X display: run under xvfb-run\n");
        return 1;
    }
    // Must come before the QApplication, which picks its platform plugin while it is being
    // constructed. It replaces whatever platform the environment had asked for.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
