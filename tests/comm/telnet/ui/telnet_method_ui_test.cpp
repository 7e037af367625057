// The Telnet method where it meets the program: its properties sheet run modally from
// `ShowProperties`, the host that the program may preset, the menu item it adds, the program's
// text and connect-target queries, and the wait cursor.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "comm/telnet/comm_telnet.h"
#include "comm/telnet/telnet_strings.h"
#include "platform/com_creation.h"
#include "platform/files.h"
#include "platform/ui/menu_description.h"
#include "services/service_modules.h"
#include "support/stub_host.h"
#include "support/temp_home.h"
#include "utility/varn_win_app.h"

namespace keswin::telnet {
namespace {

class QtEnvironment final : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "telnet_method_ui_test";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] const auto* const kQt = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

/// The program as the method asks it: a preset host, a connect target, the texts it can load.
class AnsweringHost final : public keswin::testing::StubHostApplication {
public:
    bool GetPresetHostName(std::string* name) override {
        if (preset_host.empty() && !preset_without_name) return false;
        *name = preset_host;
        return true;
    }
    bool GetConnectTarget(std::string* target) override {
        if (!connect_at_once) return false;
        *target = connect_target;
        return true;
    }
    bool SelectLanguageResources(std::string_view key, std::uint16_t language) override {
        selections.emplace_back(std::string(key), language);
        return language != 0x0411;  // no Japanese texts
    }
    bool IsModuleAvailable(std::string_view) override { return true; }

    std::string preset_host;
    /// Answers that there is a preset, and names no host.
    bool preset_without_name = false;
    bool connect_at_once = false;
    std::string connect_target;
    std::vector<std::pair<std::string, std::uint16_t>> selections;
};

class TelnetMethodUi : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* module : {"Wendle", "hose", "config", "Pellham"})
            ASSERT_EQ(keswin::testing::RegisterBuiltModule(module), S_OK) << module;
        std::ofstream(files::UserDataDir() / "vlhost32.ini", std::ios::binary)
            << "[Telnet Communication Hosts]\r\nalpha=1,0,0,Default\r\n";
        method = CreateInstance<ICommMethod2>(CLSID_CommTelnet);
        ASSERT_TRUE(method);
    }
    void TearDown() override { InstallHostApplication(nullptr); }

    /// Runs `act` once the sheet is up (it is modal, so the test talks to it from the event loop).
    /// The module has its own copy of the sheet's class, so the sheet is found as a dialog and its
    /// host field by the page's name. A sheet that never shows fails the test and ends the wait.
    static void WhenTheSheetShows(std::function<void(QDialog&, QLineEdit&)> act, int tries = 200) {
        QTimer::singleShot(10, [act = std::move(act), tries]() mutable {
            auto* sheet = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!sheet) {
                if (tries > 0) return WhenTheSheetShows(std::move(act), tries - 1);
                ADD_FAILURE() << "no modal sheet";
                return;
            }
            QWidget* page = sheet->findChild<QWidget*>(QStringLiteral("HostPage"));
            QLineEdit* host = page ? page->findChild<QLineEdit*>() : nullptr;
            if (!host) {
                ADD_FAILURE() << "the sheet has no host field";
                sheet->reject();
                return;
            }
            act(*sheet, *host);
        });
    }

    keswin::testing::TempHome home;
    ComPtr<ICommMethod2> method;
};

TEST_F(TelnetMethodUi, ThePropertiesSheetRunsModallyAndItsAnswerCounts) {
    // OK with a new host: the method takes it.
    WhenTheSheetShows([](QDialog& sheet, QLineEdit& host) {
        host.setText("mainframe.example");
        sheet.accept();
    });
    EXPECT_EQ(method->ShowProperties(1), 1);
    EXPECT_STREQ(method->GetDescriptionText(), "mainframe.example");
    // Cancel: nothing changes.
    WhenTheSheetShows([](QDialog& sheet, QLineEdit& host) {
        host.setText("other.example");
        sheet.reject();
    });
    EXPECT_EQ(method->ShowProperties(1), 2);
    EXPECT_STREQ(method->GetDescriptionText(), "mainframe.example");
    EXPECT_EQ(method->ShowProperties(0), 2) << "no view, no sheet";
}

TEST_F(TelnetMethodUi, APresetHostNeedsNoSheet) {
    AnsweringHost host;
    host.preset_host = "preset.example";
    InstallHostApplication(&host);
    EXPECT_EQ(method->ShowProperties(1), 1);
    EXPECT_STREQ(method->GetDescriptionText(), "preset.example");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // A preset that names no host presets nothing: the sheet asks.
    host.preset_host.clear();
    host.preset_without_name = true;
    bool asked = false;
    WhenTheSheetShows([&](QDialog& sheet, QLineEdit&) {
        asked = true;
        sheet.reject();
    });
    EXPECT_EQ(method->ShowProperties(1), 2);
    EXPECT_TRUE(asked);
    EXPECT_STREQ(method->GetDescriptionText(), "preset.example");
}

TEST_F(TelnetMethodUi, TheProgramsTextsAndConnectTargetAreAsked) {
    AnsweringHost host;
    host.connect_at_once = true;
    host.connect_target = "target.example";
    InstallHostApplication(&host);
    auto* base = static_cast<comm::CCommBase*>(method.Get());
    EXPECT_EQ(base->LangChangeCommand(0x0407), 0);
    EXPECT_EQ(base->LangChangeCommand(0x0411), 1) << "no texts of that language";
    ASSERT_EQ(host.selections.size(), 2u);
    EXPECT_EQ(host.selections[0], (std::pair<std::string, std::uint16_t>{"CommMethod\\Telnet", 0x0407}));
    EXPECT_EQ(base->DoConfig(nullptr), 0);
    EXPECT_STREQ(method->GetDescriptionText(), "target.example");
    EXPECT_EQ(static_cast<CCommTelnet*>(base)->TelnetHostName(), "target.example")
        << "the target shown is the host dialled";
    host.connect_target.clear();
    base->SetConnectTarget("kept.example");
    base->DoConfig(nullptr);
    EXPECT_STREQ(method->GetDescriptionText(), "kept.example") << "an empty target changes nothing";
    InstallHostApplication(nullptr);
    EXPECT_EQ(base->LangChangeCommand(0x0407), 1) << "no program: the built-in texts";
}

TEST_F(TelnetMethodUi, TheMenuGetsTheTelnetPropertiesItem) {
    EXPECT_EQ(method->UpdateMenu(nullptr), 1);
    // A session menu with the connection commands: the item takes the method's text.
    ui::MenuDescription menu{ui::MenuItem::Popup(
        "&Connection", {ui::MenuItem::Command(3501, "&Connect"), ui::MenuItem::Command(3771, "Properties")})};
    EXPECT_EQ(method->UpdateMenu(&menu), 0);
    const ui::MenuItem& item = menu[0].children[1];
    EXPECT_EQ(item.id, 3771u);
    EXPECT_EQ(item.text, QStringLiteral("Telnet &Properties..."));
    EXPECT_EQ(item.shortcut, QKeySequence(QStringLiteral("Alt+N")));
    // A menu without it gets the item next to its nearest commands.
    ui::MenuDescription other{ui::MenuItem::Popup("&Connection", {ui::MenuItem::Command(3501, "&Connect")})};
    EXPECT_EQ(method->UpdateMenu(&other), 0);
    ASSERT_EQ(other[0].children.size(), 2u);
    EXPECT_EQ(other[0].children[1].id, 3771u);
}

}  // namespace
}  // namespace keswin::telnet
