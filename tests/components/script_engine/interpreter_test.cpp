// The macro language on its own: real macro text that the suite writes, the language's rules,
// errors with their lines, stopping and the masked prompt.

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

#include "components/script_converter/vsl_converter.h"
#include "components/script_engine/interpreter/interpreter.h"
#include "components/script_engine/interpreter/macro_text.h"
#include "components/script_engine/interpreter/parser.h"
#include "fake_automation.h"
#include "platform/message_loop.h"
#include "platform/text.h"
#include "utility/pumping_wait.h"

namespace keswin::script {
namespace {

using keswin::testing::FakeAutomationObject;

/// A host with a fake Session and Transfer, printed lines collected, prompts answered from a list.
class TestHost : public ScriptHost {
public:
    ComPtr<FakeAutomationObject> session = MakeComObject<FakeAutomationObject>();
    ComPtr<FakeAutomationObject> transfer = MakeComObject<FakeAutomationObject>();
    std::vector<std::string> printed;
    std::vector<std::pair<std::string, bool>> questions;
    std::optional<std::string> answer;
    std::atomic<bool> abort{false};
    int yields = 0;

    ComPtr<IDispatch> Root(std::string_view name) override {
        if (text::EqualsNoCase(name, "Session")) return session;
        if (text::EqualsNoCase(name, "Transfer")) return transfer;
        return nullptr;
    }
    void Print(std::string_view line) override { printed.emplace_back(line); }
    std::optional<std::string> Prompt(std::string_view question, bool masked) override {
        questions.emplace_back(question, masked);
        return answer;
    }
    bool Wait(std::chrono::milliseconds duration, std::stop_token stop) override {
        return PumpingWait({}, duration, stop) != kWaitCancelled && !stop.stop_requested();
    }
    void Yield() override {
        ++yields;
        if (MessageLoop* loop = MessageLoop::Current()) loop->ProcessPending();
    }
    bool AbortRequested() override { return abort; }
    std::optional<int> TakeAutomationError() override { return TakeDispatchError(); }
};

/// Parses and runs `sub` of `source`; the error, if any.
std::optional<ScriptError> RunText(std::string_view source, TestHost& host, std::string_view sub = "Main",
                                   std::vector<Variant>* arguments = nullptr, RunLimits limits = {}) {
    auto parsed = Parser::Parse(source);
    if (auto* error = std::get_if<ScriptError>(&parsed)) return *error;
    std::vector<Variant> none;
    Interpreter interpreter(std::get<Program>(parsed), host, limits);
    return interpreter.Run(sub, arguments ? *arguments : none);
}

TEST(MacroText, FtpRecordedLogOnReplaysThroughTheTransferObject) {
    // The lines exactly as the FTP client records them, CR LF included.
    const std::string recorded =
        "    Transfer.FTPHostName = \"ftp.example.com 2121\"\r\n"
        "    Transfer.FTPUserName = \"anna\"\r\n"
        "    Transfer.FTPUserPassword = \"\"\r\n"
        "    Transfer.Command \"Cd /pub\"\r\n"
        "    Transfer.Command \"Get a b\"\r\n"
        "    Transfer.Command \"Put 'c:\\x.txt'\"\r\n"
        "    Transfer.Command \"quit\"\r\n";
    TestHost host;
    ASSERT_FALSE(RunText("Sub Main\n" + recorded + "End Sub\n", host));
    EXPECT_EQ(host.transfer->calls,
              (std::vector<std::string>{"FTPHostName= ftp.example.com 2121", "FTPUserName= anna",
                                        "FTPUserPassword= ", "Command Cd /pub", "Command Get a b",
                                        "Command Put 'c:\\x.txt'", "Command quit"}));
}

TEST(MacroText, KermitCommandLinesAndScreenReads) {
    TestHost host;
    ASSERT_FALSE(
        RunText("Sub Main\nTransfer.Command \"send report.txt\"\r\n"
                "If Session.ScreenText(1, 1, 1, 5) = \"READY\" Then Print \"ready\"\r\nEnd Sub",
                host));
    EXPECT_EQ(host.transfer->calls, std::vector<std::string>{"Command send report.txt"});
    EXPECT_EQ(host.printed, std::vector<std::string>{"ready"});
}

TEST(MacroText, UpgradedStartupScriptConvertsAndRuns) {
    // The text that the session-file upgrade builds from an old start-up script.
    const std::string built =
        "::'VSLFILE=/home/u/macros/Login.vsl\n"
        "::Sub Session_Connect\n"
        "::'! Converted from VSL file: /home/u/macros/Login.vsl\n"
        "send \"logon applid(tso)<ENTER>\"\n"
        "wait 2\n"
        "\n::End Sub\n";
    const std::string converted = ConvertVslText(built);
    EXPECT_NE(converted.find("    'VSL: wait 2"), std::string::npos) << converted;
    const MacroText index(converted);
    ASSERT_TRUE(index.Find("session_connect"));
    EXPECT_EQ(index.Find("Session_Connect")->description,
              "Converted from VSL file: /home/u/macros/Login.vsl");
    TestHost host;
    ASSERT_FALSE(RunText(converted, host, "Session_Connect"));
    EXPECT_EQ(host.session->calls, (std::vector<std::string>{"Send logon applid(tso)", "SendKey ENTER"}));
}

TEST(MacroText, ConvertedKeyMacroCallsTheSessionMembers) {
    // A complex key record as the keyboard map conversion writes it.
    const std::string built =
        "\n\n::Sub PCKey_Left_Shift_F1\n"
        "::'! [user's key macro description goes here]\n"
        "::' This macro was generated from converting an obsolete VSL script.\n"
        "send \"<41H>\"\r\nsend \"<ESC>\"\r\nsend \"\"\"\"\r\n"
        "auxkeyboardmap(2, \"alt.kbo\")\r\nbuttonpalette(2, \"tools\")\r\n"
        "\n::End Sub\n"
        "\n\n::Sub PCKey_F2\n::'! d\n::' x\nsend \"a\"\r\ninvoke \"c:\\old\\Login.vsl\"\r\n\n::End Sub\n"
        "\n\n::Sub VSLFILE_Login\nsend \"from invoke\"\r\n\n::End Sub\n";
    const std::string converted = ConvertVslText(built);
    TestHost host;
    ASSERT_FALSE(RunText(converted, host, "PCKey_Left_Shift_F1"));
    EXPECT_EQ(host.session->calls,
              (std::vector<std::string>{"Send A", "Send \x1b", "Send \"", "LoadKeyboardMap alt.kbo",
                                        "LoadVelkorButtons tools"}));
    host.session->calls.clear();
    ASSERT_FALSE(RunText(converted, host, "PCKey_F2"));
    EXPECT_EQ(host.session->calls, (std::vector<std::string>{"Send a", "Send from invoke"}));
}

TEST(MacroText, SendTextsTypeTheirNotationAndPressTheKeysTheyName) {
    struct Case {
        const char* send;  ///< the text of the older `send` command
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"<41H>", {"Send A"}},
        {"<7eh>", {"Send ~"}},
        {"<0DH><1BH>", {"Send \r\x1b"}},
        {"a<ESC>b<cr>",
         {"Send a\x1b"
          "b\r"}},
        {"<BS><HT>", {"Send \b\t"}},
        {"<22H>q<22H>", {"Send \"q\""}},
        {"<PF3>", {"SendKey PF3"}},
        {"x<ENTER>y", {"Send x", "SendKey ENTER", "Send y"}},
        {"<KP.><F20>", {"SendKey KP.", "SendKey F20"}},
        {"user<TAB>pw<ENTER>", {"Send user", "SendKey TAB", "Send pw", "SendKey ENTER"}},
        {"a<b c>d<", {"Send a<b c>d<"}},
        // A tilde takes the next character as it stands; an unclosed bracket is a character.
        {"~<ENTER>~~", {"Send <ENTER>~"}},
        {"a < b", {"Send a < b"}},
        {"<>", {"Send <>"}},
        {"", {"Send "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.send);
        const std::string converted =
            ConvertVslText(std::string("::Sub Main\nsend \"") + c.send + "\"\r\n::End Sub\n");
        TestHost host;
        ASSERT_FALSE(RunText(converted, host)) << converted;
        EXPECT_EQ(host.session->calls, c.calls) << converted;
    }
}

TEST(MacroText, CloseMacroCreatedByTheMacrosDialogClearsCancel) {
    MacroText module;
    ASSERT_TRUE(
        module.Add("Session_QueryClose(Cancel as Boolean, UnloadMode as Long)", "", "    Cancel = FALSE"));
    ASSERT_TRUE(module.Add("Session_Mouse_RightClick", "Converted from VSL file: /m/Click.vsl",
                           "    Session.SendKey \"Enter\""));
    TestHost host;
    std::vector<Variant> arguments{Variant(true), Variant(1)};
    ASSERT_FALSE(RunText(module.Text(), host, "Session_QueryClose", &arguments));
    EXPECT_FALSE(arguments[0].ToBool());
    ASSERT_FALSE(RunText(module.Text(), host, "Session_Mouse_RightClick"));
    EXPECT_EQ(host.session->calls, std::vector<std::string>{"SendKey Enter"});
}

TEST(MacroText, ScriptsNamedAfterFilesGetNamesTheLanguageCanRead) {
    // Translated script files are named after the file, which may hold blanks, dots or dashes.
    const std::string built =
        "::'VSLFILE=/m/my-logon v2.vsl\n::Sub VSLFILE_my-logon v2.vsl\n::'! Converted from VSL file: /m/x\n"
        "send \"a\"\n\n::End Sub\n::Sub S(a) ' keeps its parameters\n::End Sub\n";
    const std::string converted = ConvertVslText(built);
    EXPECT_NE(converted.find("Sub VSLFILE_my_logon_v2_vsl\n"), std::string::npos) << converted;
    EXPECT_NE(converted.find("Sub S(a) ' keeps"), std::string::npos) << converted;
    TestHost host;
    ASSERT_FALSE(RunText(converted, host, "VSLFILE_my-logon v2.vsl"));
    EXPECT_EQ(host.session->calls, std::vector<std::string>{"Send a"});
    EXPECT_TRUE(MacroText(converted).Find("vslfile_MY-LOGON V2.VSL"));
}

TEST(MacroText, HostSequenceBufferRunsAsMain) {
    TestHost host;
    ASSERT_FALSE(
        RunText("Sub Main\n    '! Converted from a host sequence\nSession.Send \"abc\"\nEnd Sub\n\n", host));
    EXPECT_EQ(host.session->calls, std::vector<std::string>{"Send abc"});
}

struct LanguageCase {
    const char* body;  ///< the lines of Sub Main
    const char* printed;
};

TEST(Language, Rules) {
    const LanguageCase cases[] = {
        {"pRiNt \"x\"", "x"},
        {"Print \"say \"\"hi\"\"\"", "say \"hi\""},
        {"a = 1 + 2 - 4: Print a", "-1"},
        {"Print \"a\" & 1 & True", "a1True"},
        {"Print \"ab\" + \"cd\"", "abcd"},
        {"Print Chr(65) & Len(\"hello\") & Mid(\"abcdef\", 2, 3) & Mid(\"abc\", 2)", "A5bcdbc"},
        {"Print InStr(\"aaab\", \"aab\") & InStr(3, \"abcabc\", \"a\") & InStr(\"abc\", \"z\")", "240"},
        {"Print (1 < 2) & (\"b\" > \"a\") & (2 <= 1) & (3 >= 3) & (1 <> 1) & (\"A\" = \"a\")",
         "TrueTrueFalseTrueFalseFalse"},
        {"Print Not True Or False And True", "False"},
        {"Print (6 And 3) & (4 Or 1) & Not 0", "25-1"},
        {"If 1 = 2 Then\nPrint \"no\"\nElse\nIf 2 = 2 Then Print \"else\"\nEnd If", "else"},
        {"If False Then Print \"a\" Else Print \"b\"", "b"},
        {"i = 0\nDo While i < 5\ni = i + 1\nLoop\nPrint i", "5"},
        {"x = 1\nTwice x\nPrint x", "2"},
        {"x = 1\nTwice (x) + 0\nPrint x", "1"},
        {"x = 1\nKeep x\nPrint x", "1"},
        {"Call Twice(y)\nPrint y", "0"},
        {"Early\nPrint \"after\"", "after"},
        {"Dim s As String, n\nSet o = Session\nPrint o.Connected & s & n", "True"},
        {"Print never_set & \"|\"", "|"},
        {"Print 65 - 65 & \"\" & -(-3)", "03"},
        {"Print 1 + \" 2 \"", "3"},
        {"n = 2147483647\nPrint n", "2147483647"},
    };
    const char* helpers =
        "\nSub Twice(v)\n  v = v + v\nEnd Sub\n"
        "Sub Keep(ByVal v)\n  v = 99\nEnd Sub\n"
        "Sub Early\n  Exit Sub\n  Print \"not reached\"\nEnd Sub\n";
    for (const auto& c : cases) {
        TestHost host;
        const auto error = RunText(std::string("Sub Main\n") + c.body + "\nEnd Sub" + helpers, host);
        ASSERT_FALSE(error) << c.body << ": " << error->Describe();
        const std::string all = host.printed.empty() ? "<nothing>" : host.printed.back();
        EXPECT_EQ(all, c.printed) << c.body;
    }
}

struct ErrorCase {
    const char* source;
    int line;
    unsigned id;
};

TEST(Language, ErrorsNameTheirLine) {
    const ErrorCase cases[] = {
        {"Sub Main\nPrint \"open\nEnd Sub", 2, IDS_SCRIPT_UNTERMINATED_STRING},
        {"Sub Main\nx = \nEnd Sub", 2, IDS_SCRIPT_EXPECTED},
        {"Sub Main\nIf 1 Then\nPrint 1\nEnd Sub", 2, IDS_SCRIPT_NO_END_IF},
        {"Sub Main\n\nDo While 1\nEnd Sub", 3, IDS_SCRIPT_NO_LOOP},
        {"Sub Main\nPrint 1\n", 1, IDS_SCRIPT_NO_END_SUB},
        {"Print 1\nSub Main\nEnd Sub", 1, IDS_SCRIPT_OUTSIDE_SUB},
        {"Sub Main\nEnd Sub\nSub main\nEnd Sub", 3, IDS_SCRIPT_DUPLICATE_SUB},
        {"Sub Main\n' fine\nNoSuchSub 1\nEnd Sub", 3, IDS_SCRIPT_NOT_DEFINED},
        {"Sub Main\nx = 1\nx = x - \"abc\"\nEnd Sub", 3, IDS_SCRIPT_TYPE_MISMATCH},
        {"Sub Main\nx = 2147483647 + 1\nEnd Sub", 2, IDS_SCRIPT_OVERFLOW},
        {"Sub Main\nx = 99999999999\nEnd Sub", 2, IDS_SCRIPT_OVERFLOW},
        {"Sub Main\nx.Send 1\nEnd Sub", 2, IDS_SCRIPT_OBJECT_REQUIRED},
        {"Sub Main\n\n  Session.Sned \"a\"\nEnd Sub", 3, IDS_SCRIPT_NO_MEMBER},
        {"Sub Main\nSession.ScreenText 1\nEnd Sub", 2, IDS_SCRIPT_ARGUMENT_COUNT},
        {"Sub Main\nSession.Collect\nEnd Sub", 2, IDS_SCRIPT_AUTOMATION_ERROR},
        {"Sub Main\nx = Chr(256)\nEnd Sub", 2, IDS_SCRIPT_INVALID_ARGUMENT},
        {"Sub Main\nx = Mid(\"a\", 0)\nEnd Sub", 2, IDS_SCRIPT_INVALID_ARGUMENT},
        {"Sub Main\nRecurse\nEnd Sub\nSub Recurse\nRecurse\nEnd Sub", 5, IDS_SCRIPT_TOO_DEEP},
        {"Sub Main\nTwo 1\nEnd Sub\nSub Two(a, b)\nEnd Sub", 2, IDS_SCRIPT_ARGUMENT_COUNT},
        {"Sub Main\nIf \"maybe\" Then Print 1\nEnd Sub", 2, IDS_SCRIPT_TYPE_MISMATCH},
        {"Sub Main\nx = 1 $ 2\nEnd Sub", 2, IDS_SCRIPT_SYNTAX},
    };
    for (const auto& c : cases) {
        TestHost host;
        const auto error = RunText(c.source, host);
        ASSERT_TRUE(error) << c.source;
        EXPECT_EQ(error->line, c.line) << c.source << ": " << error->Describe();
        EXPECT_EQ(error->id, c.id) << c.source << ": " << error->Describe();
    }
    TestHost host;
    const auto error = RunText("Sub Main\nx = 1\nx = x - \"abc\"\nEnd Sub", host);
    EXPECT_EQ(error->Describe(), "Line 3: Type mismatch");
    EXPECT_EQ(RunText("Sub Main\nEnd Sub", host, "Other")->id, IDS_SCRIPT_NO_MACRO);
}

TEST(Language, DeepNestingIsRefusedNotOverflowed) {
    TestHost host;
    const std::string deep =
        "Sub Main\nx = " + std::string(5000, '(') + "1" + std::string(5000, ')') + "\nEnd Sub";
    const auto error = RunText(deep, host);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->id, IDS_SCRIPT_TOO_DEEP);
    const auto strings = RunText("Sub Main\ns = \"ab\"\nDo While True\ns = s & s\nLoop\nEnd Sub", host);
    ASSERT_TRUE(strings);
    EXPECT_EQ(strings->id, IDS_SCRIPT_STRING_TOO_LONG);
}

TEST(Running, EndlessLoopStopsFromAnotherThread) {
    auto parsed = Parser::Parse("Sub Main\nDo While True\nLoop\nEnd Sub");
    TestHost host;
    Interpreter interpreter(std::get<Program>(parsed), host);
    std::jthread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        interpreter.RequestStop();
    });
    std::vector<Variant> none;
    const auto error = interpreter.Run("Main", none);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->id, IDS_SCRIPT_STOPPED);
    EXPECT_EQ(error->line, 2);
}

