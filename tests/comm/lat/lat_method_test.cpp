// Both LAT methods through their interface, against the simulated SuperLAT driver and PATHWORKS
// interface of tests/drivers.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <fstream>

#include "comm/lat/comm_lat.h"
#include "comm/lat/lat_strings.h"
#include "comm/support/idle_cpu.h"
#include "comm/support/method_session.h"
#include "platform/files.h"
#include "platform/module_loader.h"
#include "platform/password_scrambler.h"
#include "resources/loader/catalogue_translations.h"
#include "support/temp_home.h"
#include "utility/languages.h"
#include "utility/message_box.h"
#include "utility/resource_modules.h"
#include "utility/string_tables.h"

namespace keswin::lat {
namespace {

using namespace std::chrono_literals;
using comm::testing::MethodSession;

// Runs one set of tests over both LAT methods, each in its own session against a simulated driver,
// from connect and password prompt to data, disconnect, saved settings and script access. The
// fixture points drivers.ini at the simulators, records message boxes instead of showing them, and
// disconnects when the reader reports the end, as a session's view would. Password dialogs are
// modal, so a timer answers them while Connect is still running. Events reach the session's log as
// its loop runs, which is why checks on the log wait with RunUntil or RunFor. A second suite on
// the same fixture adds a German language module to the SuperLAT method and takes it away again.
class QtEnvironment final : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "lat_method_test";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QApplication> app_;
};

// Registered during static initialisation, so the application exists before the first test body
// runs. GoogleTest takes ownership of the environment and deletes it.
[[maybe_unused]] const auto* const kQt = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// One LAT method under test: the module file's name, its class, the settings section it reads, and
// a part of the message it shows when its driver is missing. The name also becomes the test's
// suffix.
struct Module {
    const char* name;
    Guid clsid;
    const char* section;
    const char* missing_text;
};

const Module kModules[] = {
    {"Sollum", CLSID_CommSlat, "Comm-MeridianSuperLat", "SuperLAT protocol not loaded"},
    {"Ressik", CLSID_CommPlat, "Comm-PATHWORKSLat", "PATHWORKS LAT install check failed."},
};

class LatMethod : public ::testing::TestWithParam<Module> {
protected:
    // The services are a semicolon list for the simulators, with a password after "=": LAB wants
    // "secret", VAX wants none. FULL stands for a service that refuses further sessions. The
    // driver list is written here because connecting looks the driver up in it.
    void SetUp() override {
        ::setenv("KESWIN_SIM_LAT_SERVICES", "LAB=secret;VAX;FULL", 1);
        // The hook keeps each text and gives the style's default answer, so no real box blocks a
        // test. It captures the fixture, so TearDown must remove it before the fixture dies.
        SetMessageBoxHook([this](const MessageBoxRequest& request) {
            boxes.push_back(request.text);
            return DefaultAnswer(request.style);
        });
        std::ofstream out(files::UserDataDir() / "drivers.ini", std::ios::binary);
        out << "[Drivers]\r\nSuperLAT=" << KESWIN_SUPERLAT_SIM << "\r\nPATHWORKS=" << KESWIN_PATHWORKS_SIM
            << "\r\n";
        // The session's view disconnects when the method's reader reports the end.
        session.on_message = [this](const std::string& entry) {
            if (entry == "asynch-disconnect") session.method->Disconnect();
        };
    }
    void TearDown() override {
        SetMessageBoxHook(nullptr);
        if (answer_timer) answer_timer->stop();
    }

    // The session holds the method by its interface; the cast reaches the LAT members. It is valid
    // because both classes in kModules are built on CCommLat, and it must stay so for modules
    // added there.
    CCommLat* Method() { return static_cast<CCommLat*>(session.method.Get()); }

    /// Answers the next password dialogs with `passwords`, one each.
    void AnswerPasswords(std::vector<std::string> passwords) {
        answer_timer = std::make_unique<QTimer>();
        answer_timer->setInterval(10);
        // The lambda is mutable because its own copy of the list shrinks by one per dialog:
        // {"wrong", "secret"} gives "wrong" first and "secret" next. With the list used up, a
        // further dialog gets an empty password instead of hanging the test.
        QObject::connect(answer_timer.get(), &QTimer::timeout, [this, passwords]() mutable {
            // The module has its own copy of the dialog's class: it is found by name.
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || dialog->objectName() != "LatPasswordDialog") return;
            auto* label = dialog->findChild<QLabel*>();
            prompts.push_back(label ? label->text().toStdString() : "?");
            dialog->findChild<QLineEdit*>()->setText(
                QString::fromStdString(passwords.empty() ? "" : passwords.front()));
            if (!passwords.empty()) passwords.erase(passwords.begin());
            dialog->accept();
        });
        answer_timer->start();
    }

