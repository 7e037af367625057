// The LAT ports and windows on their own, against the simulated drivers: the connect block, the
// service list and its control file, the settings sheet and the password dialog. With
// KESWIN_SCREENSHOTS set to a folder, each window is also saved there as a picture.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <fstream>

#include "comm/lat/lat_service_control.h"
#include "comm/lat/lat_strings.h"
#include "comm/lat/pathworks_port.h"
#include "comm/lat/superlat_port.h"
#include "comm/lat/ui/lat_password_dialog.h"
#include "comm/lat/ui/lat_property_sheet.h"
#include "comm/lat/ui/services_page.h"
#include "platform/files.h"
#include "support/temp_home.h"
#include "utility/message_box.h"

namespace keswin::lat {

namespace {

// Tests the LAT ports and windows directly, without a method or session around them. Static
// builders of the connect requests are checked byte by byte, and the ports are then run against
// the simulated drivers that the fixture lists in drivers.ini. Pages and sheets work on a
// LatSheetData that carries the variant, the port and the settings; the sheet writes the user's
// choices back into it on OK. The service list a page shows comes from the port and is narrowed by
// vllat.ini, which the tests rewrite between pages.
class QtEnvironment final : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "lat_pages_test";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] const auto* const kQt = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

const LatVariant& kVariant = SlatVariant();

// Does nothing unless the folder variable is set. The wait of 150 ms runs the event loop so that
// the window is laid out and painted before it is grabbed.
void Shoot(QWidget& widget, const char* name) {
    const QByteArray folder = qgetenv("KESWIN_SCREENSHOTS");
    if (folder.isEmpty()) return;
    widget.show();
    QTest::qWait(150);
    widget.grab().save(QString::fromLocal8Bit(folder) + "/" + name + ".png");
}

class LatPages : public ::testing::Test {
protected:
    void SetUp() override {
        // The windows are built here without the method's module, so the fixture registers the
        // texts they look up. TearDown must unregister the same table under the same key.
        RegisterStringTable(kSlatResourceKey, SlatStringTable());
        ::setenv("KESWIN_SIM_LAT_SERVICES", "LAB=secret;VAX;ALPHA", 1);
        std::ofstream out(files::UserDataDir() / "drivers.ini", std::ios::binary);
        out << "[Drivers]\r\nSuperLAT=" << KESWIN_SUPERLAT_SIM << "\r\nPATHWORKS=" << KESWIN_PATHWORKS_SIM
            << "\r\n";
    }
    void TearDown() override { UnregisterStringTable(kSlatResourceKey, SlatStringTable()); }

    // Replaces the whole control file, so what an earlier call wrote does not linger. The caller
    // supplies complete lines with their line ends.
    void WriteControl(const std::string& body) {
        std::ofstream out(files::UserDataDir() / "vllat.ini", std::ios::binary);
        out << "[LatServiceControl]\r\n" << body;
    }
    QStringList Listed(const CSlatPage1& page) {
        QStringList names;
        for (int i = 0; i < page.ServiceCombo()->count(); ++i) names << page.ServiceCombo()->itemText(i);
        return names;
    }

    keswin::testing::TempHome home;
};

TEST(SuperLatConnectBlock, NamesAndPasswordsAreCutToTheirFields) {
    auto block = CSuperLatPort::ConnectBlock("LAB1", "");
    EXPECT_EQ(block[0], 1);
    EXPECT_EQ(block[4], 96);
    EXPECT_EQ(block[6], 14);
    EXPECT_EQ(block[8], 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&block[12]), 4), "LAB1");
    EXPECT_EQ(block[16], 0);
    EXPECT_EQ(block[63], 0);
    // Both values are longer than their fields. Of the 30-character name 17 bytes remain, at 12 to
    // 28, with a zero at 29; of the 60-character password 40 remain, at 63 to 102, with a zero at
    // 103.
    block = CSuperLatPort::ConnectBlock(std::string(30, 'S'), std::string(60, 'p'));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&block[12]), 17), std::string(17, 'S'));
    EXPECT_EQ(block[29], 0) << "the name ends within its 17 bytes";
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&block[63]), 40), std::string(40, 'p'));
    EXPECT_EQ(block[103], 0) << "the password ends within its 41 bytes";
}

