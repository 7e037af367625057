// The modem's windows on their own: the property sheet's pages, the phone book and the dialing
// dialog. With KESWIN_SCREENSHOTS set to a folder, each window is also saved there as a picture.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <fstream>

#include "comm/modem/modem_strings.h"
#include "comm/modem/tapi_line.h"
#include "comm/modem/ui/dialing_dialog.h"
#include "comm/modem/ui/dialing_properties_dialog.h"
#include "comm/modem/ui/modem_config_dialog.h"
#include "comm/modem/ui/modem_page.h"
#include "comm/modem/ui/modem_prop_sheet.h"
#include "comm/modem/ui/options_page.h"
#include "comm/modem/ui/phone_book_dialog.h"
#include "comm/modem/ui/phone_number_page.h"
#include "platform/files.h"
#include "support/temp_home.h"
#include "utility/message_box.h"

namespace keswin::modem {
namespace {

// Holds the one QApplication that widgets need. It is created when the test run starts and
// destroyed in TearDown, after the tests and before static objects go away.
class QtEnvironment final : public ::testing::Environment {
public:
    void SetUp() override {
        // Qt picks its platform plugin while QApplication is constructed, so the variable must be
        // set first. A value that is already there wins, which lets the windows be watched on a
        // real screen.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps a reference to argc and uses argv for as long as it lives, so these
        // are static and not locals of SetUp.
        static int argc = 1;
        static char name[] = "modem_pages_test";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QApplication> app_;
};

// Registered during static initialization, before the tests run, so no main of its own is needed.
// GoogleTest takes ownership of the environment and deletes it.
[[maybe_unused]] const auto* const kQt = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

/// Saves a window as a picture when screenshots are asked for.
void Shoot(QWidget& widget, const char* name) {
    const QByteArray folder = qgetenv("KESWIN_SCREENSHOTS");
    // Returns before show(), so a test that needs a visible window has to show it itself.
    if (folder.isEmpty()) return;
    widget.show();
    widget.activateWindow();
    // Runs the event loop for a moment so that showing, activation and painting are done before
    // the picture is taken.
    QTest::qWait(150);
    widget.grab().save(QString::fromLocal8Bit(folder) + "/" + name + ".png");
}

// An owner that is never active and ignores the calls it gets; the windows need a line, but these
// tests place no call.
class NullOwner final : public CTapiOwner {
public:
    bool OwnerActive() override { return false; }
    void OwnerDisconnect() override {}
    void OwnerConnecting() override {}
    void OwnerRemoteDisconnect() override {}
    void OwnerClearRemoteDisconnect() override {}
};

class ModemPages : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterStringTable(kModemResourceKey, ModemStringTable());
        SetMessageBoxHook([this](const MessageBoxRequest& request) {
            boxes.push_back(request.text);
            // With answer left at 0 a box gets the default button of its own style; a test sets
            // IDYES or the like to answer otherwise.
            return answer ? answer : DefaultAnswer(request.style);
        });
        std::ofstream out(files::UserDataDir() / "modems.ini", std::ios::binary);
        out << "[Modem 0]\r\nName=First modem\r\nDevice=/dev/null\r\n[Modem 1]\r\nName=Second "
               "modem\r\nDevice=/dev/zero\r\n";
        // Closed by hand because the stream is still in scope: without it, Prepare could read the
        // file before the buffered text is on disk.
        out.close();
        line.Prepare();
    }
    void TearDown() override {
        SetMessageBoxHook(nullptr);
        UnregisterStringTable(kModemResourceKey, ModemStringTable());
    }

