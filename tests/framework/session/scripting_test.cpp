// The session's scripting host against a live test session: macros run through the real script
// engine, host data through the real hose, and the waits and the lock step see it first.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <fstream>
#include <thread>

#include "framework/session/emulator_automation.h"
#include "framework/session/event_subscription.h"
#include "framework/session/script_collect_wait.h"
#include "framework/session/script_event_wait.h"
#include "framework/session/script_keypress_wait.h"
#include "framework/session/script_pattern.h"
#include "framework/session/script_string_wait.h"
#include "framework/session/session_automation.h"
#include "framework/session/session_scripting.h"
#include "framework/session/ui/existing_macros_dialog.h"
#include "framework/session/ui/macros_dialog.h"
#include "interfaces/macro_recorder.h"
#include "interfaces/script_converter.h"
#include "interfaces/script_engine.h"
#include "platform/com_creation.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "session_fixture.h"
#include "utility/dispatch_helpers.h"
#include "utility/pumping_wait.h"

namespace keswin::testing {
namespace {

using session::CSessionScripting;

// Fixture for tests that need a session able to run macros. A test first plans with Later what is
// to happen while the macro runs, then calls Run, which comes back when the macro has ended, and
// last reads what the macro left in the caption or what the document received.
class ScriptingTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        // The engine is registered before a test opens a session. If the module is not found the
        // assertion ends SetUp, and googletest then skips the test body.
        const auto engine = files::FindNoCase(KESWIN_SERVICE_MODULE_DIR, "ScriptEngine.so");
        ASSERT_TRUE(engine) << "the script engine module is not built";
        const std::string key = InProcServerKey(CLSID_SessionScriptEngine);
        Registry::CreateKey(RegistryRoot::ClassesRoot, key);
        Registry::SetValue(RegistryRoot::ClassesRoot, key, "", RegistryValue::String(engine->string()));
    }
    /// Registers the script engine's module as the converter of compatible scripts too.
    static void RegisterScriptConverter() {
        // Converter and engine live in one module, so the same path is written under a second
        // class id. A failed assertion returns from this helper only, not from the test that
        // called it.
        const auto engine = files::FindNoCase(KESWIN_SERVICE_MODULE_DIR, "ScriptEngine.so");
        ASSERT_TRUE(engine);
        const std::string key = InProcServerKey(CLSID_ScriptConverter);
        Registry::CreateKey(RegistryRoot::ClassesRoot, key);
        Registry::SetValue(RegistryRoot::ClassesRoot, key, "", RegistryValue::String(engine->string()));
    }
    // Gives null both when no session could be made and when it did not connect in time, so
    // callers assert the pointer before they use it.
    TestDocument* Connected() {
        TestDocument* document = NewSession();
        if (!document || !WaitFor([&] { return document->IsConnectedForOLEAutomation(); })) return nullptr;
        return document;
    }
    bool Push(const std::string& bytes) {
        // The function is copied under the lock and called after it is released. Called under the
        // lock, it would deadlock as soon as the receiving side took the same mutex.
        std::function<bool(const std::vector<std::uint8_t>&)> push;
        {
            std::lock_guard lock(control_->mutex);
            push = control_->push_host_data;
        }
        // An empty function, as when no connection has set one, gives false instead of throwing
        // std::bad_function_call.
        return push && push(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    }
    /// Runs Main of `text` in the document's session; the failure text, or "" when it ran.
    std::string Run(TestDocument* document, const std::string& text) {
        // The call blocks for as long as the macro runs, yet timers fire during it; the tests rely
        // on both. Each call writes the same file name, so a second Run in a test uses a fresh
        // text under the old name.
        const auto path = WriteSessionFile("macro.vlm", text);
        std::string error;
        return document->GetScripting()->RunMacroFile(path, "Main", &error) ? std::string() : error;
    }
    /// The frame's caption, which the macros under test use to report.
    static std::string Caption(TestDocument* document) {
        // Reads the property by name through the automation object, the way a script would, and
        // not from the frame itself.
        Variant caption;
        std::vector<Variant> none;
        auto session = document->GetAutomationObject();
        DispId id = 0;
        session->GetIDOfName("Caption", &id);
        session->Invoke(id, DispatchKind::PropertyGet, none, &caption);
        return caption.ToString();
    }
    // The function runs from the Qt event loop, so it fires only while something handles events,
    // such as a waiting macro or WaitFor. Lambdas that capture locals by reference must have fired
    // before the test returns.
    static void Later(int ms, std::function<void()> function) {
        QTimer::singleShot(ms, [function = std::move(function)] { function(); });
    }
};

TEST(ScriptPatternTest, FindsTheStringWhereverItStarts) {
    struct Case {
        const char* pattern;
        const char* input;
        bool exact;
        int matched_at;  // index of the byte that completes the match, -1 for none
    };
    // In "aaab" the third a must not throw away the whole partial match: two a's still stand, and
    // the b at index 3 completes "aab". A matcher that started again from nothing would miss it.
    // The two READY rows differ only in the exact flag, which makes case count.
    const Case cases[] = {
        {"aab", "aaab", true, 3},      {"abab", "ababab", true, 3}, {"READY", "xready", false, 5},
        {"READY", "xready", true, -1}, {"ab", "a b", true, -1},     {"a", "xxa", true, 2},
    };
    for (const auto& c : cases) {
        // A new pattern for each case, so that no half-finished match carries over into the next
        // input.
        session::ScriptPattern pattern(1, c.pattern, c.exact);
        int at = -1;
        // Stops at the first byte that completes a match, so a later match in the same input
        // cannot change the index.
        for (int i = 0; c.input[i] && at < 0; ++i) {
            if (pattern.Feed(static_cast<std::uint8_t>(c.input[i]))) at = i;
        }
        EXPECT_EQ(at, c.matched_at) << c.pattern << " in " << c.input;
    }
}

/// Emulator operations that note the texts they are given to send.
class SendNotingOps final : public session::CEmulatorAutomationOps {
public:
    // Keeps the text in call order and sends nothing, so the test can compare exactly what the
    // automation layer handed down.
    void SendString(const std::string& text) override { sent.push_back(text); }
    std::vector<std::string> sent;
};

// A test document whose automation operations are the noting ones. They are a member of the
// document, so the pointer it gives out is good for as long as the document lives.
class SendNotingDocument final : public TestDocument {
public:
    using TestDocument::TestDocument;
    session::CEmulatorAutomationOps* AutomationOps() override { return &ops; }
    SendNotingOps ops;
};

TEST_F(ScriptingTest, SendLiteralHandsOnItsTextAsSendDoes) {
    SendNotingDocument document(TestPersonalityRecord());
    static const session::SessionMembers members(session::EmulatorAutomationRows());
    auto object = MakeComObject<session::CSessionAutomation>(
        std::make_shared<session::ScriptDocumentLink>(&document, nullptr), members);
    // Mixes plain characters with what looks like key notation. If either member had translated
    // any of it, the noted text would no longer equal this one.
    const std::string text = "a<41H>~<CR>";
    for (const char* name : {"Send", "SendLiteral"}) {
        DispId id = 0;
        ASSERT_EQ(object->GetIDOfName(name, &id), S_OK);
        std::vector<Variant> argument{Variant(text)};
        Variant result;
        ASSERT_EQ(object->Invoke(id, DispatchKind::Method, argument, &result), S_OK) << name;
    }
    // The session's own sending decides what the notation means; neither member changes the text.
    EXPECT_EQ(document.ops.sent, (std::vector<std::string>{text, text}));
}

TEST(KeypressWaitTest, KeyActionsEndTheWaitByTypeAndCount) {
    using Action = session::WaitKeyAction;
    struct Case {
        int type, code, max_count;
        std::vector<Action> actions;
        int ends_at;  // index of the action that ends the wait, -1 for none
        int value;
    };
    // With a count of 2, 'a' counts one, the action whose first field is 0 counts none, and 'b'
    // makes two, so the wait ends at index 2. With a count of 3, one action whose last field is 3
    // is enough. With type 5 only the action whose code is 66 ends the wait, so a lone 65 leaves
    // it waiting and gives -1.
    const Case cases[] = {
        // The wait as it comes: any key action ends it, a Shift key alone does not.
        {7, 0, 0, {{0, 114, 0, 0}, {'a', 65, 0, 0}}, 1, 'a'},
        {7, 0, 2, {{'a', 65, 0, 0}, {0, 120, 0, 0}, {'b', 66, 0, 0}}, 2, 'b'},
        {7, 0, 3, {{'x', 88, 0, 3}}, 0, 'x'},  // a repeated key counts each time
        {5, 66, 0, {{'a', 65, 0, 0}, {'b', 66, 0, 0}}, 1, 'b'},
        {5, 66, 0, {{'a', 65, 0, 0}}, -1, 0},
    };
    for (const auto& c : cases) {
        // The link has no document, so no session feeds this wait; the loop below hands it the key
        // actions itself.
        auto wait = MakeComObject<session::CKeypressWait>(
            std::make_shared<session::ScriptDocumentLink>(nullptr, nullptr));
        // Type and code are set through the automation interface, as a macro would set them, and
        // before the wait starts.
        for (const auto& [name, value] : {std::pair{"KeyType", c.type}, std::pair{"KeyCode", c.code}}) {
            DispId id = 0;
            ASSERT_EQ(wait->GetIDOfName(name, &id), S_OK);
            std::vector<Variant> argument{Variant(static_cast<std::int32_t>(value))};
            ASSERT_EQ(wait->Invoke(id, DispatchKind::PropertyPut, argument, nullptr), S_OK);
        }
        wait->SetMaxCount(c.max_count);
        // StartWait only arms the wait and returns 0; it does not block, which lets the test feed
        // keys from the same thread.
        ASSERT_EQ(wait->StartWait(std::make_shared<Event>(Event::Reset::Manual), 0, 0), 0);
        int ended = -1;
        for (std::size_t i = 0; i < c.actions.size() && ended < 0; ++i) {
            // The state is checked after each action, so the index noted is that of the very
            // action that ended the wait. Later actions are not fed.
            wait->OnKey(nullptr, &c.actions[i]);
            if (!wait->IsWaiting()) ended = static_cast<int>(i);
        }
        EXPECT_EQ(ended, c.ends_at) << "type " << c.type << ", count " << c.max_count;
        // Result and value are read only when the wait has ended; the row that expects -1 has
        // neither.
        if (ended >= 0) {
            EXPECT_EQ(wait->GetResult(), 1);
            DispId id = 0;
            wait->GetIDOfName("Value", &id);
            Variant value;
            std::vector<Variant> none;
            wait->Invoke(id, DispatchKind::PropertyGet, none, &value);
            EXPECT_EQ(value.ToInt(), c.value);
        }
        // Ends the wait of the row that no key satisfied, before the object goes out of scope. For
        // the other rows the wait is already over when this is called.
        wait->Abort(0);
    }
}

TEST_F(ScriptingTest, AStringWaitEndsInsideABufferAndTheLockStepHoldsTheRest) {
    TestDocument* document = Connected();
    ASSERT_NE(document, nullptr);
    // All eight bytes come in one push, so the match ends in the middle of a buffer. The delay
    // gives the macro time to reach its Start.
    Later(100, [&] { Push("xxaaabyy"); });
    // The wait reports its pattern's id; with the lock on, the bytes behind the match stay in
    // the hose until Reset, and none is lost.
    EXPECT_EQ(Run(document,
                  "Sub Main\n"
                  "    Set lock = Session.LockStep\n"
                  "    lock.Start\n"
                  "    Set w = Session.StringWait\n"
                  "    w.MatchString \"zz\"\n"
                  "    w.MatchString \"AAB\"\n"
                  "    r = w.Start\n"
                  "    Sleep 300\n"
                  "    Session.Caption = \"r=\" & r\n"
                  "End Sub\n"),
              "");
    // The result is 2 because "AAB" was the second pattern added. It also matched lower-case data,
    // so MatchString ignores case unless told otherwise.
    EXPECT_EQ(Caption(document), "r=2");
    // Must be read before events are handled again. The match ends at the sixth byte, and the
    // macro slept 300 ms after it without the last two bytes getting through.
    EXPECT_EQ(document->received, "xxaaab");
    // The macro never calls Reset, so it is the macro's end that lets go of the lock, and the held
    // "yy" follows.
    ASSERT_TRUE(WaitFor([&] { return document->received == "xxaaabyy"; }));
}

TEST_F(ScriptingTest, ACollectWaitThatEndsByItsCountKeepsWhatItConsumedFromTheScreen) {
    TestDocument* document = Connected();
    ASSERT_NE(document, nullptr);
    // Six bytes in one push against a limit of three, so the wait has to split the buffer and not
    // just take it whole.
    Later(100, [&] { Push("abcdef"); });
    EXPECT_EQ(Run(document,
                  "Sub Main\n"
                  "    Set c = Session.Collect\n"
                  "    c.Consume = True\n"
                  "    c.MaxCharacterCount = 3\n"
                  "    r = c.Start\n"
                  "    Session.Caption = r & \":\" & c.CollectedString & \":\" & c.CollectedCharacters\n"
                  "End Sub\n"),
              "");
    // The caption joins three answers: -2 as the result of a wait ended by its count, the text
    // collected, and the number of characters in it.
    EXPECT_EQ(Caption(document), "-2:abc:3");
    // The three bytes went to the macro only; the rest of the buffer reached the terminal.
    ASSERT_TRUE(WaitFor([&] { return document->received == "def"; }));
}

TEST_F(ScriptingTest, AnEventWaitEndsAtTheNextEventOrItsTimeOutWhileMessagesFlow) {
    TestDocument* document = Connected();
    ASSERT_NE(document, nullptr);
    int ticks = 0;
    // Counts how often the event loop gets a turn while Run blocks this thread.
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(20);
    // The first wait has no time-out of its own in the macro, so this event is what ends it. The 7
    // comes back to the macro as the wait's Value.
    Later(200, [&] { document->GetScripting()->OnEvent(session::kScriptEventHostWrite, 7); });
    EXPECT_EQ(Run(document,
                  "Sub Main\n"
                  "    Set w = Session.EventWait\n"
                  "    w.EventType = 1\n"
                  "    a = w.Start\n"
                  "    v = w.Value\n"
                  "    w.EventType = 1\n"
                  "    w.TimeoutMS = 150\n"
                  "    b = w.Start\n"
                  "    Session.Caption = a & \",\" & v & \",\" & b & \",\" & w.TimeoutMS\n"
                  "End Sub\n"),
              "");
    // The first wait gives 1 for its event and 7 as value. No second event follows, so the next
    // wait gives -1 when its 150 ms are up, and the time-out still reads 150 afterwards.
    EXPECT_EQ(Caption(document), "1,7,-1,150");
    // The program went on handling its timers while the macro waited.
    EXPECT_GT(ticks, 5);
}

TEST_F(ScriptingTest, AnEndlessLoopStopsWhenTheMacroIsAbortedAndClosingDuringAWaitIsSafe) {
    TestDocument* document = Connected();
    ASSERT_NE(document, nullptr);
    // The timer can fire only if the engine lets events through while the loop runs; without that
    // the test would hang in Run.
    Later(150, [&] { document->AbortScripting(false); });
    const std::string stopped =
        Run(document, "Sub Main\n    Do While True\n        n = n + 1\n    Loop\nEnd Sub\n");
    // A stopped macro counts as failed, so Run gives back a text and not the empty string of
    // success.
    EXPECT_NE(stopped, "");

    // The session closes while its macro waits with no time-out; the macro ends, and the wait
    // it still holds afterwards finds no session and returns at once.
    ComPtr<IDispatch> kept = document->GetScripting()->StringWait();
    // The answer must be ready before the close, because a session that is still connected asks
    // for confirmation.
    host_.answers = {mb::IdYes};
    Later(150, [&] { FrameOf(document)->close(); });
    // The result is left unchecked: what matters is that the call returns although "never" does
    // not arrive.
    Run(document,
        "Sub Main\n    Set w = Session.StringWait\n    w.MatchString \"never\"\n    w.Start\nEnd Sub\n");
    // The document is gone once this holds, so nothing below may use the pointer. Only the wait
    // object in kept is still used.
    ASSERT_TRUE(WaitFor([&] { return OpenDocuments() == 0; }));
    DispId start = 0, match = 0;
    ASSERT_EQ(kept->GetIDOfName("Start", &start), S_OK);
    ASSERT_EQ(kept->GetIDOfName("MatchString", &match), S_OK);
    std::vector<Variant> text{Variant("never")};
    Variant result;
    // Gives the wait something to match, so that the Start below has a real reason to wait and
    // returns only because the session has gone.
    kept->Invoke(match, DispatchKind::Method, text, &result);
    std::vector<Variant> none;
    EXPECT_EQ(kept->Invoke(start, DispatchKind::Method, none, &result), S_OK);
    EXPECT_EQ(result.ToInt(), 0);
}

TEST_F(ScriptingTest, AStoppedMacroSignalsTheSessionsAbortHandleAndTheNextRunClearsIt) {
    // What a macro drives (a transfer of the session) waits on the handle of the session's events:
    // a stop must reach it while the macro is still in its loop, and a new run must start clear.
    TestDocument* document = Connected();
    ASSERT_NE(document, nullptr);
    // Fetched once and held as a shared pointer, so the same event object is looked at during the
    // stop and after the later run.
    const std::shared_ptr<Event> handle = GetAbortHandle(document->GetEventManager());
    // Read inside the timer, while Run is still on the stack. A look after Run returned could not
    // tell whether the signal came during the loop or only at the macro's end.
    bool set_at_stop = false;
    Later(150, [&] {
        document->AbortScripting(false);
        set_at_stop = handle->IsSet();
    });
    EXPECT_NE(Run(document, "Sub Main\n    Do While True\n        n = n + 1\n    Loop\nEnd Sub\n"), "");
    EXPECT_TRUE(set_at_stop);
    // A macro that ends by itself, so it is the new run and not another stop that decides the
    // state checked next.
    EXPECT_EQ(Run(document, "Sub Main\n    Sleep 50\nEnd Sub\n"), "");
    EXPECT_FALSE(handle->IsSet());
}

TEST_F(ScriptingTest, TypeFileShowsAFileInBlocksAndAnUnreadableOneFails) {
    TestDocument* document = Connected();
    ASSERT_NE(document, nullptr);
    std::string content;
    // Builds numbered lines past 5000 bytes and then cuts to exactly that size. As the lines
    // differ, a lost, doubled or swapped block would show in the comparison.
    for (int i = 0; content.size() < 5000; ++i) content += "line " + std::to_string(i) + "\r\n";
    content.resize(5000);
    const auto file = WriteSessionFile("five.txt", content);
    const auto empty = WriteSessionFile("empty.txt", "");
    EXPECT_EQ(Run(document,
                  "Sub Main\n"
                  "    a = Session.TypeFile(\"" +
                      file.string() +
                      "\")\n"
                      "    b = Session.TypeFile(\"" +
                      empty.string() +
                      "\")\n"
                      "    c = Session.TypeFile(\"" +
                      (home_.Path() / "none.txt").string() +
                      "\")\n"
                      "    Session.Caption = a & \",\" & b & \",\" & c\n"
                      "End Sub\n"),
              "");
    // Only the file with content gives True. The empty file fails just as the missing one does, so
    // neither adds a block to the count below.
    EXPECT_EQ(Caption(document), "True,False,False");
    // No capture engine is installed here: a capture cannot start, and the document says so.
    bool running = true;
    // The flag starts as true, so reading false afterwards shows that the call wrote it.
    EXPECT_FALSE(document->CaptureToFile(home_.Path() / "capture.txt", &running));
    EXPECT_FALSE(running);
    // Shown as if the host had sent it: a block of 4096 bytes and one of 904.
    ASSERT_TRUE(WaitFor([&] { return document->received == content; }));
    EXPECT_EQ(document->blocks, 2);
    // An emulator session offers all protocols but IND$FILE: that one is error 423, with its line;
    // an offered one that is not installed answers FALSE.
    EXPECT_EQ(
        Run(document, "Sub Main\n    Session.Caption = Session.TransferProtocol(\"kermit\")\nEnd Sub\n"), "");
    EXPECT_EQ(Caption(document), "False");
    const std::string refused =
        Run(document, "Sub Main\n    Session.TransferProtocol \"ind$file\"\nEnd Sub\n");
    EXPECT_NE(refused.find("Line 2"), std::string::npos) << refused;
    EXPECT_NE(refused.find("423"), std::string::npos) << refused;
}

TEST_F(ScriptingTest, RecorderEventsBeforeAnyRecordingMakeNoRecorder) {
    TestDocument* document = NewSession();
    ASSERT_NE(document, nullptr);
    IEventManager* events = document->GetEventManager();
    // The event takes its argument as an integer, so the block goes in by address. Both the block
    // and its one byte outlive the call.
    RecordDataBlock data{reinterpret_cast<const std::uint8_t*>("x"), 1};
    EXPECT_EQ(
        session::FireNamedEvent(events, "RecordOutgoingDataEvent", reinterpret_cast<std::intptr_t>(&data)),
        1);
    EXPECT_EQ(session::FireNamedEvent(events, "RecordStopRecordingEvent", 0), 0);
    // Starts at a value of the test's own, so the state compared below has to come from the
    // handler.
    int state = -1;
    EXPECT_EQ(session::FireNamedEvent(events, "RecordGetRecordingStateEvent",
                                      reinterpret_cast<std::intptr_t>(&state)),
              0);
    EXPECT_EQ(state, kNotRecording);
}

/// A module that only notes who owns it.
class OwnerNotingModule final : public ComObject<IVBAScript> {
public:
    int AttachScriptStorage(IVBAScript*, IScriptStorage*, std::intptr_t) override { return 0; }
    int FindMacro(std::string_view, int*, int*, std::string*) override { return 0; }
    int EditMacro(std::string_view, int, int*) override { return 0; }
    int RunMacro(std::string_view, int, int*) override { return 0; }
    int AddMacro(std::string_view, std::string_view, const std::string*) override { return 0; }
    int ReplaceMacroText(std::string_view, std::string_view) override { return 0; }
    int GetMacroText(std::string_view, std::string*) override { return 0; }
    int ListMacros(std::vector<std::string>*) override { return 0; }
    int IsMacroRunning() override { return 0; }
    // The only member that keeps anything; the others just satisfy the interface and return 0.
    void SetParentWindow(TargetId window) override { owner = window; }
    int StopMacro(int) override { return 0; }
    int RegisterSite(IMacroListSite*, std::uint32_t*) override { return 0; }
    int UnregisterSite(std::uint32_t) override { return 0; }
    int GetLastError(int*, std::string*) override { return 0; }
    TargetId owner = 0;
};

TEST(MacroOwnerScopeTest, TheOwnerIsClearedOnEveryWayOut) {
    auto module = MakeComObject<OwnerNotingModule>();
    // The scope ends when the lambda returns, after RunMacro has given its 0. So the owner is seen
    // as 42 inside and must be back to 0 outside, although the run was refused.
    const auto refused_run = [&] {
        session::MacroOwnerScope owner(module.Get(), 42);
        EXPECT_EQ(module->owner, 42u);
        return module->RunMacro("none", 0, nullptr);
    };
    EXPECT_EQ(refused_run(), 0);
    EXPECT_EQ(module->owner, 0u);
    // The second way out is an exception: unwinding the stack destroys the scope, which has to
    // clear the owner before the handler is reached.
    try {
        session::MacroOwnerScope owner(module.Get(), 43);
        throw std::runtime_error("the edit failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(module->owner, 0u);
}

TEST_F(ScriptingTest, TheMacrosDialogOffersTheSessionsOwnMacros) {
    TestDocument* document = NewSession();
    ASSERT_NE(document, nullptr);
    session::CMacrosDialog dialog(*document, nullptr);
    dialog.show();
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the test
    // emits it to make the dialog load the list of that source.
    dialog.SourceList()->setCurrentIndex(session::CMacrosDialog::SessionSource);
    emit dialog.SourceList()->activated(session::CMacrosDialog::SessionSource);
    ASSERT_EQ(dialog.NameBox()->count(), 2);
    dialog.NameBox()->setEditText("Session_QueryClose");
    // Not defined yet: it can be created, never run from here.
    EXPECT_TRUE(dialog.CreateButton()->isEnabled());
    EXPECT_FALSE(dialog.RunButton()->isEnabled());
    EXPECT_FALSE(dialog.EditButton()->isEnabled());
    EXPECT_FALSE(dialog.RecordButton()->isEnabled());
    EXPECT_NE(dialog.DescriptionText()->text().indexOf("about to close"), -1);
    dialog.NameBox()->setEditText("Session_Connect");
    EXPECT_TRUE(dialog.RecordButton()->isEnabled());
    // The user source lists a macro that a module adds.
    IVBAScript* user = document->GetScripting()->GetUserScript();
    ASSERT_NE(user, nullptr);
    // The macro is added while the dialog is already open; choosing the user source afterwards is
    // what brings it into the list.
    ASSERT_TRUE(user->AddMacro("Greet", "Says hello", nullptr));
    dialog.SourceList()->setCurrentIndex(session::CMacrosDialog::UserSource);
    emit dialog.SourceList()->activated(session::CMacrosDialog::UserSource);
    dialog.NameBox()->setEditText("Greet");
    EXPECT_TRUE(dialog.RunButton()->isEnabled());
    EXPECT_TRUE(dialog.EditButton()->isEnabled());
    EXPECT_FALSE(dialog.CreateButton()->isEnabled());
    EXPECT_EQ(dialog.DescriptionText()->text(), "Says hello");
    dialog.NameBox()->setEditText("Unknown");
    // A name that is not in the list can only be made, not run, so the default button moves to
    // recording.
    EXPECT_TRUE(dialog.RecordButton()->isDefault());
    EXPECT_FALSE(dialog.RunButton()->isEnabled());
    dialog.reject();
}

TEST_F(ScriptingTest, ACompatibleScriptIsTranslatedRunAndRememberedByItsMacro) {
    RegisterScriptConverter();
    TestDocument* document = NewSession();
    ASSERT_NE(document, nullptr);
    CSessionScripting* scripting = document->GetScripting();
    // The caption checked later is set by the text behind the double colon, so that part must come
    // through the translation as macro code.
    const auto script = WriteSessionFile("logon.vsl", "::    Session.Caption = \"translated\"\nwait 2\n");
    // The remembered choice is filled in before the dialog is made, so that it opens on the
    // compatible source with this script and Run enabled at once. "typed" is only a filler that
    // the run has to replace.
    session::MacroMruRecord record = scripting->GetMRUScriptInfo();
    record.type = session::CMacrosDialog::CompatibleSource;
    record.names[session::CMacrosDialog::CompatibleSource] = "typed";
    record.extra = script.string();
    scripting->SetMRUScriptInfo(record);
    host_.answers = {mb::IdOk};  // the notice of the translation: run it now
    session::CMacrosDialog dialog(*document, nullptr);
    dialog.show();
    ASSERT_TRUE(dialog.RunButton()->isEnabled());
    dialog.RunButton()->click();
    EXPECT_EQ(Caption(document), "translated");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const session::MacroMruRecord after = scripting->GetMRUScriptInfo();
    EXPECT_EQ(after.type, session::CMacrosDialog::CompatibleSource);
    // From logon.vsl come the macro name VSLFILE_logon and the file logon.VLM in the script's own
    // folder, and both are remembered for the next time.
    EXPECT_EQ(after.names[session::CMacrosDialog::CompatibleSource], "VSLFILE_logon");
    EXPECT_EQ(after.other_file, (script.parent_path() / "logon.VLM").string());
}

TEST_F(ScriptingTest, ExistingMacrosInsertsACallOrACopyAndPutsTheSessionBack) {
    TestDocument* document = NewSession();
    ASSERT_NE(document, nullptr);
    CSessionScripting* scripting = document->GetScripting();
    ASSERT_TRUE(scripting->GetUserScript()->AddMacro("Greet", "Says hello", nullptr));
    // Noted before any dialog opens, as the path that the last block must find again.
    const auto user = scripting->UserScriptPath();
    {
        session::CExistingMacrosDialog dialog(*document, nullptr);
        dialog.show();
        ASSERT_EQ(dialog.NameList()->count(), 1);
        dialog.NameList()->setCurrentRow(0);
        ASSERT_TRUE(dialog.InsertCallButton()->isEnabled());
        // Inserting a call hands back only the name, inserting a copy only the macro's text. The
        // caller can tell the two apart by which one is filled.
        dialog.InsertCallButton()->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.ChosenName(), "Greet");
        EXPECT_EQ(dialog.ChosenText(), "");
    }
    {
        session::CExistingMacrosDialog dialog(*document, nullptr);
        dialog.show();
        dialog.NameList()->setCurrentRow(0);
        dialog.InsertCopyButton()->click();
        EXPECT_EQ(dialog.ChosenName(), "");
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the text begins with "Sub Greet".
        EXPECT_EQ(dialog.ChosenText().rfind("Sub Greet", 0), 0u) << dialog.ChosenText();
    }
    {
        // A file chosen while the dialog is open lasts only as long as the dialog. The session's
        // own macros can be inserted only once they exist.
        session::CExistingMacrosDialog dialog(*document, nullptr);
        dialog.show();
        dialog.SourceList()->setCurrentIndex(3);
        emit dialog.SourceList()->activated(3);
        dialog.NameList()->setCurrentRow(1);
        EXPECT_FALSE(dialog.InsertCopyButton()->isEnabled());
        // Changes the session's user file behind the open dialog; rejecting the dialog must undo
        // it, as the path compared after it shows.
        scripting->SetUserScriptFileName(home_.Path() / "Other.vlm");
        dialog.reject();
        EXPECT_EQ(scripting->UserScriptPath(), user);
    }
}

TEST_F(ScriptingTest, TheProgramRunsACompatibleScriptAndPicksAnExistingMacroThroughTheSessionInterface) {
    RegisterScriptConverter();
    TestDocument* document = NewSession();
    ASSERT_NE(document, nullptr);
    // The calls go through the base interface, the way the program reaches a session without
    // knowing the document's class.
    session::CBaseDocInfo* info = document;
    const auto script = WriteSessionFile("greeting.vsl", "::    Session.Caption = \"by file\"\n");
    EXPECT_TRUE(info->RunVSLScriptFile(script));
    EXPECT_EQ(Caption(document), "by file");
    EXPECT_TRUE(std::filesystem::exists(script.parent_path() / "greeting.VLM"));
    EXPECT_FALSE(info->RunVSLScriptFile("no-such-script"));

    ASSERT_TRUE(document->GetScripting()->GetUserScript()->AddMacro("Greet", "Says hello", nullptr));
    bool shown = false;
    QTimer poll;
    // ShowMacroExistDlg blocks in a modal dialog, so the choice has to be made from a timer that
    // runs inside the dialog's own event loop. Until the dialog is up the cast gives null and the
    // next tick tries again.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<session::CExistingMacrosDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        // Stopped before the click, so that no further tick acts on a dialog that is closing.
        poll.stop();
        shown = true;
        dialog->NameList()->setCurrentRow(0);
        dialog->InsertCallButton()->click();
    });
    poll.start(10);
    // The text is preset so that the check below can show that inserting a call leaves it alone.
    std::string name, text = "untouched";
    EXPECT_TRUE(info->ShowMacroExistDlg(&name, &text));
    EXPECT_TRUE(shown);
    EXPECT_EQ(name, "Greet");
    EXPECT_EQ(text, "untouched");
}

