// A live 3270 session end to end: the session file opens a 3270 document over the real Telnet
// method and services, the host's screens travel socket -> Telnet -> hose -> document -> host
// stream -> engine -> display buffer, and keys typed into the session window travel back. The
// peers are Hercules (its logo screen) and the practice host (log-on with a hidden password).

#include <gtest/gtest.h>

#include <QClipboard>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "comm/telnet/hercules.h"
#include "components/on_screen_keyboard/keyboard_layout.h"
#include "emulator3270/ui/action_map.h"
#include "emulator3270/ui/automation_3270.h"
#include "emulator3270/ui/doc.h"
#include "emulator3270/ui/frame_wnd.h"
#include "emulator3270/ui/personality.h"
#include "emulator3270/ui/view.h"
#include "framework/emulator/kbo_bytes.h"
#include "framework/emulator/ui/popup_keyboard_host.h"
#include "framework/session/event_subscription.h"
#include "framework/session/script_document_link.h"
#include "framework/session/session_scripting.h"
#include "framework/textdisp/text_disp_mouse.h"
#include "framework/textdisp/text_disp_selection.h"
#include "interfaces/macro_recorder.h"
#include "interfaces/transfer_method.h"
#include "live_session_fixture.h"
#include "platform/ui/status_host.h"

namespace keswin::tn3270 {
namespace {

using testing::Installed;

/// The practice host's 3270 service, with any further options.
class PracticeHost : public testing::PracticeHost {
public:
    explicit PracticeHost(const std::filesystem::path& folder, std::vector<std::string> options = {})
        : testing::PracticeHost(folder, "tn3270", std::move(options)) {}
};

class Live3270Test : public testing::LiveSessionTest {
protected:
    void SetUp() override { StartProgram<C3270Doc, C3270FrameWnd, C3270View>(kBrantix, {1000, 700}); }

    C3270Doc* Open(int port, bool tn3270e = false) {
        std::ostringstream file;
        file << "[Session Settings]\r\nPersonality=Brantix\r\nCommunication Method=Telnet\r\n"
             << "[Comm-Telnet]\r\nHostName=127.0.0.1\r\nPortNumber=" << port
             << "\r\nAutoConnect=1\r\nAttempt3270E=" << (tn3270e ? 1 : 0) << "\r\n";
        auto* document = dynamic_cast<C3270Doc*>(OpenSessionFile(file.str()));
        if (document) document->SetStartupMode(2, true);
        return document;
    }

    /// A TN3270E session on the practice host, once it shows the log-on screen; null (and the test
    /// failed) when it does not.
    C3270Doc* OpenAtLogOn(int port) {
        C3270Doc* document = Open(port, true);
        if (!document) {
            ADD_FAILURE() << "the session did not open";
            return nullptr;
        }
        if (!WaitFor([&] { return Screen(document).find("User ID") != std::string::npos; })) {
            ADD_FAILURE() << "no log-on screen:\n" << Screen(document);
            return nullptr;
        }
        return document;
    }