    // Members are built in this order and destroyed in reverse. The temporary home therefore
    // exists before the session opens anything in it and outlasts the session, and the loop
    // outlives the session that refers to it.
    keswin::testing::TempHome home;
    MessageLoop loop;
    MethodSession session{loop, GetParam().clsid, GetParam().name, GetParam().section};
    std::vector<std::string> boxes;
    std::vector<std::string> prompts;
    std::unique_ptr<QTimer> answer_timer;
};

TEST_P(LatMethod, ConnectsCarriesDataAndTheServicesEndIsTheHosts) {
    ASSERT_TRUE(
        session.Open(1, {{"ServiceName", "LAB"}, {"SavePass", "1"}, {"Pass", *ScramblePassword("secret")}}));
    ASSERT_EQ(session.method->Connect(), 0) << ::testing::PrintToString(boxes);
    ASSERT_TRUE(session.RunUntil([&] { return session.data == "Welcome to LAB\r\n"; })) << session.data;
    // The reader runs before the connect is reported: the service's first words may come first.
    EXPECT_TRUE(session.RunUntil([&] { return session.Logged("connected"); })) << session.LogText();
    EXPECT_STREQ(session.method->GetDescriptionText(), "LAB");
    // A write the driver takes only in part is finished.
    const std::string line(150, 'x');
    session.Send(line + "\r", true, false);
    // "Welcome to LAB" with its line end is 16 bytes, and the echoed line is 150 characters plus
    // the carriage return, 151. A write cut short by the driver and not resumed would leave the
    // total below 167.
    ASSERT_TRUE(session.RunUntil([&] { return session.data.size() == 16 + 151; })) << session.data.size();

    session.Send("bye\r", true, false);
    // "bye" makes the service end the link. Reason 11 marks an end by the host, while the user's
    // own Disconnect further down is logged with reason 0.
    ASSERT_TRUE(session.RunUntil([&] { return session.Logged("disconnected 11"); })) << session.LogText();
    EXPECT_EQ(session.FindPrefix("commerror"), -1) << session.LogText();

    // A new connection works; the user's own disconnect is no end by the host.
    session.data.clear();
    // The data was cleared just before because the session appends to it, and the next check
    // compares the whole text.
    ASSERT_EQ(session.method->Connect(), 0);
    ASSERT_TRUE(session.RunUntil([&] { return session.data == "Welcome to LAB\r\n"; }));
    // The limit is per mille, so the reader may use less than 2 percent of a processor. A reader
    // that polled without blocking would go over it.
    EXPECT_LT(comm::testing::IdleCpuPerMille(), 20) << "an idle link's reader blocks";
    session.method->Disconnect();
    ASSERT_TRUE(session.RunUntil([&] { return session.Logged("disconnected 0"); })) << session.LogText();
    EXPECT_STREQ(session.method->GetDescriptionText(), "");
}

TEST_P(LatMethod, AWrongPasswordPromptsOnceAndTheNextConnectMayPromptAgain) {
    ASSERT_TRUE(session.Open(1, {{"ServiceName", "LAB"}}));
    // The two answers span two connects: the first takes "wrong" and fails, the second takes
    // "secret" and succeeds.
    AnswerPasswords({"wrong", "secret"});
    EXPECT_EQ(session.method->Connect(), kCommErrorShownByMethod);
    ASSERT_EQ(prompts.size(), 1u) << "one prompt per connect";
    EXPECT_EQ(prompts[0], "&Service password for  \"LAB\":");
    ASSERT_EQ(boxes.size(), 1u) << "one message, not two";
    EXPECT_EQ(boxes[0], "Incorrect password. Connection failed.");
    // The disconnection is logged through the message loop, so the loop must run before the log is
    // counted. A count of exactly one also catches a failure reported twice.
    session.RunFor(20ms);
    EXPECT_EQ(session.Count("disconnected 15"), 1) << session.LogText();

    // The refused password must not be kept: the second connect has to ask again, which brings the
    // prompts to two.
    EXPECT_EQ(session.method->Connect(), 0);
    EXPECT_EQ(prompts.size(), 2u);
    ASSERT_TRUE(session.RunUntil([&] { return session.Logged("connected"); })) << session.LogText();
    session.method->Disconnect();
    ASSERT_TRUE(session.RunUntil([&] { return session.Logged("disconnected 0"); }));
}

