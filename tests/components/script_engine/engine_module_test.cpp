// The script engine module as a session uses it: created by class identifier, attached to a
// session, its macros kept in the session file, runs stopped and aborted, and the session-file
// upgrade storing converted scripts through the macro storage.

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "components/script_engine/interpreter/script_strings.h"
#include "components/script_engine/macro_storage_object.h"
#include "fake_automation.h"
#include "interfaces/config.h"
#include "interfaces/script_converter.h"
#include "interfaces/script_engine.h"
#include "platform/files.h"
#include "platform/message_loop.h"
#include "platform/profile.h"
#include "platform/registry.h"
#include "platform/text.h"
#include "services/service_modules.h"
#include "temp_home.h"
#include "utility/host_services.h"
#include "utility/pumping_wait.h"

namespace keswin::testing {
namespace {

namespace fs = std::filesystem;

/// A session as the engine sees it: a fake Session object, a session file and the failures shown.
class TestSite : public ScriptSite {
public:
    ComPtr<FakeAutomationObject> session = MakeComObject<FakeAutomationObject>();
    fs::path file;
    std::vector<std::string> failures;
    std::vector<std::string> printed;
    std::string edited_text;

    ComPtr<IDispatch> ScriptRoot(std::string_view name) override {
        return text::EqualsNoCase(name, "Session") ? ComPtr<IDispatch>(session) : nullptr;
    }
    void ScriptPrint(std::string_view line) override { printed.emplace_back(line); }
    void ScriptFailed(std::string_view macro, std::string_view message) override {
        failures.push_back(std::string(macro) + ": " + std::string(message));
    }
    bool EditMacroText(std::string_view, std::string& text) override {
        if (edited_text.empty()) return false;
        text = edited_text;
        return true;
    }
    fs::path SessionFile() override { return file; }
};

class ScriptEngineModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Registry::ResetForTesting();
        ASSERT_EQ(RegisterBuiltModule("ScriptEngine"), S_OK);
        site_.file = home_.Path() / "host.vlw";
        std::ofstream(site_.file, std::ios::binary) << "[Session Settings]\r\nPersonality=Brantix\r\n";
    }
    void TearDown() override { Registry::ResetForTesting(); }

    ComPtr<ISessionScript> NewEngine(ScriptSite* site) {
        auto engine = CreateInstance<ISessionScript>(CLSID_SessionScriptEngine);
        EXPECT_TRUE(engine);
        if (engine) {
            EXPECT_NE(engine->Attach(site), 0);
        }
        return engine;
    }

    TempHome home_;
    TestSite site_;
};

TEST_F(ScriptEngineModuleTest, SessionMacrosLiveInTheSessionFile) {
    {
        auto engine = NewEngine(&site_);
        auto script = engine.As<IVBAScript>();
        ASSERT_TRUE(script);
        const std::string body = "    Session.Send \"logon\"\n    Print \"  two blanks\"";
        ASSERT_NE(script->AddMacro("Session_Connect", "Logs on.", &body), 0);
        const std::string close = "    Cancel = TRUE";
        ASSERT_NE(script->AddMacro("Session_QueryClose(Cancel as Boolean, UnloadMode as Long)", "", &close),
                  0);
        EXPECT_EQ(script->AddMacro("session_connect", "", nullptr), 0);
        engine->Attach(nullptr);
    }
    const IniFile ini = IniFile::Load(site_.file);
    EXPECT_EQ(ini.Get("Session Settings", "Personality"), "Brantix");
    EXPECT_EQ(ini.Get("Session Macros", "Line1"), "Sub Session_Connect");
    EXPECT_EQ(ini.Get("Session Macros", "Line4"), "    Print \"  two blanks\"");

    auto engine = NewEngine(&site_);
    auto script = engine.As<IVBAScript>();
    std::vector<std::string> names;
    script->ListMacros(&names);
    EXPECT_EQ(names, (std::vector<std::string>{"Session_Connect", "Session_QueryClose"}));
    std::string description;
    int a = 1, b = 1;
    ASSERT_NE(script->FindMacro("SESSION_CONNECT", &a, &b, &description), 0);
    EXPECT_EQ(description, "Logs on.");
    EXPECT_EQ(a + b, 0);
    int done = 0;
    ASSERT_NE(script->RunMacro("Session_Connect", 0, &done), 0);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(site_.session->calls, std::vector<std::string>{"Send logon"});
    EXPECT_EQ(site_.printed, std::vector<std::string>{"  two blanks"});
    bool cancel = false;
    ASSERT_NE(engine->RunCloseMacro(&cancel, 1), 0);
    EXPECT_TRUE(cancel);
    engine->Attach(nullptr);
}