    /// Every row of the session's screen, each ended by a line feed.
    static std::string Screen(C3270Doc* document) {
        C3270HostStream* stream = document ? document->HostStream() : nullptr;
        return ScreenOf(stream ? stream->display() : nullptr);
    }
};

TEST_F(Live3270Test, HerculesLogoReachesTheDisplay) {
    if (!Installed("hercules")) FAIL() << "hercules is missing: ./test installs it";
    telnet::testing::Hercules hercules(Peers());
    ASSERT_TRUE(hercules.Ready()) << hercules.Log();
    C3270Doc* document = Open(hercules.Port());
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(WaitFor([&] { return Screen(document).find("HHHHHHHHHHHHHHHH") != std::string::npos; }))
        << Screen(document) << hercules.Log();
    const std::string screen = Screen(document);
    EXPECT_NE(screen.find("Hercules Version"), std::string::npos) << screen;
    EXPECT_NE(screen.find("Device number     : 0010"), std::string::npos) << screen;
    EXPECT_EQ(document->HostStream()->current_model(), 21);
    EXPECT_FALSE(document->HostStream()->line_mode_selected());
    // The operator information area shows the connection.
    auto* view = dynamic_cast<C3270View*>(document->session::CAllEmDoc::GetView());
    ASSERT_NE(view, nullptr);
    auto* frame = dynamic_cast<C3270FrameWnd*>(view->GetParentFrame());
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->StatusLine(), nullptr);
    EXPECT_TRUE(frame->StatusLine()->PaneText(0).contains(QChar(0x21C4)));
    // The status line lies in the frame, under the view.
    EXPECT_TRUE(frame->isAncestorOf(frame->StatusLine()));
    EXPECT_FALSE(view->isAncestorOf(frame->StatusLine()));
}

TEST_F(Live3270Test, PracticeHostLogOnWithTypedKeys) {
    PracticeHost practice(Peers());
    const int port = practice.Port();
    ASSERT_GT(port, 0);
    C3270Doc* document = Open(port, true);
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(WaitFor([&] { return Screen(document).find("User ID") != std::string::npos; }))
        << Screen(document);
    std::string screen = Screen(document);
    EXPECT_NE(screen.find("Velkor Keswin practice host"), std::string::npos) << screen;
    EXPECT_NE(screen.find("Enter = Right Ctrl or keypad Enter"), std::string::npos) << screen;

    auto* view = dynamic_cast<C3270View*>(document->session::CAllEmDoc::GetView());
    ASSERT_NE(view, nullptr);
    ui::TextDisplayWidget* display = view->Display();
    // The user ID, Tab to the password field, the password, then Enter (keypad Enter).
    QTest::keyClicks(display, "alice");
    QTest::keyClick(display, Qt::Key_Tab);
    QTest::keyClicks(display, "demo");
    Pump(100);
    screen = Screen(document);
    EXPECT_NE(screen.find("alice"), std::string::npos) << screen;
    const auto password_row = screen.find("Password");
    ASSERT_NE(password_row, std::string::npos) << screen;
    EXPECT_EQ(screen.substr(password_row, screen.find('\n', password_row) - password_row).find("demo"),
              std::string::npos)
        << "the password must stay hidden\n"
        << screen;
    QTest::keyClick(display, Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_TRUE(WaitFor([&] { return Screen(document).find("Main menu") != std::string::npos; }))
        << Screen(document) << practice.Log();
    EXPECT_NE(Screen(document).find("Logged on as ALICE"), std::string::npos) << Screen(document);
    const std::string log = practice.Log();
    EXPECT_NE(log.find("\"logon\""), std::string::npos) << log;
    EXPECT_NE(log.find("\"mode\": \"tn3270e\""), std::string::npos) << log;
    EXPECT_EQ(document->LinkRecord().state, 1);
    EXPECT_EQ(log.find("demo"), std::string::npos) << "the host logs no password";

    // ATTN (Ctrl+F1 in the built-in map) reaches the host through the method, and the keyboard is
    // free again once it went out.
    QTest::keyClick(display, Qt::Key_F1, Qt::ControlModifier);
    ASSERT_TRUE(WaitFor([&] { return practice.Log().find("\"name\": \"ATTN\"") != std::string::npos; }))
        << practice.Log();
    ASSERT_TRUE(WaitFor([&] { return Screen(document).find("ATTN received") != std::string::npos; }))
        << Screen(document);
    EXPECT_FALSE(document->HostStream()->engine()->partition().keyboard_lock != kKeyboardFree);

    // Clear Unprotected Fields in the middle of a drag: the drag ends, the host output held for it
    // flows again and the selection goes with the typed text.
    auto* mouse = dynamic_cast<CTextDispMouse*>(view->MouseHandler());
    ASSERT_NE(mouse, nullptr);
    CTextDispBuffer* buffer = document->HostStream()->display();
    const auto [x0, y0] = buffer->CellToPoint(buffer->page().top + 2, 2);
    const auto [x1, y1] = buffer->CellToPoint(buffer->page().top + 2, 20);
    mouse->TrackSelection(x0, y0, true);
    mouse->TrackSelection(x1, y1, false);
    ASSERT_TRUE(document->IsHolding());
    ASSERT_TRUE(buffer->GetSelection().has_selection());
    view->OnCommand(textdisp_command::ClearScreen);
    EXPECT_FALSE(document->IsHolding());
    EXPECT_FALSE(buffer->GetSelection().has_selection());
}

TEST_F(Live3270Test, ALineModeHostShowsItsTextAndGetsWhatIsTyped) {
    // The practice host's Kermit service refuses every Telnet option and talks in lines.
    const auto peers = Peers();
    std::filesystem::create_directories(peers / "kermit");
    std::ofstream(peers / "kermit" / "listed.txt") << "x";
    PracticeHost practice(peers, {"--kermit", "0", "--kermit-folder", (peers / "kermit").string()});
    const int port = practice.Port("kermit");
    ASSERT_GT(port, 0);
    C3270Doc* document = Open(port);
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(WaitFor([&] { return Screen(document).find("kermit> ") != std::string::npos; }))
        << Screen(document) << practice.Log();
    C3270HostStream* stream = document->HostStream();
    ASSERT_NE(stream, nullptr);
    EXPECT_TRUE(stream->line_mode_selected());

    auto* view = dynamic_cast<C3270View*>(document->session::CAllEmDoc::GetView());
    ASSERT_NE(view, nullptr);
    QTest::keyClicks(view->Display(), "dir");
    QTest::keyClick(view->Display(), Qt::Key_Return);
    ASSERT_TRUE(WaitFor([&] { return Screen(document).find("listed.txt") != std::string::npos; }))
        << Screen(document) << practice.Log();
    EXPECT_NE(practice.Log().find("\"text\": \"dir\""), std::string::npos) << practice.Log();
}

/// The host's record of each inbound record, without the connection's own numbers and times.
std::vector<std::string> InboundRecords(const std::string& log) {
    std::vector<std::string> records;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("\"event\": \"inbound\"") == std::string::npos) continue;
        const auto from = line.find("\"screen\"");
        records.push_back(from == std::string::npos ? line : line.substr(from));
    }
    return records;
}

