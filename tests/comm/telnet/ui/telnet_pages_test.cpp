// The Telnet property sheet on its own: the Host and Options pages over a host list file.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <fstream>
#include <sstream>

#include "comm/telnet/host_list.h"
#include "comm/telnet/telnet_strings.h"
#include "comm/telnet/ui/advanced_page.h"
#include "comm/telnet/ui/basic_page.h"
#include "comm/telnet/ui/telnet_cfg_dialog.h"
#include "platform/files.h"
#include "services/service_modules.h"
#include "support/temp_home.h"
#include "utility/message_box.h"
#include "utility/string_tables.h"

namespace keswin::telnet {
namespace {

/// One application for the whole program, made before the first test and ended after the last.
class QtEnvironment final : public ::testing::Environment {
public:
    void SetUp() override {
        // A platform chosen by the caller wins. The variable must be set before QApplication is
        // built, because the platform plugin is picked there.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps a reference to argc and uses argv for as long as it lives, so both
        // are static and outlast this function.
        static int argc = 1;
        static char name[] = "telnet_pages_test";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
    }
    // Destroyed here, while main is still running, and not among the static objects at program
    // exit.
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QApplication> app_;
};

// Registered while statics are initialised, before the tests run. GoogleTest takes ownership of
// the environment, so nothing here deletes it.
[[maybe_unused]] const auto* const kQt = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// Binary mode keeps \r\n as written, which the comparisons below rely on. A file that cannot be
// opened gives an empty string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each test starts with the same host list of alpha and beta behind an FTP section. Message boxes
// are answered at once and their texts collected in boxes.
class TelnetPages : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterStringTable(kTelnetResourceKey, TelnetStringTable());
        ASSERT_EQ(keswin::testing::RegisterBuiltModule("config"), S_OK);
        file = files::UserDataDir() / "vlhost32.ini";
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before a sheet reads it. A Telnet line holds auto-connect, binary, send
        // interrupt and port: beta=0,1,1,2323 means off, on, on and 2323.
        std::ofstream(file, std::ios::binary)
            << "[FTP Hosts]\r\nftp.example=1,anon,,21\r\n"
               "[Telnet Communication Hosts]\r\nalpha=1,0,0,Default\r\nbeta=0,1,1,2323\r\n";
        // Without the hook a box would wait for a user and stop the test.
        SetMessageBoxHook([this](const MessageBoxRequest& request) {
            boxes.push_back(request.text);
            return IDOK;
        });
    }
    void TearDown() override {
        // The hook holds a pointer to this fixture, so it has to go before the fixture does.
        SetMessageBoxHook(nullptr);
        UnregisterStringTable(kTelnetResourceKey, TelnetStringTable());
    }

    keswin::testing::TempHome home;
    std::filesystem::path file;
    std::vector<std::string> boxes;
};

TEST_F(TelnetPages, AnUnlistedHostGivesWayToTheFirstListedOneAndItsOptions) {
    TelnetSheetData data;
    data.host_name = "unlisted";
    // This port belongs to the unlisted host and must disappear with it: the page shows alpha's
    // "Default", not 99.
    data.options.port_number = "99";
    CTelnetCfgSheet sheet(data);
    EXPECT_EQ(sheet.BasicPage()->HostEdit()->text(), "alpha");
    EXPECT_EQ(sheet.AdvancedPage()->PortEdit()->text(), "Default");

    // Picking beta shows its stored options: auto-connect off, binary, send interrupt, 2323.
    sheet.BasicPage()->HostList()->setCurrentRow(1);
    EXPECT_EQ(sheet.BasicPage()->HostEdit()->text(), "beta");
    EXPECT_FALSE(sheet.AdvancedPage()->AutoConnectCheck()->isChecked());
    EXPECT_TRUE(sheet.AdvancedPage()->BinaryRadio()->isChecked());
    EXPECT_TRUE(sheet.AdvancedPage()->InterruptRadio()->isChecked());
    EXPECT_EQ(sheet.AdvancedPage()->PortEdit()->text(), "2323");

    // Typing the start of a listed host loads it; anything else loads the defaults.
    sheet.BasicPage()->HostEdit()->clear();
    // Key clicks edit the field as a user would, which setText does not. "AL" finds alpha in spite
    // of its capitals, and the x added below makes "ALx", which matches no host.
    QTest::keyClicks(sheet.BasicPage()->HostEdit(), "AL");
    EXPECT_EQ(sheet.BasicPage()->HostList()->currentRow(), 0);
    QTest::keyClicks(sheet.BasicPage()->HostEdit(), "x");
    EXPECT_EQ(sheet.AdvancedPage()->PortEdit()->text(), "Default");
    EXPECT_TRUE(sheet.AdvancedPage()->AutoConnectCheck()->isChecked());
}