TEST_P(LatMethod, RefusalsAndAMissingServiceEndWithTheirErrors) {
    struct Case {
        const char* service;
        int result;
        const char* box;
    };
    // A null box means that no text is checked for that service. The last case connects with an
    // empty service name, which must fail as a setup error too.
    const Case cases[] = {
        {"FULL", kCommErrorShownByMethod, "You have exceeded the maximum number of LAT sessions."},
        {"NOWHERE", kCommErrorSetup, nullptr},
        // The PATHWORKS driver leaves this request pending: no status of success is no connection.
        {"UNANSWERED", kCommErrorSetup, nullptr},
        {"", kCommErrorSetup, nullptr}};
    ASSERT_TRUE(session.Open(1));
    // The same opened session runs through the cases, so each one also shows that the failure
    // before it left the method fit to connect. The boxes are cleared first to count just this
    // case's messages.
    for (const auto& c : cases) {
        boxes.clear();
        ASSERT_TRUE(session.Configure({{"ServiceName", c.service}}));
        EXPECT_EQ(session.method->Connect(), c.result) << c.service;
        EXPECT_EQ(session.method->GetState(), kCommDisconnected) << c.service;
        EXPECT_FALSE(Method()->Port()->IsOpen()) << c.service << ": nothing stays open";
        if (c.box) {
            ASSERT_EQ(boxes.size(), 1u) << c.service;
            EXPECT_EQ(boxes[0], c.box);
        }
    }
}