TEST_F(Live3270Test, ARecordedLogOnReplaysAgainstASlowHostWithoutThePassword) {
    std::string recorded_log;
    std::filesystem::path macro_file;
    {
        PracticeHost practice(Peers("record"), {"--password", "demo"});
        C3270Doc* document = OpenAtLogOn(practice.Port());
        ASSERT_NE(document, nullptr);
        session::CSessionScripting* scripting = document->GetScripting();
        ASSERT_NE(scripting->GetUserScript(), nullptr) << "no script engine";
        macro_file = scripting->UserScriptPath();
        const std::string name = "LogOn", description = "Logs on to the practice host";
        RecordStartRequest start{scripting->GetUserScript(), &name, &description};
        ASSERT_EQ(session::FireNamedEvent(document->GetEventManager(), "RecordStartRecordingEvent",
                                          reinterpret_cast<std::intptr_t>(&start)),
                  0);
        auto* view = dynamic_cast<C3270View*>(document->session::CAllEmDoc::GetView());
        ASSERT_NE(view, nullptr);
        QTest::keyClicks(view->Display(), "alice");
        QTest::keyClick(view->Display(), Qt::Key_Tab);
        QTest::keyClicks(view->Display(), "demo");
        QTest::keyClick(view->Display(), Qt::Key_Enter, Qt::KeypadModifier);
        ASSERT_TRUE(WaitFor([&] { return Screen(document).find("Main menu") != std::string::npos; }));
        ASSERT_EQ(session::FireNamedEvent(document->GetEventManager(), "RecordStopRecordingEvent", 0), 0);
        recorded_log = practice.Log();
        document->OnCloseDocument();
        WaitFor([this] { return template_->Documents().empty(); }, 3000);
    }
    std::ifstream in(macro_file);
    const std::string macro{std::istreambuf_iterator<char>(in), {}};
    EXPECT_NE(macro.find("Sub LogOn"), std::string::npos) << macro;
    EXPECT_NE(macro.find("Session.Send \"alice\""), std::string::npos) << macro;
    EXPECT_NE(macro.find("Session.Send PasswordBox("), std::string::npos) << macro;
    EXPECT_NE(macro.find("Session.SendKey \"ENTER\""), std::string::npos) << macro;
    EXPECT_EQ(macro.find("demo"), std::string::npos) << "the password must not be in the macro\n" << macro;

    // The replay types the password at its prompt (standard input under --no-prompt), against a
    // host that sends every screen a byte at a time.
    const auto answer = home_.Path() / "answer.txt";
    std::ofstream(answer) << "demo\n";
    ASSERT_NE(std::freopen(answer.c_str(), "r", stdin), nullptr);
    PracticeHost slow(Peers("replay"), {"--password", "demo", "--one-byte-writes"});
    C3270Doc* document = Open(slow.Port(), true);
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(WaitFor([&] { return Screen(document).find("User ID") != std::string::npos; }));
    ASSERT_TRUE(document->GetScripting()->RunVBAMacro("LogOn", ""));
    ASSERT_TRUE(WaitFor([&] { return Screen(document).find("Logged on as ALICE") != std::string::npos; }))
        << Screen(document);
    const auto expected = InboundRecords(recorded_log);
    ASSERT_FALSE(expected.empty()) << recorded_log;
    EXPECT_EQ(InboundRecords(slow.Log()), expected);
}