TEST(Running, EndlessLoopKeepsTheMessageLoopWorkingAndEndsOnAbort) {
    // A timer on the running thread's loop aborts the macro: the loop must be pumped meanwhile.
    MessageLoop loop;
    TestHost host;
    struct Aborter : MessageTarget {
        TestHost* host;
        int ticks = 0;
        std::intptr_t HandleMessage(Message& m) override {
            if (m.id == WM_TIMER && ++ticks == 3) host->abort = true;
            return 0;
        }
    } aborter;
    aborter.host = &host;
    ASSERT_TRUE(SetTimer(aborter.Id(), 1, std::chrono::milliseconds(10)));
    const auto error = RunText("Sub Main\nx = 0\nDo While x = 0\nLoop\nEnd Sub", host);
    KillTimer(aborter.Id(), 1);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->id, IDS_SCRIPT_STOPPED);
    EXPECT_EQ(aborter.ticks, 3);
    EXPECT_GT(host.yields, 0);
}

TEST(Running, SleepAndDoEventsLetMessagesThrough) {
    MessageLoop loop;
    TestHost host;
    struct Counter : MessageTarget {
        int seen = 0;
        std::intptr_t HandleMessage(Message&) override { return ++seen; }
    } counter;
    PostMessage(counter.Id(), Message{WM_USER, 0, 0, nullptr});
    ASSERT_FALSE(RunText("Sub Main\nDoEvents\nEnd Sub", host));
    EXPECT_EQ(counter.seen, 1);
    PostMessage(counter.Id(), Message{WM_USER, 0, 0, nullptr});
    ASSERT_FALSE(RunText("Sub Main\nSleep 30\nEnd Sub", host));
    EXPECT_EQ(counter.seen, 2);
    EXPECT_EQ(RunText("Sub Main\nSleep -1\nEnd Sub", host)->id, IDS_SCRIPT_INVALID_ARGUMENT);
}