// Only the port is changed in the sheet, so beta has to be saved as 0,1,1,992 in front of an
// untouched alpha.
TEST_F(TelnetPages, AcceptingMovesTheHostToTheFrontAndKeepsTheFtpSection) {
    TelnetSheetData data;
    data.host_name = "beta";
    data.options.port_number = "2323";
    data.options.auto_connect = false;
    data.options.char_mode = 1;
    data.options.break_mode = 1;
    CTelnetCfgSheet sheet(data);
    EXPECT_EQ(sheet.BasicPage()->HostEdit()->text(), "beta");
    sheet.AdvancedPage()->PortEdit()->setText("992");
    sheet.accept();
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    // The sheet writes its answer back into the caller's data, which therefore has to outlive it.
    EXPECT_EQ(data.host_name, "beta");
    EXPECT_EQ(data.options.port_number, "992");
    const std::string saved = ReadFile(file);
    // rfind with position 0 demands that the file still begins with exactly these lines, so the
    // FTP section has neither moved nor changed.
    EXPECT_EQ(saved.rfind("[FTP Hosts]\r\nftp.example=1,anon,,21\r\n", 0), 0u) << saved;
    EXPECT_NE(saved.find("[Telnet Communication Hosts]\r\nbeta=0,1,1,992\r\nalpha=1,0,0,Default\r\n"),
              std::string::npos)
        << saved;
}

TEST_F(TelnetPages, AnEmptyHostIsRefusedAndDeleteAndDoubleClickWork) {
    TelnetSheetData data;
    CTelnetCfgSheet sheet(data);
    sheet.BasicPage()->HostEdit()->clear();
    // The refusal shows one message box and leaves the sheet open, so the same sheet can be used
    // for the steps below.
    sheet.accept();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Field cannot be empty.");
    EXPECT_NE(sheet.result(), QDialog::Accepted);

    // Row 0 is alpha. Once it is deleted, beta is the only row and is found at index 0.
    sheet.BasicPage()->HostList()->setCurrentRow(0);
    sheet.BasicPage()->DeleteButton()->click();
    ASSERT_EQ(sheet.BasicPage()->HostList()->count(), 1);
    EXPECT_NE(ReadFile(file).find("alpha"), std::string::npos) << "the file waits for OK";
    auto* item = sheet.BasicPage()->HostList()->item(0);
    sheet.BasicPage()->HostList()->setCurrentItem(item);
    // The signal is emitted directly, so no mouse position has to be worked out for the row.
    emit sheet.BasicPage()->HostList()->itemDoubleClicked(item);
    // Work that the double click has queued gets its turn before the result is read.
    QApplication::processEvents();
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(data.host_name, "beta");
    EXPECT_EQ(ReadFile(file).find("alpha"), std::string::npos) << "deleted on OK";
}

// Each row gives a kind of session and what its page must show. A 3270 display may choose TN3270E,
// while a 3270 printer has it checked and cannot change it.
TEST_F(TelnetPages, OptionsFollowTheKindOfSession) {
    struct Case {
        TelnetSessionKind kind;
        bool groups_enabled;
        bool tn3270e_visible;
        bool attempt_enabled;
        bool attempt_checked;
    };
    const Case cases[] = {
        {TelnetSessionKind::Line, true, false, false, false},
        {TelnetSessionKind::Display5250, false, false, false, false},
        {TelnetSessionKind::Display3270, false, true, true, false},
        {TelnetSessionKind::Printer3270, false, true, false, true},
    };
    for (const auto& c : cases) {
        TelnetSheetData data;
        data.kind = c.kind;
        data.host_name = "alpha";
        CAdvancedPage page(data);
        // isVisible is true only for a widget whose parents are shown as well, so the page must be
        // on screen for the visibility checks.
        page.show();
        const int kind = static_cast<int>(c.kind);
        EXPECT_EQ(page.AsciiRadio()->isEnabled(), c.groups_enabled) << kind;
        EXPECT_EQ(page.BreakRadio()->isEnabled(), c.groups_enabled) << kind;
        // Where the user has no choice of mode, binary must be the one selected.
        if (!c.groups_enabled) {
            EXPECT_TRUE(page.BinaryRadio()->isChecked()) << kind;
        }
        EXPECT_EQ(page.Attempt3270ECheck()->isVisible(), c.tn3270e_visible) << kind;
        EXPECT_EQ(page.AutoReconnectCheck()->isVisible(), c.tn3270e_visible) << kind;
        if (c.tn3270e_visible) {
            EXPECT_EQ(page.Attempt3270ECheck()->isEnabled(), c.attempt_enabled) << kind;
            EXPECT_EQ(page.Attempt3270ECheck()->isChecked(), c.attempt_checked) << kind;
            // The LU name can be typed only while TN3270E is attempted, so the same column serves
            // for both checks.
            EXPECT_EQ(page.LuNameEdit()->isEnabled(), c.attempt_checked) << kind;
        }
    }
    TelnetSheetData data;
    data.kind = TelnetSessionKind::Display3270;
    data.connected = true;
    // This page is never shown; whether a field is enabled and what a click does can be tested
    // without that.
    CAdvancedPage page(data);
    EXPECT_FALSE(page.PortEdit()->isEnabled()) << "the port of a live connection is fixed";
    // A display starts with the box unchecked, so one click checks it and opens the LU name field.
    page.Attempt3270ECheck()->click();
    EXPECT_TRUE(page.LuNameEdit()->isEnabled());
    page.LuNameEdit()->setText("LU7");
    const TelnetOptions stored = page.Store();
    EXPECT_TRUE(stored.attempt_3270e);
    EXPECT_EQ(stored.lu_name, "LU7");
    // The stored mode is 1, binary, although nobody touched it: a 3270 session fixes it.
    EXPECT_EQ(stored.char_mode, 1);
}

}  // namespace
}  // namespace keswin::telnet