// The session's layers as a user meets them: the status-bar panes, the mouse handler's key names,
// text from another program, the engine's translation and the replay's wait for Esc.
TEST_F(Live3270Test, SessionLayersPanesAndMessages) {
    PracticeHost practice(Peers());
    const int port = practice.Port();
    ASSERT_GT(port, 0);
    C3270Doc* document = Open(port, true);
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(WaitFor([&] { return Screen(document).find("User ID") != std::string::npos; }))
        << Screen(document);
    auto* view = dynamic_cast<C3270View*>(document->session::CAllEmDoc::GetView());
    ASSERT_NE(view, nullptr);

    // Panes: connection, model, cursor position counted from 1.
    CTextStatBarChild* panes = document->GetStatBarChild();
    ASSERT_NE(panes, nullptr);
    EXPECT_TRUE(panes->PaneText(CTextStatBarChild::Connection).startsWith(QStringLiteral("Connected to ")))
        << panes->PaneText(CTextStatBarChild::Connection).toStdString();
    EXPECT_TRUE(panes->PaneText(CTextStatBarChild::Model).startsWith(QStringLiteral("3278-2")))
        << panes->PaneText(CTextStatBarChild::Model).toStdString();
    document->ShowCursorPosition(0, 0);
    EXPECT_EQ(panes->PaneText(CTextStatBarChild::Cursor), QStringLiteral("1  1"));
    EXPECT_EQ(C3270StatBarChild::ModelName(36), QStringLiteral("3279-5E"));
    EXPECT_EQ(C3270StatBarChild::ModelName(37), QStringLiteral("Unknown"));

    // The mouse handler knows the 3270 keys by name.
    auto* map = dynamic_cast<C3270ActionMap*>(view->MouseHandler());
    ASSERT_NE(map, nullptr);
    for (const auto& [name, code] :
         {std::pair{"TNRESET", 0x73}, {"reset", 0x73}, {"pf12", 0x0C}, {"ENTER", 0x77}}) {
        const NamedEntry* entry = map->LookupName(name);
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_EQ(entry->value, code) << name;
    }

    // Text that another program sends to the session is typed into the field at the cursor.
    Message typed{emulator_message::kExtSendString, 0, 0, nullptr};
    typed.payload = std::make_unique<PayloadOf<std::string>>("bob");
    EXPECT_EQ(SendMessage(view->Id(), std::move(typed)), 1);
    Pump(50);
    EXPECT_NE(Screen(document).find("bob"), std::string::npos) << Screen(document);

    // A click on the trace pane runs its command the menu's way (here the view's Clear, which
    // empties the field again); restarting the connect time asks first, through the program's message
    // box, which here answers its default No for itself.
    ASSERT_TRUE(panes->send_command);
    panes->send_command(textdisp_command::ClearScreen);
    Pump(50);
    EXPECT_EQ(Screen(document).find("bob"), std::string::npos) << Screen(document);
    ASSERT_TRUE(panes->confirm);
    ASSERT_NE(CurrentHostApplication(), nullptr);
    ASSERT_TRUE(CurrentHostApplication()->IsNoPromptMode());
    EXPECT_FALSE(panes->confirm(QStringLiteral("Reset connection time?")));

    // A transfer's percentage shows in the caption of the minimised session, then the title returns.
    auto* frame = view->GetParentFrame();
    ASSERT_NE(frame, nullptr);
    frame->showMinimized();
    Pump(50);
    EXPECT_EQ(SendMessage(view->Id(), Message{kXferPercentMessage, 42, 0, nullptr}), 1);
    EXPECT_EQ(frame->windowTitle(), document->GetTitle() + QStringLiteral(" (42%) "));
    EXPECT_EQ(SendMessage(view->Id(), Message{kXferProgressClosedMessage, 0, 0, nullptr}), 1);
    EXPECT_EQ(frame->windowTitle(), document->GetTitle());
    frame->showNormal();
    Pump(50);

    // A script that takes the session offline shows it in the connection pane, and back.
    document->SetOnline(false);
    EXPECT_TRUE(panes->PaneText(CTextStatBarChild::Connection) == QStringLiteral("Local mode"))
        << panes->PaneText(CTextStatBarChild::Connection).toStdString();
    EXPECT_FALSE(document->HostStream()->engine()->State().online);
    static_cast<session::CVarnBaseDoc*>(document)->SetOnline(true);
    EXPECT_TRUE(panes->PaneText(CTextStatBarChild::Connection).startsWith(QStringLiteral("Connected to ")));
    EXPECT_EQ(document->GetDisplayListText(1, 1, 1, 80).size(), 80u);
    EXPECT_EQ(document->GetDisplayListText(1, 1, 9, 80), "");

    // The engine translates host bytes to Windows characters; an empty buffer is done at once.
    std::uint8_t ebcdic[] = {0xC1, 0xC2, 0x40, 0xF1};
    EXPECT_TRUE(document->TranslateBuffer(ebcdic, 4, 0, false, true));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(ebcdic), 4), "AB 1");
    EXPECT_TRUE(document->TranslateBuffer(ebcdic, 0, 0, false, true));

    // Replaying a captured file: offline, and a Write waits until Esc is typed.
    document->OnReplayState(true);
    EXPECT_FALSE(document->IsOnline());
    EXPECT_TRUE(document->HostStream()->engine()->State().pause_after_write);
    bool waiting_seen = false;
    QString waiting_text;
    ui::SetStatusBarHost(window_->statusBar());
    QTimer::singleShot(50, view->Display(), [&] {
        waiting_seen = !document->NotWaitingForEscape();
        waiting_text = window_->statusBar()->currentMessage();
        QTest::keyClick(view->Display(), Qt::Key_A);  // not Esc: still waiting
        QTimer::singleShot(20, view->Display(), [&] { QTest::keyClick(view->Display(), Qt::Key_Escape); });
    });
    EXPECT_TRUE(document->WaitForEscape());
    EXPECT_TRUE(waiting_seen);
    EXPECT_EQ(waiting_text, QStringLiteral("Press <esc> to continue..."));
    EXPECT_EQ(window_->statusBar()->currentMessage(), QStringLiteral("Ready"));
    ui::SetStatusBarHost(nullptr);
    EXPECT_TRUE(document->NotWaitingForEscape());
    document->OnReplayState(false);
    EXPECT_TRUE(document->IsOnline());
    EXPECT_FALSE(document->HostStream()->engine()->State().pause_after_write);

    // The erase attributes that scripts reach through the 3270 session's own table.
    {
        const session::SessionMembers& members = C3270Automation::Members();
        auto link = std::make_shared<session::ScriptDocumentLink>(document, nullptr);
        auto automation = MakeComObject<session::CSessionAutomation>(link, members);
        const auto member = [&](const char* name, DispatchKind kind, std::vector<Variant> args) {
            Variant result;
            EXPECT_EQ(automation->Invoke(members.IdOf(name), kind, args, &result), S_OK) << name;
            return result;
        };
        std::uint16_t& word = document->GetHost()->display()->options().erase_attributes;
        word = 0x0600;
        EXPECT_EQ(member("Bold", DispatchKind::PropertyGet, {}), Variant(false));
        member("Bold", DispatchKind::PropertyPut, {Variant(true)});
        member("Underline", DispatchKind::PropertyPut, {Variant(true)});
        EXPECT_EQ(word, 0x0642);
        EXPECT_EQ(member("Bold", DispatchKind::PropertyGet, {}), Variant(true));
        EXPECT_EQ(member("Normal", DispatchKind::PropertyGet, {}), Variant(false));
        member("Normal", DispatchKind::PropertyPut, {Variant(false)});
        EXPECT_EQ(word, 0x0642) << "Normal set false changes nothing";
        member("Normal", DispatchKind::PropertyPut, {Variant(true)});
        EXPECT_EQ(word, 0x0600);
        word = 0;
        EXPECT_EQ(member("Normal", DispatchKind::PropertyGet, {}), Variant(true));
        link->Cut();
        EXPECT_EQ(member("Bold", DispatchKind::PropertyGet, {}), Variant(false)) << "a closed session";
    }

    // On a method without FTP the menu loses the FTP and transfer-protocol items.
    ui::MenuDescription menu = document->BuildSessionMenu();
    const auto has = [](const ui::MenuDescription& items, unsigned id, const auto& self) -> bool {
        for (const ui::MenuItem& item : items)
            if (item.id == id || self(item.children, id, self)) return true;
        return false;
    };
    ASSERT_TRUE(has(menu, 11101, has));
    const auto text_of = [](const ui::MenuDescription& items, unsigned id, const auto& self) -> QString {
        for (const ui::MenuItem& item : items) {
            if (item.id == id) return item.text;
            if (const QString found = self(item.children, id, self); !found.isEmpty()) return found;
        }
        return {};
    };
    EXPECT_EQ(text_of(menu, 32761, text_of), QStringLiteral("C&lear Unprotected Fields"));
    RemoveFtpTransferItems(menu);
    for (const unsigned id : {11101u, 11102u, 1103u}) EXPECT_FALSE(has(menu, id, has)) << id;
    // The other transfer items stay (the FTP method has already taken send and receive away).
    EXPECT_TRUE(has(menu, 13512, has));
    const auto separators_sound = [](const ui::MenuDescription& items, const auto& self) -> bool {
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].IsSeparator() && (i == 0 || i + 1 == items.size() || items[i + 1].IsSeparator()))
                return false;
            if (!self(items[i].children, self)) return false;
        }
        return true;
    };
    EXPECT_TRUE(separators_sound(menu, separators_sound));
}