TEST_F(ScriptEngineModuleTest, EditingReplacesTheMacroAndAFailureNamesItsLine) {
    auto engine = NewEngine(&site_);
    auto script = engine.As<IVBAScript>();
    ASSERT_NE(script->AddMacro("Main", "", nullptr), 0);
    site_.edited_text = "Sub Main\n    x = 1\n    x = x - \"a\"\nEnd Sub\n";
    ASSERT_NE(script->EditMacro("Main", 0, nullptr), 0);
    std::string text;
    script->GetMacroText("Main", &text);
    EXPECT_EQ(text, site_.edited_text);
    ASSERT_NE(script->RunMacro("Main", 0, nullptr), 0);
    int line = 0;
    std::string message;
    ASSERT_NE(script->GetLastError(&line, &message), 0);
    EXPECT_EQ(line, 3);
    EXPECT_EQ(site_.failures, std::vector<std::string>{"Main: Line 3: Type mismatch"});
    EXPECT_EQ(script->RunMacro("NoSuchMacro", 0, nullptr), 0);
    engine->Attach(nullptr);
}

TEST_F(ScriptEngineModuleTest, AnEndlessLoopIsStoppedByATimerAndRefusesASecondRun) {
    MessageLoop loop;
    auto engine = NewEngine(&site_);
    auto script = engine.As<IVBAScript>();
    const std::string body = "    Do While True\n    Loop";
    ASSERT_NE(script->AddMacro("Spin", "", &body), 0);
    struct Stopper : MessageTarget {
        IVBAScript* script = nullptr;
        int second_run = -1;
        int running = 0;
        std::intptr_t HandleMessage(Message& m) override {
            if (m.id != WM_TIMER) return 0;
            KillTimer(Id(), 1);
            running = script->IsMacroRunning();
            second_run = script->RunMacro("Spin", 0, nullptr);
            script->StopMacro(1);
            return 0;
        }
    } stopper;
    stopper.script = script.Get();
    ASSERT_TRUE(SetTimer(stopper.Id(), 1, std::chrono::milliseconds(30)));
    ASSERT_NE(script->RunMacro("Spin", 0, nullptr), 0);
    EXPECT_EQ(stopper.running, 1);
    EXPECT_EQ(stopper.second_run, 0);
    EXPECT_EQ(script->IsMacroRunning(), 0);
    int line = 0;
    std::string message;
    ASSERT_NE(script->GetLastError(&line, &message), 0);
    EXPECT_EQ(message, script::ScriptText(script::IDS_SCRIPT_STOPPED));
    EXPECT_EQ(line, 2);
    engine->Attach(nullptr);
}

TEST_F(ScriptEngineModuleTest, ASessionClosedWhileItsMacroRunsEndsTheMacroSafely) {
    MessageLoop loop;
    auto site = std::make_unique<TestSite>();
    site->file = site_.file;
    auto engine = NewEngine(site.get());
    auto script = engine.As<IVBAScript>();
    const std::string body = "    Do While True\n        Session.Send \"x\"\n    Loop";
    ASSERT_NE(script->AddMacro("Spin", "", &body), 0);
    struct Closer : MessageTarget {
        ISessionScript* engine = nullptr;
        std::unique_ptr<TestSite>* site = nullptr;
        std::intptr_t HandleMessage(Message& m) override {
            if (m.id != WM_TIMER) return 0;
            KillTimer(Id(), 1);
            // The session detaches its engine and goes away in the middle of the run.
            engine->Attach(nullptr);
            site->reset();
            return 0;
        }
    } closer;
    closer.engine = engine.Get();
    closer.site = &site;
    ASSERT_TRUE(SetTimer(closer.Id(), 1, std::chrono::milliseconds(20)));
    ASSERT_NE(script->RunMacro("Spin", 0, nullptr), 0);
    EXPECT_FALSE(site);
    int line = 0;
    ASSERT_NE(script->GetLastError(&line, nullptr), 0);
    EXPECT_GT(line, 0);
}

TEST_F(ScriptEngineModuleTest, TheSessionAbortEndsASleepFromAnotherThread) {
    MessageLoop loop;
    auto engine = NewEngine(&site_);
    auto script = engine.As<IVBAScript>();
    const std::string body = "    Sleep 600000\n    Session.Send \"late\"";
    ASSERT_NE(script->AddMacro("Main", "", &body), 0);
    std::jthread aborter([&] {
        while (!script->IsMacroRunning()) std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        AbortScript(site_.AbortOwner());
    });
    ASSERT_NE(script->RunMacro("Main", 0, nullptr), 0);
    aborter.join();
    EXPECT_TRUE(site_.session->calls.empty());
    ASSERT_EQ(site_.failures.size(), 1u);
    // The next run starts with the abort cleared.
    const std::string quick = "    Session.Send \"now\"";
    ASSERT_NE(script->AddMacro("Quick", "", &quick), 0);
    ASSERT_NE(script->RunMacro("Quick", 0, nullptr), 0);
    EXPECT_EQ(site_.session->calls, std::vector<std::string>{"Send now"});
    ReleaseScriptAbortHandle(site_.AbortOwner());
    engine->Attach(nullptr);
}

