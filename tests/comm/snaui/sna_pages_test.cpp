// The SNA methods' settings sheets on their own. With KESWIN_SCREENSHOTS set to a folder, each
// window is also saved there as a picture.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "comm/appc/ui/appc_settings_sheet.h"
#include "comm/snarui/ui/rui_property_sheet.h"

namespace keswin {
namespace {

// Gives the tests one QApplication, which must exist before a widget is built. The string tables
// are registered here too, ahead of the first sheet.
class QtEnvironment final : public ::testing::Environment {
public:
    void SetUp() override {
        // A platform chosen by the caller wins; otherwise the tests run without a display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps references to argc and argv, so they must outlive this function.
        static int argc = 1;
        static char name[] = "sna_pages_test";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
        RegisterStringTable(rui::kRuiResourceKey, rui::RuiStringTable());
        RegisterStringTable("CommMethod\\MSAPPC", appc::AppcStringTable());
    }
    // Destroys the application before main returns, not during static destruction.
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QApplication> app_;
};

// Runs during static initialisation, so the environment is registered before the tests start.
// GoogleTest takes ownership and deletes it.
[[maybe_unused]] const auto* const kQt = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// Does nothing unless KESWIN_SCREENSHOTS is set, so a test can't count on it to show the widget.
void Shoot(QWidget& widget, const char* name) {
    const QByteArray folder = qgetenv("KESWIN_SCREENSHOTS");
    if (folder.isEmpty()) return;
    widget.show();
    // Runs the event loop for a moment so the window is laid out and painted before the grab.
    QTest::qWait(150);
    widget.grab().save(QString::fromLocal8Bit(folder) + "/" + name + ".png");
}

TEST(RuiSheet, SelectsTheCurrentLuAndTakesTheChosenOne) {
    rui::RuiSheetData data{{"LU01", "LU02", "POOLA"}, "LU02", true, false, 1033};
    rui::CRuiSnaProperty sheet(data);
    // A child of a hidden window always reports itself as not visible, so the check on the Apply
    // button means something only once the sheet is shown.
    sheet.show();
    EXPECT_FALSE(sheet.ApplyButton()->isVisible());
    ASSERT_NE(sheet.LuList()->currentItem(), nullptr);
    EXPECT_EQ(sheet.LuList()->currentItem()->text(), "LU02");
    Shoot(sheet, "rui_sheet_connection");
    // Row 2 is "POOLA", the third name. The choice reaches `data` through the OK click below.
    sheet.LuList()->setCurrentRow(2);
    sheet.AutoConnectCheck()->setChecked(false);
    sheet.Tabs()->setCurrentIndex(1);
    Shoot(sheet, "rui_sheet_options");
    sheet.OkButton()->click();
    EXPECT_EQ(data.lu_name, "POOLA");
    EXPECT_FALSE(data.auto_connect);
}

TEST(AppcSheet, RadiosEnableTheirControlsAndTheNameIsNetIdDotLu) {
    appc::AppcSheetData data;
    data.partner_aliases = {"AS400", "AS400B"};
    // Choice 1 names the partner by alias and leaves the net ID field disabled; choice 2, set by
    // the RemoteName radio, enables it.
    data.settings.remote_choice = 1;
    data.settings.remote_alias = "AS400B";
    data.settings.password = "SECRET";
    data.language = 1033;
    appc::CSettingsSheet sheet(data);
    appc::CBasicPage& page = *sheet.BasicPage();
    EXPECT_EQ(page.AliasList()->currentText(), "AS400B");
    EXPECT_TRUE(page.AliasList()->isEnabled());
    EXPECT_FALSE(page.NetIdEdit()->isEnabled());
    EXPECT_EQ(page.PasswordEdit()->echoMode(), QLineEdit::Password);
    Shoot(sheet, "appc_sheet_connection");
    page.RemoteName()->setChecked(true);
    EXPECT_TRUE(page.NetIdEdit()->isEnabled());
    sheet.show();
    sheet.activateWindow();
    // Focus is given only within an active window, so without this wait the focusWidget check
    // could fail.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    page.NetIdEdit()->setFocus();
    // The dot moves the focus and isn't kept as text: "NETA" and "HOSTLU" are joined with a single
    // dot in the stored name.
    QTest::keyClicks(page.NetIdEdit(), "NETA.");
    EXPECT_EQ(QApplication::focusWidget(), page.LuNameEdit()) << "a dot moves on to the LU name";
    QTest::keyClicks(page.LuNameEdit(), "HOSTLU");
    page.UserEdit()->setText("QUSER");
    sheet.Tabs()->setCurrentIndex(1);
    Shoot(sheet, "appc_sheet_options");
    sheet.OkButton()->click();
    EXPECT_EQ(data.settings.remote_choice, 2);
    EXPECT_EQ(data.settings.remote_name, "NETA.HOSTLU");
    EXPECT_EQ(data.settings.user_id, "QUSER");

    // A copy with only the connected flag changed, so the disabled controls below come from that
    // flag.
    appc::AppcSheetData connected = data;
    connected.connected = true;
    appc::CSettingsSheet locked(connected);
    locked.show();
    EXPECT_FALSE(locked.BasicPage()->UserEdit()->isEnabled());
    EXPECT_FALSE(locked.BasicPage()->RemoteAlias()->isEnabled()) << "every control of the page";
}

}  // namespace
}  // namespace keswin