// Keys belong to the session whichever of its windows has the focus: after a click on the frame
// (or with the focus on the view itself) they still go through the keyboard map to the engine,
// never to the host as raw characters.
TEST_F(Live3270Test, KeysTypedWhileTheFrameHasTheFocusReachTheFields) {
    PracticeHost practice(Peers());
    const int port = practice.Port();
    ASSERT_GT(port, 0);
    C3270Doc* document = Open(port, true);
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(WaitFor([&] { return Screen(document).find("User ID") != std::string::npos; }))
        << Screen(document);
    auto* view = dynamic_cast<C3270View*>(document->session::CAllEmDoc::GetView());
    ASSERT_NE(view, nullptr);
    QWidget* frame = view->parentWidget();
    while (frame && !qobject_cast<QMdiSubWindow*>(frame)) frame = frame->parentWidget();
    ASSERT_NE(frame, nullptr);
    window_->activateWindow();
    frame->setFocus(Qt::MouseFocusReason);
    Pump(50);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClicks(focus, "alice");
    QTest::keyClick(view, Qt::Key_Tab);  // a key that reaches the view itself
    QTest::keyClicks(view, "demo");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_TRUE(WaitFor([&] { return Screen(document).find("Main menu") != std::string::npos; }, 5000))
        << Screen(document) << practice.Log();
    EXPECT_NE(Screen(document).find("Logged on as ALICE"), std::string::npos) << Screen(document);
}