TEST_F(ScriptEngineModuleTest, FileModulesCompiledTextAndBrokenFiles) {
    auto engine = NewEngine(&site_);
    const fs::path user = home_.Path() / "User.vlm";
    ComPtr<IVBAScript> module;
    ASSERT_NE(engine->LoadModule(1, &user, module.Put()), 0);
    const std::string body = "    Print \"from file\"";
    ASSERT_NE(module->AddMacro("Hello", "Says hello.", &body), 0);
    EXPECT_EQ(files::ReadFile(user).value_or(""),
              "Sub Hello\n    '! Says hello.\n    Print \"from file\"\nEnd Sub\n");

    ComPtr<IVBAScript> again;
    ASSERT_NE(engine->LoadModuleFromFile(user, again.Put()), 0);
    ASSERT_NE(again->RunMacro("Hello", 1, nullptr), 0);
    EXPECT_EQ(site_.printed, std::vector<std::string>{"from file"});

    std::ofstream(home_.Path() / "broken.vlm") << "Sub A\n  If 1 Then\nEnd Sub\n";
    ComPtr<IVBAScript> broken;
    EXPECT_EQ(engine->LoadModuleFromFile(home_.Path() / "broken.vlm", broken.Put()), 0);
    EXPECT_EQ(engine->LoadModuleFromFile(home_.Path() / "missing.vlm", broken.Put()), 0);
    EXPECT_EQ(engine->CompileModule("Sub Main\nx = (\nEnd Sub", broken.Put()), 0);
    ASSERT_EQ(site_.failures.size(), 1u);
    EXPECT_NE(site_.failures[0].find("Line 2: "), std::string::npos) << site_.failures[0];
    ComPtr<IVBAScript> compiled;
    ASSERT_NE(
        engine->CompileModule(
            "Sub Main\n    '! Converted from a host sequence\nSession.Send \"x\"\nEnd Sub\n", compiled.Put()),
        0);
    ASSERT_NE(compiled->RunMacro("Main", 0, nullptr), 0);
    EXPECT_EQ(site_.session->calls, std::vector<std::string>{"Send x"});
    EXPECT_NE(engine->LoadModule(1, nullptr, nullptr), 0);
    engine->Attach(nullptr);
}

/// A keyboard map's embedded macro text.
class TestStorage final : public ComObject<IScriptStorage> {
public:
    std::string text;
    int GetText(int, int, std::string* out) override {
        *out = text;
        return 1;
    }
    int SetText(int, int, const char* t) override {
        text = t;
        return 1;
    }
};

TEST_F(ScriptEngineModuleTest, AMacroEngineOverStoredTextRunsInTheSession) {
    auto engine = NewEngine(&site_);
    auto session_script = engine.As<IVBAScript>();
    auto storage = MakeComObject<TestStorage>();
    storage->text = "Sub PCKey_F1\n    Session.SendKey \"PF1\"\nEnd Sub\n";
    auto macros = CreateInstance<IVBAScript>(CLSID_MacroEngine);
    ASSERT_TRUE(macros);
    ASSERT_NE(macros->AttachScriptStorage(session_script.Get(), storage.Get(), 7), 0);
    ASSERT_NE(macros->RunMacro("PCKey_F1", 0, nullptr), 0);
    EXPECT_EQ(site_.session->calls, std::vector<std::string>{"SendKey PF1"});
    ASSERT_NE(macros->AddMacro("PCKey_F2", "", nullptr), 0);
    EXPECT_NE(storage->text.find("Sub PCKey_F2\nEnd Sub\n"), std::string::npos);
    engine->Attach(nullptr);
}