TEST_F(ScriptingTest, SessionQueryCloseCanCancelTheClose) {
    // In the macro's second line the first equals sign assigns and the second compares, so Cancel
    // is True only while the caption is "keep". The next line then changes the caption, so the
    // first close is refused and a second one is let through.
    const auto path = WriteSessionFile(
        "macros.vlw",
        "[Session Settings]\r\nCommunication Method=Telnet\r\n[Session Macros]\r\nLines=4\r\n"
        "Line1=\"Sub Session_QueryClose(Cancel as Boolean, UnloadMode as Long)\"\r\n"
        "Line2=\"    Cancel = Session.Caption = \"keep\"\"\r\n"
        "Line3=\"    Session.Caption = \"asked \" & UnloadMode\"\r\n"
        "Line4=\"End Sub\"\r\n");
    TestDocument* document = OpenSession(path);
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(WaitFor([&] { return document->IsConnectedForOLEAutomation(); }));
    auto session = document->GetAutomationObject();
    DispId caption = 0;
    session->GetIDOfName("Caption", &caption);
    std::vector<Variant> keep{Variant("keep")};
    session->Invoke(caption, DispatchKind::PropertyPut, keep, nullptr);
    FrameOf(document)->close();
    // The condition is never true, so this simply handles events for 100 ms and gives a close that
    // was not cancelled time to show.
    WaitFor([] { return false; }, 100);
    EXPECT_EQ(OpenDocuments(), 1);
    EXPECT_EQ(Caption(document), "asked 1");
    // The macro answered instead of the connected warning.
    EXPECT_TRUE(host_.messages.empty());
    // The caption now reads "asked 1", so the macro no longer cancels and the confirmation appears
    // after all; it needs this answer.
    host_.answers = {mb::IdYes};
    FrameOf(document)->close();
    ASSERT_TRUE(WaitFor([&] { return OpenDocuments() == 0; }));
}