TEST_F(Live3270Test, AScriptsKeyWaitEndsOnKeysAndButtonsTypedInTheSession) {
    PracticeHost practice(Peers());
    C3270Doc* document = OpenAtLogOn(practice.Port());
    ASSERT_NE(document, nullptr);
    session::CSessionScripting* scripting = document->GetScripting();
    ASSERT_NE(scripting->GetUserScript(), nullptr) << "no script engine";
    // Type 2: a character ignoring case; 4: a virtual key (16, Shift); 6: a mouse button. Each types its
    // verdict into the field, so the screen shows which waits ended on the key.
    const std::string body =
        "    Set k = Session.KeyWait\r\n"
        "    k.KeyType = 2\r\n    k.KeyCode = 88\r\n    k.Timeout = 15\r\n    k.Start\r\n"
        "    If k.Status = 1 Then Session.Send \"A\"\r\n"
        "    k.KeyType = 4\r\n    k.KeyCode = 16\r\n    k.Timeout = 15\r\n    k.Start\r\n"
        "    If k.Status = 1 Then Session.Send \"B\"\r\n"
        "    k.KeyType = 6\r\n    k.Timeout = 15\r\n    k.Start\r\n"
        "    If k.Status = 1 And k.Value = 2 Then Session.Send \"C\"\r\n";
    ASSERT_NE(scripting->GetUserScript()->AddMacro("WaitForKeys", {}, &body), 0);
    auto* view = dynamic_cast<C3270View*>(document->session::CAllEmDoc::GetView());
    ASSERT_NE(view, nullptr);
    ui::TextDisplayWidget* display = view->Display();
    // The keys come while the macro waits: "q" matches nothing, "x" ends the first wait, Shift the
    // second, a middle click the third.
    int step = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        switch (step++) {
            case 0:
                QTest::keyClick(display, Qt::Key_Q);
                break;
            case 1:
                QTest::keyClick(display, Qt::Key_X);
                break;
            case 2:
                QTest::keyClick(display, Qt::Key_Shift);
                break;
            case 3:
                QTest::mouseClick(display, Qt::MiddleButton, {}, QPoint(5, 5));
                break;
            default:
                ticker.stop();
                break;
        }
    });
    ticker.start(300);
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(scripting->RunVBAMacro("WaitForKeys", ""));
    ASSERT_TRUE(WaitFor([&] { return Screen(document).find("qxABC") != std::string::npos; }, 5000))
        << Screen(document);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
}

TEST_F(Live3270Test, AScriptLearnsTheCellAtWhichTheLastMouseActionRan) {
    PracticeHost practice(Peers());
    C3270Doc* document = OpenAtLogOn(practice.Port());
    ASSERT_NE(document, nullptr);
    auto* view = dynamic_cast<C3270View*>(document->session::CAllEmDoc::GetView());
    ASSERT_NE(view, nullptr);
    auto* map = dynamic_cast<C3270ActionMap*>(view->MouseHandler());
    ASSERT_NE(map, nullptr);
    ComPtr<IDispatch> session = document->GetAutomationObject();
    ASSERT_TRUE(session);
    const auto read = [&](const char* name) {
        DispId id = 0;
        EXPECT_EQ(session->GetIDOfName(name, &id), S_OK) << name;
        std::vector<Variant> none;
        Variant result;
        EXPECT_EQ(session->Invoke(id, DispatchKind::PropertyGet, none, &result), S_OK) << name;
        return result.ToInt();
    };
    const int origin = document->CoordinateOrigin();
    // Ctrl+Right Click moves the cursor to the cell under the pointer, and that cell is the one a
    // script run by the action is told.
    CTextDispBuffer* buffer = document->GetHost()->display();
    const auto [x, y] = buffer->CellToPoint(buffer->page().top + 6, 30);
    map->OnMouseMessage({mouse::RightDown, mouse::KeyControl, false, x + 2, y + 2});
    EXPECT_EQ(read("InitialMouseRow"), origin + 6);
    EXPECT_EQ(read("InitialMouseCol"), origin + 30);

    // Alt+Right Click set to run a macro of the session runs it; it types into the field.
    IVBAScript* script = document->GetSessionScript();
    ASSERT_NE(script, nullptr) << "no script engine";
    const std::string body = "    Session.Send \"mouse\"\r\n";
    ASSERT_NE(script->AddMacro("Clicked", {}, &body), 0);
    constexpr int kAltRightClick = 13;
    map->SetAction(kAltRightClick, mouseaction::RunMacro);
    map->action_at(kAltRightClick).macro = "Clicked";
    map->OnMouseMessage({mouse::RightDown, 0, true, x + 2, y + 2});
    ASSERT_TRUE(WaitFor([&] { return Screen(document).find("mouse") != std::string::npos; }, 5000))
        << Screen(document);
}