TEST(Running, MaskedPromptAsksMaskedAndACancelEndsTheMacro) {
    TestHost host;
    host.answer = "secret";
    ASSERT_FALSE(RunText("Sub Main\nSession.Send PasswordBox(\"Password:\")\nEnd Sub", host));
    EXPECT_EQ(host.questions, (std::vector<std::pair<std::string, bool>>{{"Password:", true}}));
    EXPECT_EQ(host.session->calls, std::vector<std::string>{"Send secret"});
    host.answer.reset();
    host.session->calls.clear();
    const auto error =
        RunText("Sub Main\nSession.Send PasswordBox(\"Password:\")\nSession.Send \"x\"\nEnd Sub", host);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->id, IDS_SCRIPT_PROMPT_CANCELLED);
    EXPECT_TRUE(host.session->calls.empty());
}

TEST(Running, StepLimitEndsARunForTheFuzzer) {
    TestHost host;
    RunLimits limits;
    limits.max_steps = 1000;
    const auto error = RunText("Sub Main\nDo While 1\nLoop\nEnd Sub", host, "Main", nullptr, limits);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->id, IDS_SCRIPT_STEP_LIMIT);
}

TEST(MacroTextIndex, ListsDescribesCopiesAndReplaces) {
    MacroText text(
        "' module comment\n"
        "Sub One\n    '! first\n    '! second\n    Print 1\nEnd Sub\n"
        "::Sub Two(a)\n::End Sub\n"
        "Sub Three 'trailing\n  Print 3\n  End   Sub\n");
    ASSERT_EQ(text.Entries().size(), 3u);
    EXPECT_EQ(text.Entries()[0].name, "One");
    EXPECT_EQ(text.Entries()[0].description, "first");
    EXPECT_EQ(text.Entries()[1].name, "Two");
    EXPECT_EQ(text.Entries()[2].name, "Three");
    EXPECT_EQ(*text.SubText("two"), "::Sub Two(a)\n::End Sub\n");
    EXPECT_FALSE(text.Add("one", "", ""));
    ASSERT_TRUE(text.Replace("One", "    Print 11\n"));
    EXPECT_EQ(*text.SubText("One"), "Sub One\n    Print 11\nEnd Sub\n");
    ASSERT_TRUE(text.Replace("Three", "Sub Three\n  Print 33\nEnd Sub"));
    EXPECT_EQ(*text.SubText("Three"), "Sub Three\n  Print 33\nEnd Sub\n");
    text.Merge("Sub Two(a)\n  Print 2\nEnd Sub\nSub Four\nEnd Sub\n");
    EXPECT_EQ(*text.SubText("Two"), "Sub Two(a)\n  Print 2\nEnd Sub\n");
    ASSERT_EQ(text.Entries().size(), 4u);
    EXPECT_EQ(text.Entries()[3].name, "Four");
    EXPECT_EQ(text.Text().rfind("' module comment\n", 0), 0u);
    EXPECT_TRUE(std::holds_alternative<Program>(Parser::Parse(text.Text()))) << text.Text();
}

}  // namespace
}  // namespace keswin::script