TEST_F(ScriptEngineModuleTest, MacroStorageKeepsOtherMacrosAndReplacesOnesOfTheSameName) {
    ASSERT_EQ(RegisterBuiltModule("config"), S_OK);
    std::ofstream(site_.file, std::ios::binary)
        << "[Session Settings]\r\nPersonality=Brantix\r\n[Session Macros]\r\nLines=4\r\n"
           "Line1=\"Sub Keep\"\r\nLine2=\"End Sub\"\r\nLine3=\"Sub Session_Connect\"\r\nLine4=\"End "
           "Sub\"\r\n";
    {
        auto config = CreateInstance<IConfigReadWrite>(CLSID_ConfigReadWrite);
        ASSERT_TRUE(config);
        config->Open(site_.file.string().c_str(), true, nullptr, nullptr);
        auto storage = CreateInstance<IMacroStorage>(CLSID_MacroStorage);
        ASSERT_TRUE(storage);
        EXPECT_EQ(
            storage->StoreMacros(config.Get(), "Sub Session_Connect\n    Session.Send \"new\"\nEnd Sub\n"),
            S_OK);
        EXPECT_EQ(config->Flush(), 1);
    }
    auto engine = NewEngine(&site_);
    auto script = engine.As<IVBAScript>();
    std::vector<std::string> names;
    script->ListMacros(&names);
    EXPECT_EQ(names, (std::vector<std::string>{"Keep", "Session_Connect"}));
    ASSERT_NE(script->RunMacro("Session_Connect", 0, nullptr), 0);
    EXPECT_EQ(site_.session->calls, std::vector<std::string>{"Send new"});
    EXPECT_EQ(IniFile::Load(site_.file).Get("Session Settings", "Personality"), "Brantix");
    engine->Attach(nullptr);
}

TEST_F(ScriptEngineModuleTest, MacroStorageRefusesADamagedLineCountAndLeavesTheFileAlone) {
    ASSERT_EQ(RegisterBuiltModule("config"), S_OK);
    for (const char* count : {"2147483647", "1000001", "-3"}) {
        SCOPED_TRACE(count);
        const std::string before = std::string("[Session Macros]\r\nLines=") + count +
                                   "\r\nLine1=\"Sub Keep\"\r\nLine2=\"End Sub\"\r\n";
        std::ofstream(site_.file, std::ios::binary | std::ios::trunc) << before;
        {
            auto config = CreateInstance<IConfigReadWrite>(CLSID_ConfigReadWrite);
            ASSERT_TRUE(config);
            config->Open(site_.file.string().c_str(), true, nullptr, nullptr);
            auto storage = CreateInstance<IMacroStorage>(CLSID_MacroStorage);
            ASSERT_TRUE(storage);
            EXPECT_EQ(storage->StoreMacros(config.Get(), "Sub New\nEnd Sub\n"), CMacroStorage::kBadLineCount);
            config->Flush();
        }
        // The macros stay as they were (the writer adds only its version stamp).
        std::ifstream in(site_.file, std::ios::binary);
        const std::string after(std::istreambuf_iterator<char>(in), {});
        EXPECT_EQ(after.substr(0, before.size()), before);
        EXPECT_EQ(after.find("New"), std::string::npos) << after;
    }
}

TEST_F(ScriptEngineModuleTest, UpgradedSessionFileRunsItsConvertedStartupScript) {
    ASSERT_EQ(RegisterBuiltModule("config"), S_OK);
    const fs::path macros = Host().GetFolder(HostFolder::UserMacros);
    fs::create_directories(macros);
    std::ofstream(macros / "Login.vsl", std::ios::binary) << "send \"logon\"\r\nwait 2\r\n";
    const fs::path old = home_.Path() / "old.vlw";
    std::ofstream(old, std::ios::binary) << "[Comm]\r\nCommMethod=Aldreth.dll\r\n"
                                            "[Script]\r\nScriptStartupFile=C:\\VLWIN\\SCRIPTS\\LOGIN.VSL\r\n"
                                            "[Dec]\r\nOperLevel=2004\r\n";
    {
        auto config = CreateInstance<IConfigReadWrite>(CLSID_ConfigReadWrite);
        ASSERT_TRUE(config);
        config->Open(old.string().c_str(), false, "Personality\\Brantix", "Session Settings");
    }
    site_.file = old;
    auto engine = NewEngine(&site_);
    auto script = engine.As<IVBAScript>();
    std::string description;
    ASSERT_NE(script->FindMacro("Session_Connect", nullptr, nullptr, &description), 0)
        << files::ReadFile(old).value_or("");
    EXPECT_EQ(description.rfind("Converted from VSL file: ", 0), 0u) << description;
    ASSERT_NE(script->RunMacro("Session_Connect", 0, nullptr), 0);
    EXPECT_TRUE(site_.failures.empty()) << site_.failures[0];
    EXPECT_EQ(site_.session->calls, std::vector<std::string>{"Send logon"});
    std::string text;
    script->GetMacroText("Session_Connect", &text);
    EXPECT_NE(text.find("'VSL: wait 2"), std::string::npos) << text;
    engine->Attach(nullptr);
}

}  // namespace
}  // namespace keswin::testing