TEST_P(LatMethod, ClearingSavePasswordRemovesItFromTheFileAndTheGetterNeverShowsIt) {
    ASSERT_TRUE(session.Open(1));
    const auto file =
        session.WriteFile({{"ServiceName", "LAB"}, {"SavePass", "1"}, {"Pass", *ScramblePassword("secret")}});
    // False loads the settings from the file into the method; true, used below, saves them back to
    // it.
    ASSERT_TRUE(session.Exchange(file, false));
    EXPECT_EQ(Method()->LATHostName(), "LAB");
    EXPECT_EQ(Method()->LATPassword(), "") << "a password is never read back";
    EXPECT_TRUE(Method()->LATSavePassword());
    ASSERT_TRUE(session.Exchange(file, true));
    auto text = files::ReadFile(file).value_or("");
    EXPECT_EQ(text.find("secret"), std::string::npos) << "never in plain text";
    const auto at = text.find("Pass=");
    ASSERT_NE(at, std::string::npos);
    // The value starts 5 characters after the match, the length of "Pass=", and runs to the
    // carriage return. "SavePass=" contains the same text, so the first match must be the Pass
    // line, which means Pass has to come before SavePass in the file.
    EXPECT_EQ(UnscramblePassword(text.substr(at + 5, text.find('\r', at) - at - 5)), "secret");

    Method()->SetLATSavePassword(false);
    ASSERT_TRUE(session.Exchange(file, true));
    text = files::ReadFile(file).value_or("");
    // The line breaks on both sides pin this to a whole line, so it proves that Pass is present
    // but empty and cannot match the end of "SavePass=".
    EXPECT_NE(text.find("\r\nPass=\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("SavePass=0"), std::string::npos) << text;
    // The password typed in this session stays for its connects.
    ASSERT_EQ(session.method->Connect(), 0);
    ASSERT_TRUE(session.RunUntil([&] { return session.Logged("connected"); })) << session.LogText();
    session.method->Disconnect();
    ASSERT_TRUE(session.RunUntil([&] { return session.Logged("disconnected 0"); }));
    std::filesystem::remove(file);
}

TEST_P(LatMethod, WithoutADriverConnectingSaysSo) {
    // SetUp has already written the list, so it is removed here, before the session opens, to make
    // the method look for a driver that is not there.
    std::filesystem::remove(files::UserDataDir() / "drivers.ini");
    ASSERT_TRUE(session.Open(1, {{"ServiceName", "LAB"}}));
    EXPECT_EQ(session.method->Connect(), kCommErrorShownByMethod);
    ASSERT_FALSE(boxes.empty());
    EXPECT_NE(boxes[0].find(GetParam().missing_text), std::string::npos) << boxes[0];
    EXPECT_EQ(session.method->GetState(), kCommDisconnected);
    // Without a driver the settings sheet is not offered either; the call answers 0 rather than
    // waiting in a modal dialog that this test has no timer to close.
    EXPECT_EQ(session.method->ShowProperties(1), 0);
}

TEST_P(LatMethod, ScriptsReachTheLatMembersAndNeverReadAPassword) {
    ASSERT_TRUE(session.Open(1));
    ASSERT_EQ(session.Put("LATHostName", "LAB"), S_OK);
    EXPECT_EQ(session.Get("LATHostName").ToString(), "LAB");
    ASSERT_EQ(session.Put("LATPassword", "secret"), S_OK);
    // The empty answer comes from the getter, not from a lost value: the connect at the end of
    // this test needs the password just set.
    EXPECT_EQ(session.Get("LATPassword").ToString(), "") << "a password is never read back";
    ASSERT_EQ(session.Put("LATSavePassword", true), S_OK);
    EXPECT_TRUE(session.Get("LATSavePassword").ToBool());
    ASSERT_EQ(session.Put("AutoConnect", false), S_OK);
    EXPECT_EQ(session.method->GetAutoConnect(), 0);
    // The password set by the script connects.
    ASSERT_EQ(session.method->Connect(), 0);
    ASSERT_TRUE(session.RunUntil([&] { return session.Logged("connected"); })) << session.LogText();
    EXPECT_TRUE(session.Get("Connected").ToBool());
    session.method->Disconnect();
    ASSERT_TRUE(session.RunUntil([&] { return session.Logged("disconnected 0"); }));
}

INSTANTIATE_TEST_SUITE_P(BothPorts, LatMethod, ::testing::ValuesIn(kModules),
                         [](const auto& info) { return std::string(info.param.name); });

// The SuperLAT method with its German resource module: registered, the method speaks German;
// removed again, it speaks English; it connects either way.
using SuperLatLanguage = LatMethod;

// SuperLatLanguage is an alias of the fixture, but its name makes a suite of its own, so it can be
// instantiated with the SuperLAT entry alone. The module handle stays loaded until both exports
// have been called.
TEST_P(SuperLatLanguage, RegisteringOrRemovingItsLanguageModuleLeavesTheMethodUsable) {
    ModuleInstance* german = ModuleLoader::Load(files::ModuleDir() / "Talvorde.so");
    ASSERT_TRUE(german);
    using Export = HRESULT (*)();
    ASSERT_EQ(reinterpret_cast<Export>(german->GetExport("DllRegisterServer"))(), S_OK);
    // The lookup gives the module's path for exactly this key in German. An empty path for the
    // rest means that there is no translation.
    resources::CatalogueTranslations::Install([](std::string_view key, LanguageId language) {
        return key == "CommMethod\\Slat" && language == kLanguageGerman ? files::ModuleDir() / "Talvorde.so"
                                                                        : std::filesystem::path();
    });

    ASSERT_TRUE(session.Open(1, {{"ServiceName", "LAB"}}));
    // A German session in front: the method and the program speak German.
    Method()->LangChangeCommand(kLanguageGerman);
    // The method's language and the program's are set separately, so the prompt and the message
    // box are checked in German one after the other.
    SetUILanguage(kLanguageGerman);
    AnswerPasswords({"wrong", "secret"});
    EXPECT_EQ(session.method->Connect(), kCommErrorShownByMethod);
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0], "&Dienstkennwort f\u00fcr  \"LAB\":");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Falsches Kennwort. Die Verbindung ist fehlgeschlagen.");
    EXPECT_EQ(FindString(kSlatResourceKey, strings::kSlatTitle, kLanguageGerman), "SuperLAT-Verbindung");
    // The timer still holds "secret", the second answer, for this connect's prompt.
    ASSERT_EQ(session.method->Connect(), 0) << ::testing::PrintToString(boxes);
    ASSERT_TRUE(session.RunUntil([&] { return session.data == "Welcome to LAB\r\n"; })) << session.data;
    session.method->Disconnect();
    ASSERT_TRUE(session.RunUntil([&] { return session.Logged("disconnected 0"); })) << session.LogText();

    // The module goes: the entry it wrote is gone and the method falls back to its own texts.
    ASSERT_EQ(reinterpret_cast<Export>(german->GetExport("DllUnregisterServer"))(), S_OK);
    resources::CatalogueTranslations::Uninstall();
    ModuleLoader::Free(german);
    EXPECT_EQ(FindResourceModule("CommMethod\\Slat", kLanguageGerman), nullptr);
    // German is still asked for, but the answer is now the English text: a missing translation
    // falls back instead of giving an empty string.
    EXPECT_EQ(FindString(kSlatResourceKey, strings::kSlatTitle, kLanguageGerman), "SuperLAT connection");
    SetUILanguage(kLanguageEnglish);
    session.data.clear();
    boxes.clear();
    ASSERT_EQ(session.method->Connect(), 0) << ::testing::PrintToString(boxes);
    ASSERT_TRUE(session.RunUntil([&] { return session.data == "Welcome to LAB\r\n"; })) << session.data;
    session.method->Disconnect();
    // The log was not cleared along with the data, so the German connection's end is still in it
    // and this one is the second.
    ASSERT_TRUE(session.RunUntil([&] { return session.Count("disconnected 0") == 2; })) << session.LogText();
}

INSTANTIATE_TEST_SUITE_P(SuperLat, SuperLatLanguage, ::testing::Values(kModules[0]),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace keswin::lat