TEST_F(Live3270Test, PasteEndsTheSelectionAndTypesTheClipboardIntoTheField) {
    PracticeHost practice(Peers());
    C3270Doc* document = OpenAtLogOn(practice.Port());
    ASSERT_NE(document, nullptr);
    auto* view = dynamic_cast<C3270View*>(document->session::CAllEmDoc::GetView());
    ASSERT_NE(view, nullptr);
    CNamedActionMap* map = view->MouseHandler();
    ASSERT_NE(map, nullptr);
    CTextDispBuffer* buffer = document->GetHost()->display();
    const auto [x1, y1] = buffer->CellToPoint(buffer->page().top + 1, 2);
    const auto [x2, y2] = buffer->CellToPoint(buffer->page().top + 2, 20);
    map->OnMouseMessage({mouse::LeftDown, 0, false, x1 + 2, y1 + 2});
    map->OnMouseMessage({mouse::Move, 0, false, x2 + 2, y2 + 2});
    map->OnMouseMessage({mouse::LeftUp, 0, false, x2 + 2, y2 + 2});
    ASSERT_TRUE(map->HasSelection());
    ASSERT_TRUE(document->IsHolding());  // a selection holds the host's data

    QApplication::clipboard()->setText(QStringLiteral("alice"));
    ASSERT_TRUE(document->OnCommand(session::emulator_command::Paste));
    // The selection ends, and with it the hold; the text goes into the field at the cursor.
    EXPECT_FALSE(map->HasSelection());
    EXPECT_FALSE(buffer->GetSelection().has_selection());
    EXPECT_FALSE(document->IsHolding());
    ASSERT_TRUE(WaitFor([&] {
        const std::string screen = Screen(document);
        const auto row = screen.find("User ID");
        return row != std::string::npos &&
               screen.substr(row, screen.find('\n', row) - row).find("alice") != std::string::npos;
    })) << Screen(document);
}

TEST_F(Live3270Test, AltLetterOpensTheMenuUnlessTheKeyboardMapGivesItAnAction) {
    PracticeHost practice(Peers());
    const int port = practice.Port();
    ASSERT_GT(port, 0);
    C3270Doc* document = Open(port, true);
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(WaitFor([&] { return Screen(document).find("User ID") != std::string::npos; }))
        << Screen(document);
    ASSERT_TRUE(document->fOverrideWinKey()) << "terminal keys are the default";
    QMenu* file = window_->menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Open"));
    auto* view = dynamic_cast<C3270View*>(document->session::CAllEmDoc::GetView());
    ASSERT_NE(view, nullptr);
    ui::TextDisplayWidget* display = view->Display();
    QApplication::setActiveWindow(window_.get());
    ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == window_.get(); }, 2000));
    display->setFocus();
    ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == display; }, 2000));
    bool opened = false;
    QObject::connect(file, &QMenu::aboutToShow, [&] { opened = true; });

    // The built-in map has no Alt+F: the File menu opens, and nothing reaches the field.
    ModifierState alt;
    alt.left_alt = true;
    EXPECT_TRUE(view->LeavesKeyToMenu('F', alt));
    QTest::keyClicks(display, "alice");
    QTest::keyClick(display, Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(WaitFor([&] { return opened; }, 2000));
    file->hide();
    WaitFor([&] { return !file->isVisible(); }, 1000);
    // Alt+X has no menu: it goes to the session, which has nothing for it either.
    display->setFocus();
    ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == display; }, 2000));
    QTest::keyClick(display, Qt::Key_X, Qt::AltModifier);
    Pump(100);
    const std::string screen = Screen(document);
    EXPECT_NE(screen.find("alice   "), std::string::npos) << screen;
    EXPECT_EQ(screen.find("alicef"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("alicex"), std::string::npos) << screen;

    // A map that gives Alt+F an action of its own (Enter): the session takes the key, the menu
    // stays shut. (A loaded map has no fall-back: Tab first.)
    QTest::keyClick(display, Qt::Key_Tab);
    auto bytes = test::Header(0);
    test::TerminalKeyRecord(bytes, 'F', keyflag::Alt, 52);
    test::U16(bytes, 0);
    const auto map = home_.Path() / "altf.kbo";
    std::ofstream(map, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(document->SetAuxiliaryKeymap(map.string()));
    opened = false;
    QTest::keyClicks(display, "demo");
    QTest::keyClick(display, Qt::Key_F, Qt::AltModifier);
    ASSERT_TRUE(WaitFor([&] { return Screen(document).find("Main menu") != std::string::npos; }, 5000))
        << Screen(document) << practice.Log();
    EXPECT_FALSE(opened);
}

/// Whether a menu, or one of its submenus, has a command.
bool HasCommand(const std::vector<ui::MenuItem>& items, unsigned id) {
    for (const ui::MenuItem& item : items)
        if (item.id == id || HasCommand(item.children, id)) return true;
    return false;
}

/// The popup keyboard's window, when one is shown.
QWidget* ShownPopupKeyboard(QWidget* program) {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget != program && widget->isVisible() && !qobject_cast<QMenu*>(widget)) return widget;
    return nullptr;
}