TEST(SuperLatPort, WithNeitherDeviceConnectFailsAndTheDriverIsMissing) {
    // A plain TEST is used because the LatPages fixture would write a driver list. The calls after
    // the failed connect show that listing on a port without a device fails cleanly instead of
    // returning names.
    keswin::testing::TempHome home;  // no "drivers.ini": the default driver, which is not installed
    CSuperLatPort port;
    EXPECT_FALSE(port.IsDriverPresent());
    EXPECT_EQ(port.Connect("LAB", ""), kLatFailed);
    EXPECT_FALSE(port.IsOpen());
    EXPECT_FALSE(port.BeginServiceList());
    std::string name;
    EXPECT_FALSE(port.NextService(name));
}

TEST(PathworksConnectRequest, TheServiceNameFitsTheBlock) {
    // The name is 200 bytes long, so the length stored at 18 must be the cut 96 and not 200; a
    // larger value would describe bytes past the name's room in the block.
    const auto r = CPathworksLatPort::ConnectRequest(7, std::string(200, 'N'));
    EXPECT_EQ(r.iocb[1], kPwConnect);
    EXPECT_EQ(r.iocb[2], 7);
    EXPECT_EQ(r.iocb[10], 68);
    EXPECT_EQ(r.iocb[18], 96) << "at most the 96 bytes that fit";
    EXPECT_EQ(r.iocb[115], 'N');
}

TEST_F(LatPages, ServicesAreListedOnceAndFilteredByTheControlList) {
    for (const bool pathworks : {false, true}) {
        std::unique_ptr<CLatPort> port;
        if (pathworks) {
            port = std::make_unique<CPathworksLatPort>();
        } else {
            port = std::make_unique<CSuperLatPort>();
        }
        // The pass before this one ended with a control list of no names. Left in place, it would
        // hide the second port's services.
        std::filesystem::remove(files::UserDataDir() / "vllat.ini");
        LatSheetData data;
        data.variant = &kVariant;
        data.port = port.get();
        CSlatPage1 page(data);
        EXPECT_EQ(Listed(page), (QStringList{"LAB", "VAX", "ALPHA"})) << pathworks;
        EXPECT_EQ(page.ServiceCombo()->currentText(), "LAB") << "an empty service takes the first";
        // The refresh reads the services again, so the combo must be refilled and not added to:
        // three entries, not six.
        page.RefreshButton()->click();
        EXPECT_EQ(Listed(page).size(), 3) << "a refresh lists no service twice";

        WriteControl(
            "UseLatServiceControl=1\r\nLatServiceControlCount=2\r\nService00=alpha\r\nService01="
            "NOTTHERE\r\n");
        // A new page is built after the file changes, since the first one was filled under the old
        // list. "alpha" matches ALPHA, so case is ignored, and NOTTHERE is not shown because the
        // driver does not report it.
        CSlatPage1 filtered(data);
        EXPECT_EQ(Listed(filtered), QStringList{"ALPHA"}) << pathworks;
        // A control list that is in use but has a count of 0 lets no service through; it is not
        // the same as having no list.
        WriteControl("UseLatServiceControl=1\r\nLatServiceControlCount=0\r\n");
        CSlatPage1 none(data);
        EXPECT_TRUE(Listed(none).isEmpty());
    }
}