    keswin::testing::TempHome home;
    // Must stay above line, which is initialized with its address.
    NullOwner owner;
    CTapiLine line{&owner};
    std::vector<std::string> boxes;
    int answer = 0;
};

TEST_F(ModemPages, OkDialsOnlyWithANumberAndStoresThePages) {
    // Set before the sheet is built, since the modem page selects the stored line when it is
    // created.
    line.Settings().device_id = 1;
    // The second argument decides the use of the sheet: true gives a Dial button and editable
    // pages, false an OK button and locked ones.
    CModemPropSheet sheet(line, true, 1033);
    // A child of a hidden window is never visible, so the check on the Apply button proves
    // something only after the sheet is shown.
    sheet.show();
    Shoot(sheet, "modem_sheet_phone");
    EXPECT_FALSE(sheet.ApplyButton()->isVisible()) << "the pages take effect on OK";
    EXPECT_EQ(sheet.OkButton()->text(), "&Dial");
    EXPECT_FALSE(sheet.OkButton()->isEnabled()) << "no number yet";
    // Edit 0 is the main number and the alternates follow, so edit 2 is stored in alternates[1].
    sheet.PhonePage()->NumberEdit(2)->setText("5550002");
    EXPECT_TRUE(sheet.OkButton()->isEnabled()) << "an alternate is enough";
    sheet.PhonePage()->NumberEdit(0)->setText("5551234");
    sheet.PhonePage()->UseCodesCheck()->setChecked(false);
    EXPECT_FALSE(sheet.PhonePage()->AreaEdit()->isEnabled());
    sheet.OptionsPage()->RedialCheck()->setChecked(true);
    sheet.OptionsPage()->RedialSpin()->setValue(4);
    sheet.OptionsPage()->AutoConnectCheck()->setChecked(false);
    sheet.Tabs()->setCurrentIndex(1);
    Shoot(sheet, "modem_sheet_options");
    sheet.Tabs()->setCurrentIndex(2);
    Shoot(sheet, "modem_sheet_modem");
    EXPECT_EQ(sheet.ModemPage()->LineCombo()->count(), 2);
    EXPECT_EQ(sheet.ModemPage()->LineCombo()->currentIndex(), 1) << "the stored line is selected";
    // Filling the list again must clear the old items first, or the two lines would be listed as
    // four.
    sheet.ModemPage()->Refill();
    EXPECT_EQ(sheet.ModemPage()->LineCombo()->count(), 2) << "a refill lists every line once";
    sheet.OkButton()->click();
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    const ModemSettings& s = line.Settings();
    EXPECT_EQ(s.phone_number, "5551234");
    EXPECT_EQ(s.alternates[1], "5550002");
    EXPECT_FALSE(s.use_country_code);
    EXPECT_TRUE(s.redial);
    EXPECT_EQ(s.redials, 4);
    EXPECT_FALSE(s.auto_connect);
    EXPECT_EQ(s.device_id, 1);
    EXPECT_TRUE(line.settings_confirmed);
}

TEST_F(ModemPages, ARedialCountBeyondTwentyShowsAsTwentyAndConnectedPagesAreLocked) {
    line.Settings().redials = 35;
    line.Settings().phone_number = "1";
    CModemPropSheet sheet(line, false, 1033);
    EXPECT_EQ(sheet.OkButton()->text(), "OK");
    // The spin box stops at 20, so a stored 35 is displayed as 20.
    EXPECT_EQ(sheet.OptionsPage()->RedialSpin()->value(), 20);
    EXPECT_FALSE(sheet.OptionsPage()->RedialSpin()->isEnabled()) << "redial is off";
    EXPECT_FALSE(sheet.PhonePage()->NumberEdit(0)->isEnabled());
    EXPECT_FALSE(sheet.PhonePage()->BookButton()->isEnabled());
    EXPECT_FALSE(sheet.ModemPage()->LineCombo()->isEnabled());
    // Configuring the modem stays possible while the choice of the line is locked.
    EXPECT_TRUE(sheet.ModemPage()->ConfigureButton()->isEnabled());
}

TEST_F(ModemPages, PhoneBookAddsOneLinePerNameAndSavesTheBook) {
    CPhoneBookEntry record;
    CPhoneBookDialog dialog(&record, line, 1033);
    answer = IDYES;
    // Pressing Add twice with nothing typed asks nothing and changes nothing.
    dialog.AddButton()->click();
    EXPECT_EQ(dialog.CurrentMode(), CPhoneBookDialog::Mode::Add);
    EXPECT_FALSE(dialog.OkButton()->isEnabled());
    dialog.AddButton()->click();
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(std::filesystem::exists(PhoneBookFile(true)));

    for (int round = 0; round < 2; ++round) {
        // One press opens the entry and the press after the typing saves it, with Yes as the
        // answer. The second round uses the same name with another number, which shows that the
        // later entry wins.
        dialog.AddButton()->click();
        // Key events arrive as a user's typing would; setText would not emit textEdited.
        QTest::keyClicks(dialog.NameEdit(), "Office");
        QTest::keyClicks(dialog.NumberEdit(), round == 0 ? "5551234" : "5559999");
        if (round == 0) Shoot(dialog, "modem_phone_book_add");
        dialog.AddButton()->click();
    }
    EXPECT_EQ(dialog.List()->count(), 1) << "adding an existing name replaces its entry";
    CPhoneBook saved;
    ASSERT_EQ(saved.Load(PhoneBookFile(true)), PhoneBookError::None);
    ASSERT_EQ(saved.entries().size(), 1u);
    EXPECT_EQ(saved.entries().at("Office").phone_number, "5559999");
    EXPECT_EQ(dialog.CancelButton()->text(), "Close");
    Shoot(dialog, "modem_phone_book");

    dialog.accept();
    // Accepting copies the selected entry into the caller's record, together with its book: 1 is
    // the user's book, 0 the workgroup's.
    EXPECT_EQ(record.name, "Office");
    EXPECT_EQ(record.phone_number, "5559999");
    EXPECT_EQ(record.book, 1);

    // Remove leaves no line without an entry.
    CPhoneBookDialog again(&record, line, 1033);
    // The record now names Office in book 1, so the new dialog opens with that entry selected and
    // Remove has something to act on.
    again.RemoveButton()->click();
    EXPECT_EQ(again.List()->count(), 0);
    EXPECT_FALSE(again.EditButton()->isEnabled());
    // The same object is loaded a second time: Load replaces the old entries and does not merge,
    // or Office would still be there.
    ASSERT_EQ(saved.Load(PhoneBookFile(true)), PhoneBookError::None);
    EXPECT_TRUE(saved.entries().empty());
}

TEST_F(ModemPages, PhoneBookEditsRemovesInPlaceAndRemembersEachBooksSelection) {
    CPhoneBook book;
    for (const char* name : {"Alpha", "Bravo", "Charlie"}) {
        book.entries()[name].name = name;
        book.entries()[name].phone_number = std::string(name) + "-1";
    }
    // The folder does not exist yet in a fresh temporary home, and the book is saved before any
    // dialog runs.
    std::filesystem::create_directories(PhoneBookFile(true).parent_path());
    ASSERT_TRUE(book.Save(PhoneBookFile(true)));
    CPhoneBookEntry record;
    record.name = "Br";  // the first entry that starts with the record's name is selected
    CPhoneBookDialog dialog(&record, line, 1033);
    ASSERT_EQ(dialog.List()->currentItem()->text(), "Bravo");
    EXPECT_EQ(dialog.NumberEdit()->text(), "Bravo-1");
    answer = IDYES;

    // A blank name is refused and the entry stays open for adding.
    dialog.AddButton()->click();
    QTest::keyClicks(dialog.NumberEdit(), "123");
    dialog.AddButton()->click();
    // The refusal is the single box, so the blank name is noticed before any question about saving
    // is asked.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Entry name cannot be blank.");
    EXPECT_EQ(dialog.CurrentMode(), CPhoneBookDialog::Mode::Add);
    EXPECT_TRUE(dialog.AddButton()->isChecked());
    dialog.AddButton()->click();  // nothing changed since: leaves without asking
    EXPECT_EQ(dialog.CurrentMode(), CPhoneBookDialog::Mode::Browse);
    EXPECT_EQ(boxes.size(), 1u);

    // Edit keeps the name and saves the new number.
    dialog.EditButton()->click();
    EXPECT_EQ(dialog.CurrentMode(), CPhoneBookDialog::Mode::Edit);
    EXPECT_TRUE(dialog.NameEdit()->isReadOnly());
    EXPECT_FALSE(dialog.AddButton()->isEnabled());
    // Selecting everything makes the typed digits replace "Bravo-1"; otherwise they would be added
    // to it.
    dialog.NumberEdit()->selectAll();
    QTest::keyClicks(dialog.NumberEdit(), "999");
    dialog.EditButton()->click();
    EXPECT_EQ(boxes.back(), "Save changes to Bravo?");
    CPhoneBook saved;
    ASSERT_EQ(saved.Load(PhoneBookFile(true)), PhoneBookError::None);
    EXPECT_EQ(saved.entries().at("Bravo").phone_number, "999");

    // Removing the middle entry selects the one now in its place; past the end, the one before.
    dialog.RemoveButton()->click();
    EXPECT_EQ(boxes.back(), "Remove selected entry?");
    ASSERT_EQ(dialog.List()->count(), 2);
    EXPECT_EQ(dialog.List()->currentItem()->text(), "Charlie");
    EXPECT_EQ(dialog.NumberEdit()->text(), "Charlie-1");
    // Charlie was in row 1 of Alpha, Charlie. With it gone, row 1 is past the end and the
    // selection falls back to row 0, Alpha.
    dialog.RemoveButton()->click();
    EXPECT_EQ(dialog.List()->currentItem()->text(), "Alpha");
    ASSERT_EQ(saved.Load(PhoneBookFile(true)), PhoneBookError::None);
    EXPECT_EQ(saved.entries().size(), 1u);

    // Each book keeps its own selection.
    dialog.WorkgroupRadio()->click();
    EXPECT_EQ(dialog.List()->count(), 0);
    dialog.UserRadio()->click();
    EXPECT_EQ(dialog.List()->currentItem()->text(), "Alpha");
    dialog.accept();
    EXPECT_EQ(record.name, "Alpha");
    EXPECT_EQ(record.phone_number, "Alpha-1");
}

TEST_F(ModemPages, AReadOnlyBookIsBrowsedButNotChanged) {
    const auto work = PhoneBookFile(false);
    std::filesystem::create_directories(work.parent_path());
    CPhoneBook book;
    book.entries()["Lab"].name = "Lab";
    book.entries()["Lab"].phone_number = "777";
    ASSERT_TRUE(book.Save(work));
    // Changed after Save, which needs to write the file. Only the owner's read permission is left.
    std::filesystem::permissions(work, std::filesystem::perms::owner_read);
    CPhoneBookEntry record;
    // Book 0 makes the dialog open on the workgroup book, the file that was just made read-only.
    record.book = 0;
    CPhoneBookDialog dialog(&record, line, 1033);
    EXPECT_EQ(dialog.List()->count(), 1);
    dialog.AddButton()->click();
    // Access is checked when Add is pressed, before the mode changes, so the user does not type an
    // entry that cannot be saved.
    EXPECT_EQ(dialog.CurrentMode(), CPhoneBookDialog::Mode::Browse);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Unable to open phone book.  Access denied.");
}

TEST_F(ModemPages, ADamagedBookIsShownEmptyWithAMessageAndKept) {
    const auto user = PhoneBookFile(true);
    std::filesystem::create_directories(user.parent_path());
    // The length of 9 covers the zero byte and the seven letters after it; without it the string
    // would end after the first byte.
    ASSERT_FALSE(files::WriteFileAtomically(user, std::string("\x05\x00garbage", 9)));
    CPhoneBookEntry record;
    CPhoneBookDialog dialog(&record, line, 1033);
    EXPECT_EQ(dialog.List()->count(), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("USERFONE.PHB.damaged"), std::string::npos) << boxes[0];
    // Showing the damaged book as empty must not write that emptiness back over the file.
    EXPECT_EQ(files::ReadFile(user), std::string("\x05\x00garbage", 9));
}

TEST_F(ModemPages, DialingDialogShowsProgressAndHangUpCallsBack) {
    int hung_up = 0;
    CDialingDialog dialog("First modem", 1033, [&] { ++hung_up; });
    dialog.SetNumber("+1 (212) 5551234");
    dialog.SetAttempt("Attempt 1 of 3");
    dialog.SetStatus("Dialing Call");
    Shoot(dialog, "modem_dialing");
    dialog.HangUpButton()->click();
    // The button just calls back. The status text stays as it was, since the dialog shows only
    // what it is told through its setters.
    EXPECT_EQ(hung_up, 1);
    EXPECT_EQ(dialog.StatusLabel()->text(), "Dialing Call");
}

TEST_F(ModemPages, TheTwoTelephonyDialogsSaveWhatTheyEdit) {
    // A copy, so the edits are checked through LoadLocation, which reads back what accept stored.
    DialLocation location = line.Location();
    CDialingPropertiesDialog properties(location, 1033);
    properties.AreaEdit()->setText("(415)");
    properties.OutsideEdit()->setText("9, ");
    Shoot(properties, "modem_dialing_properties");
    properties.accept();
    EXPECT_EQ(LoadLocation().city_code, "415") << "only dial characters";
    // The comma is a dial character, a pause, and is kept; the blank after it is dropped, like the
    // brackets around 415.
    EXPECT_EQ(LoadLocation().outside_line, "9,");

    LineDevice added;
    CModemConfigDialog config(added, true, 1033);
    config.DeviceEdit()->setText("/dev/ttyUSB3");
    config.InitEdit()->setText("AT&F\tE0");
    Shoot(config, "modem_configure");
    // Accepting writes the fields into the LineDevice passed in, which therefore has to outlive
    // the dialog.
    config.accept();
    EXPECT_EQ(added.device, "/dev/ttyUSB3");
    // The tab between F and E0 is removed and the text on both sides joined.
    EXPECT_EQ(added.init, "AT&FE0") << "control characters never reach the modem";
}

}  // namespace
}  // namespace keswin::modem