TEST_F(Live3270Test, ThePopupKeyboardOpensChangesSizeAndFollowsTheLanguage) {
    PracticeHost practice(Peers());
    const int port = practice.Port();
    ASSERT_GT(port, 0);
    C3270Doc* document = Open(port, true);
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(WaitFor([&] { return Screen(document).find("User ID") != std::string::npos; }))
        << Screen(document);
    auto* view = dynamic_cast<C3270View*>(document->session::CAllEmDoc::GetView());
    ASSERT_NE(view, nullptr);
    CPopupKeyboardHost* popup = document->GetPopupKeyboard();
    ASSERT_NE(popup, nullptr);
    namespace command = textdisp_command;
    // Both commands are on the session's menu; the size is for an open keyboard only.
    const ui::MenuDescription menu = document->BuildSessionMenu();
    EXPECT_TRUE(HasCommand(menu, command::TogglePopup));
    EXPECT_TRUE(HasCommand(menu, command::TogglePopupSize));
    // The File menu prints the screen and mails it.
    for (const unsigned id :
         {emulator_view_command::Print, emulator_view_command::PrintDirect, emulator_view_command::SendMail})
        EXPECT_TRUE(HasCommand(menu.front().children, id)) << id;
    const auto state_of = [&](unsigned id) {
        ui::CommandState state;
        EXPECT_TRUE(view->OnUpdateCommand(id, state));
        return state;
    };
    EXPECT_TRUE(state_of(command::TogglePopup).enabled);
    EXPECT_FALSE(state_of(command::TogglePopup).checked);
    EXPECT_FALSE(state_of(command::TogglePopupSize).enabled);

    view->OnCommand(command::TogglePopup);
    ASSERT_GE(popup->Handle(), 0) << "the on-screen keyboard component did not open a keyboard";
    Pump(50);
    // A session file without a place: the keyboard opens at the view's top-left corner.
    const QPoint corner = view->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(QPoint(popup->Left(), popup->Top()), corner);
    EXPECT_TRUE(state_of(command::TogglePopup).checked);
    ASSERT_TRUE(state_of(command::TogglePopupSize).enabled);
    const int size = popup->Size();
    view->OnCommand(command::TogglePopupSize);
    EXPECT_NE(popup->Size(), size);
    view->OnCommand(command::TogglePopupSize);
    EXPECT_EQ(popup->Size(), size);

    // The key under the pointer names the PC key that types it; a click on PF1 reaches the host.
    {
        QWidget* keyboard = ShownPopupKeyboard(window_.get());
        ASSERT_NE(keyboard, nullptr);
        QWidget* keys = keyboard->findChild<QWidget*>("osk_keys");
        QWidget* status = keyboard->findChild<QWidget*>("osk_status");
        ASSERT_TRUE(keys && status);
        const osk::KeyboardLayout& layout = *osk::FindLayout(osk::k3270Keyboard, 1);
        const osk::KeySpec* pf1 = osk::KeyAt(layout, 1, 0.5);
        ASSERT_NE(pf1, nullptr);
        // The keys fill the widget but for a margin of 4 pixels.
        const QPoint at(
            static_cast<int>(4 + (pf1->column + pf1->width / 2.0) * (keys->width() - 8.0) / layout.columns),
            static_cast<int>(4 + (pf1->row + pf1->height / 2.0) * (keys->height() - 8.0) / layout.rows));
        QMouseEvent move(QEvent::MouseMove, at, keys->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(keys, &move);
        EXPECT_TRUE(
            WaitFor([&] { return status->property("text").toString().simplified() == "PC Key: F1"; }, 2000))
            << status->property("text").toString().toStdString();
        QTest::mouseClick(keys, Qt::LeftButton, {}, at);
        EXPECT_TRUE(WaitFor(
            [&] { return Screen(document).find("Help: the keys of this emulator") != std::string::npos; },
            5000))
            << Screen(document);
    }

    // A new session language reopens the keyboard, still shown and at the same place.
    const int handle = popup->Handle();
    const int left = popup->Left(), top = popup->Top();
    session::FireNamedEvent(document->GetEventManager(), "LangChangeEvent", 0x040C);
    Pump(50);
    EXPECT_GE(popup->Handle(), 0);
    EXPECT_NE(popup->Handle(), handle);
    EXPECT_TRUE(popup->IsKeyboardOpen());
    EXPECT_EQ(popup->Left(), left);
    EXPECT_EQ(popup->Top(), top);

    // Minimising the session hides its keyboard; restoring it shows the keyboard again.
    auto* frame = view->GetParentFrame();
    ASSERT_NE(frame, nullptr);
    frame->showMinimized();
    Pump(50);
    EXPECT_FALSE(popup->IsKeyboardOpen());
    EXPECT_GE(popup->Handle(), 0);
    frame->showNormal();
    Pump(50);
    EXPECT_TRUE(popup->IsKeyboardOpen());

    // The keyboard's own close box: the next toggle opens a new keyboard.
    QWidget* shown = ShownPopupKeyboard(window_.get());
    ASSERT_NE(shown, nullptr);
    shown->close();
    ASSERT_TRUE(WaitFor([&] { return popup->Handle() < 0; }, 2000));
    EXPECT_FALSE(state_of(command::TogglePopup).checked);
    EXPECT_FALSE(state_of(command::TogglePopupSize).enabled);
    view->OnCommand(command::TogglePopup);
    EXPECT_GE(popup->Handle(), 0);
    Pump(50);
    EXPECT_TRUE(popup->IsKeyboardOpen());
    view->OnCommand(command::TogglePopup);
    EXPECT_LT(popup->Handle(), 0);
    EXPECT_FALSE(popup->IsKeyboardOpen());
}

}  // namespace
}  // namespace keswin::tn3270