TEST_F(LatPages, ADriversLongServiceNameIsCutToSixteenCharacters) {
    // The drivers report the whole name, without an end inside the reply or with a length that
    // runs past the request block.
    std::string services(120, 'L');
    services.append(";VAX");
    ::setenv("KESWIN_SIM_LAT_SERVICES", services.c_str(), 1);
    for (const bool pathworks : {false, true}) {
        std::unique_ptr<CLatPort> port;
        if (pathworks) {
            port = std::make_unique<CPathworksLatPort>();
        } else {
            port = std::make_unique<CSuperLatPort>();
        }
        ASSERT_TRUE(port->BeginServiceList()) << pathworks;
        std::string name;
        // The name of 120 characters comes back as 16. The next call must still give VAX, which
        // shows that the cut does not upset the position in the list, and the third call reports
        // its end.
        ASSERT_TRUE(port->NextService(name)) << pathworks;
        EXPECT_EQ(name, std::string(16, 'L')) << pathworks;
        ASSERT_TRUE(port->NextService(name)) << pathworks;
        EXPECT_EQ(name, "VAX") << pathworks;
        EXPECT_FALSE(port->NextService(name)) << pathworks;
    }
}

TEST_F(LatPages, AControlCountAboveAHundredIsCut) {
    // The count claims 5000 and the names have 30 characters; loading limits them to 100 and 16.
    // The keys have two digits: 7 gives Service07, 42 gives Service42, and from 100 on they
    // repeat, so 105 gives Service05 again.
    std::string body = "UseLatServiceControl=1\r\nLatServiceControlCount=5000\r\n";
    for (int i = 0; i < 120; ++i)
        body += "Service" + std::to_string(i < 10 ? 0 : i / 10 % 10) + std::to_string(i % 10) + "=" +
                std::string(30, 'n') + "\r\n";
    WriteControl(body);
    const auto control = LoadLatServiceControl();
    EXPECT_EQ(control.names.size(), 100u);
    EXPECT_EQ(control.names[0].size(), 16u);
}

TEST_F(LatPages, TheSheetConnectsWithTheChosenServiceAndIsLockedWhileConnected) {
    CSuperLatPort port;
    LatSheetData data;
    data.variant = &kVariant;
    data.port = &port;
    data.password = "old";
    // The sheet keeps working on this object, as the checks after OK show, so data and port must
    // outlive it. The old password is there to be replaced.
    CSlatProperty sheet(data);
    sheet.show();
    EXPECT_EQ(sheet.OkButton()->text(), "Connect");
    EXPECT_FALSE(sheet.ApplyButton()->isVisible()) << "the pages take effect on OK";
    EXPECT_EQ(sheet.ServicesPage()->PasswordEdit()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(sheet.ServicesPage()->PasswordEdit()->maxLength(), 20);
    Shoot(sheet, "lat_sheet_services");
    // Index 1 is VAX, as the simulator offers LAB, VAX and ALPHA in that order. Choosing something
    // other than the first entry tells the user's choice from the default.
    sheet.ServicesPage()->ServiceCombo()->setCurrentIndex(1);
    sheet.ServicesPage()->PasswordEdit()->setText("pw");
    sheet.SavePasswordCheck()->setChecked(true);
    sheet.AutoConnectCheck()->setChecked(false);
    sheet.Tabs()->setCurrentIndex(1);
    Shoot(sheet, "lat_sheet_options");
    sheet.OkButton()->click();
    EXPECT_EQ(data.service, "VAX");
    EXPECT_EQ(data.password, "pw");
    EXPECT_TRUE(data.save_password);
    EXPECT_FALSE(data.auto_connect);

    // Copies the accepted settings and marks them as connected. The button then reads OK, since
    // there is nothing left to connect, and the service can't be changed under the open link.
    LatSheetData connected = data;
    connected.active = true;
    CSlatProperty locked(connected);
    locked.show();
    EXPECT_EQ(locked.OkButton()->text(), "OK");
    EXPECT_FALSE(locked.ServicesPage()->ServiceCombo()->isEnabled());
}

TEST_F(LatPages, ThePasswordDialogNamesTheService) {
    CLatPasswordDialog dialog(kVariant, "LAB", 1033);
    EXPECT_EQ(dialog.Label()->text(), "&Service password for  \"LAB\":");
    EXPECT_EQ(dialog.PasswordEdit()->echoMode(), QLineEdit::Password);
    Shoot(dialog, "lat_password");
}

}  // namespace
}  // namespace keswin::lat