TEST_F(ScriptingTest, TheLoginMacroRunsOpensInTheEditorOrIsRecordedByTheProgramsChoice) {
    const auto recorder = files::FindNoCase(KESWIN_SERVICE_MODULE_DIR, "Recorder.so");
    ASSERT_TRUE(recorder) << "the recorder module is not built";
    // The recorder is registered before the first session opens, since the last case starts
    // recording as part of the connect.
    const std::string key = InProcServerKey(CLSID_MacroRecorder);
    Registry::CreateKey(RegistryRoot::ClassesRoot, key);
    Registry::SetValue(RegistryRoot::ClassesRoot, key, "", RegistryValue::String(recorder->string()));
    const auto path = WriteSessionFile(
        "login.vlw",
        "[Session Settings]\r\nCommunication Method=Telnet\r\n[Session Macros]\r\nLines=3\r\n"
        "Line1=\"Sub Session_Connect\"\r\nLine2=\"    Session.Caption = \"ran\"\"\r\nLine3=\"End Sub\"\r\n");
    // Asks through the session's event, which writes the state to the address passed as its
    // argument.
    const auto recording_state = [](TestDocument* document) {
        int state = -1;
        session::FireNamedEvent(document->GetEventManager(), "RecordGetRecordingStateEvent",
                                reinterpret_cast<std::intptr_t>(&state));
        return state;
    };
    struct Case {
        int mode;
        bool editor_opens, runs, records;
    };
    // The same file is opened once for each mode: 0 runs the macro, 2 opens it in the editor and 3
    // records it. Every case checks all three effects, so a mode that does more than its own is
    // noticed.
    for (const Case c :
         {Case{0, false, true, false}, Case{2, true, false, false}, Case{3, false, false, true}}) {
        SCOPED_TRACE(c.mode);
        // Set before the session opens, because the login macro is dealt with when the session
        // connects.
        host_.login_macro_mode = c.mode;
        // The editor (a dialog of the program) is closed as soon as it shows.
        bool editor_seen = false;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            // Any modal widget counts as the editor here. It must be closed from the timer, as a
            // modal dialog would otherwise hold up the test.
            if (QWidget* modal = QApplication::activeModalWidget()) {
                editor_seen = true;
                modal->close();
            }
        });
        closer.start(20);
        TestDocument* document = OpenSession(path);
        ASSERT_NE(document, nullptr);
        ASSERT_TRUE(WaitFor([&] { return document->IsConnectedForOLEAutomation(); }));
        // The connected state can come before the macro has done its work, so events are handled
        // for another 100 ms with the closer still running.
        WaitFor([] { return false; }, 100);
        closer.stop();
        EXPECT_EQ(editor_seen, c.editor_opens);
        EXPECT_EQ(Caption(document) == "ran", c.runs) << Caption(document);
        EXPECT_EQ(recording_state(document) != kNotRecording, c.records);
        if (c.records) {
            // Recording also leaves its mark in the remembered macros: source 3 with the name
            // Session_Connect.
            EXPECT_EQ(document->GetScripting()->GetMRUScriptInfo().type, 3);
            EXPECT_EQ(document->GetScripting()->GetMRUMacroName(3), "Session_Connect");
            // The recording is stopped before the document closes, so the close does not meet a
            // recorder that is still at work.
            EXPECT_EQ(session::FireNamedEvent(document->GetEventManager(), "RecordStopRecordingEvent", 0), 0);
        }
        // Each case closes its session and waits until none is open, so that the next one starts
        // with no session left over.
        document->OnCloseDocument();
        ASSERT_TRUE(WaitFor([&] { return OpenDocuments() == 0; }));
    }
}

}  // namespace
}  // namespace keswin::testing
