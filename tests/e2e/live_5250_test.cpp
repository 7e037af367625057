// A live 5250 session end to end: the session file opens a 5250 document over the real Telnet
// method and services, the practice host's screens travel socket -> Telnet -> hose -> document ->
// host stream -> engine -> display buffer, and keys typed into the session window go back through
// the "NewDef" map. The host's log says what arrived: the query reply, the sign-on with its hidden
// password, the form's fields after Field Exit, Field+, Field- and Dup, Help and System Request.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QtTest>
#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "emulator5250/ui/doc.h"
#include "emulator5250/ui/frame_wnd.h"
#include "emulator5250/ui/personality.h"
#include "emulator5250/ui/view.h"
#include "framework/session/event_subscription.h"
#include "framework/session/session_scripting.h"
#include "interfaces/macro_recorder.h"
#include "live_session_fixture.h"

namespace keswin::tn5250 {
namespace {

using keswin::testing::Installed;
using keswin::testing::PracticeHost;

/// Sends UDP probes to a loopback port until the capture file grows: then the capture runs.
bool CaptureRunning(const std::filesystem::path& file, int probe_port) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(probe_port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const auto size = [&] {
        std::error_code error;
        const auto bytes = std::filesystem::file_size(file, error);
        return error ? 0 : bytes;
    };
    const auto empty = size();
    const bool running = comm::testing::Eventually([&] {
        ::sendto(fd, "probe", 5, 0, reinterpret_cast<sockaddr*>(&address), sizeof address);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return size() > empty && size() > 0;
    });
    ::close(fd);
    return running;
}

/// The capture as tshark's one line per frame.
std::string CaptureText(const std::filesystem::path& capture, const std::string& decode) {
    return comm::testing::CommandOutput("tshark -r '" + capture.string() + "'" + decode + " 2>&1");
}

/// The rows of tshark's expert table (warnings and errors) that are not TCP's own: loopback TCP
/// retransmits now and then, and that says nothing of the bytes that it carries.
int ExpertRowsBeyondTcp(const std::string& expert) {
    std::istringstream lines(expert);
    std::string line;
    int rows = 0;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string frequency, group, protocol;
        if (!(fields >> frequency >> group >> protocol)) continue;
        if (frequency.find_first_not_of("0123456789") != std::string::npos) continue;
        if (protocol != "TCP") ++rows;
    }
    return rows;
}

std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t count = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

class Live5250Test : public keswin::testing::LiveSessionTest {
protected:
    void SetUp() override { StartProgram<C5250Doc, C5250FrameWnd, C5250View>(kCorvane); }

    C5250Doc* Open(int port) {
        auto* document = dynamic_cast<C5250Doc*>(
            OpenSessionFile("[Session Settings]\r\nPersonality=Corvane\r\nCommunication Method=Telnet\r\n"
                            "[Comm-Telnet]\r\nHostName=127.0.0.1\r\nPortNumber=" +
                            std::to_string(port) + "\r\nAutoConnect=1\r\n"));
        if (document) document->SetStartupMode(2, true);
        return document;
    }

    std::string Screen() const {
        C5250HostStream* stream = document_ ? document_->HostStream() : nullptr;
        return ScreenOf(stream ? stream->display() : nullptr);
    }
    bool ScreenShows(const std::string& text, int timeout_ms = 20000) {
        return WaitFor([&] { return Screen().find(text) != std::string::npos; }, timeout_ms);
    }
    bool LogShows(const PracticeHost& host, const std::string& text) {
        return WaitFor([&] { return host.Log().find(text) != std::string::npos; });
    }
    /// Waits until the host has answered and the keyboard is free again.
    bool Unlocked() {
        return WaitFor([&] { return document_->HostStream() && !document_->KeyboardLocked(); });
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(display_, key, modifiers);
        Pump(30);
    }
    void Type(const char* text) {
        QTest::keyClicks(display_, text);
        Pump(30);
    }

    /// Opens the session and waits for the sign-on screen with the keyboard free.
    void SignOnScreen(int port) {
        document_ = Open(port);
        ASSERT_NE(document_, nullptr);
        ASSERT_TRUE(ScreenShows("Sign On")) << Screen();
        ASSERT_TRUE(Unlocked());
        auto* view = dynamic_cast<C5250View*>(document_->session::CAllEmDoc::GetView());
        ASSERT_NE(view, nullptr);
        view_ = view;
        display_ = view->Display();
        display_->setFocus();
    }

    /// The operator information line of the session's frame.
    C5250StatusLine* StatusLine() const {
        auto* frame = view_ ? dynamic_cast<C5250FrameWnd*>(view_->GetParentFrame()) : nullptr;
        return frame ? frame->StatusLine() : nullptr;
    }

    C5250Doc* document_ = nullptr;
    C5250View* view_ = nullptr;
    ui::TextDisplayWidget* display_ = nullptr;
};

TEST_F(Live5250Test, SignOnTypeIntoTheFormAndUseTheFieldKeys) {
    PracticeHost practice(Peers(), "tn5250");
    const int port = practice.Port();
    ASSERT_GT(port, 0);
    SignOnScreen(port);
    ASSERT_NE(display_, nullptr);
    C5250View* view = view_;
    EXPECT_NE(Screen().find("Display . . . . :   IBM-3179-2"), std::string::npos) << Screen();
    EXPECT_TRUE(LogShows(practice, "\"query-reply\", \"device_type\": \"3179\"")) << practice.Log();

    // The automation members read the sign-on screen: the cursor stands in the user field.
    EXPECT_TRUE(document_->BufferFormatted());
    EXPECT_TRUE(document_->IsProtected(1, 1));
    EXPECT_FALSE(document_->IsProtected(8, 53));
    EXPECT_TRUE(document_->IsFieldMark(8, 53));
    EXPECT_FALSE(document_->IsFieldMark(8, 54));
    EXPECT_FALSE(document_->IsNumeric(8, 53));
    EXPECT_EQ(document_->FieldStartRow(), 8);
    EXPECT_EQ(document_->FieldStartCol(), 53);
    EXPECT_EQ(document_->FieldEndCol(), 62);
    EXPECT_FALSE(document_->FieldModified());
    EXPECT_FALSE(document_->In3270());
    EXPECT_EQ(document_->TranslateText("\xC1\xC2\x40\xF1", true), "AB 1");
    EXPECT_EQ(document_->TranslateText("AB", false), "AB");
    EXPECT_FALSE(document_->SetCursorPosition(25, 1, 0));
    ASSERT_TRUE(document_->SetCursorPosition(9, 53, 0));
    EXPECT_EQ(document_->FieldStartRow(), 9);
    ASSERT_TRUE(document_->SetCursorPosition(8, 53, 0));

    // User ID, Field Exit (keypad Enter) to the password field, the password, Enter.
    Type("alice");
    EXPECT_EQ(document_->FieldText(8, 53).substr(0, 5), "ALICE");
    EXPECT_TRUE(document_->FieldModified());
    Key(Qt::Key_Enter, Qt::KeypadModifier);
    Type("demo");
    const std::string typed = Screen();
    EXPECT_NE(typed.find("ALICE"), std::string::npos) << "the user field is monocase\n" << typed;
    EXPECT_EQ(typed.find("demo"), std::string::npos) << "the password field shows nothing\n" << typed;
    // The keyboard stays locked from the AID key until the host frees it.
    QTest::keyClick(display_, Qt::Key_Return);
    EXPECT_TRUE(document_->KeyboardLocked());
    ASSERT_TRUE(ScreenShows("Main Menu")) << Screen() << practice.Log();
    EXPECT_NE(Screen().find("Signed on as ALICE"), std::string::npos) << Screen();
    EXPECT_TRUE(LogShows(practice, "\"logon\", \"user\": \"ALICE\", \"accepted\": true")) << practice.Log();
    EXPECT_EQ(practice.Log().find("demo"), std::string::npos) << "the host logs no password";

    // A letter in the digits-only selection is an operator error; Help sends its code to the host.
    ASSERT_TRUE(Unlocked());
    Type("x");
    ASSERT_NE(Screen().find("0009 = This field must have numeric characters."), std::string::npos)
        << Screen();
    EXPECT_EQ(StatusLine()->PaneText(2), "X");
    EXPECT_EQ(StatusLine()->PaneText(3), "0009");
    const std::string error = "0009";
    Key(Qt::Key_ScrollLock);
    ASSERT_TRUE(LogShows(practice, "\"name\": \"HELP\", \"screen\": \"menu\", \"error\": \"" + error))
        << error << "\n"
        << practice.Log();
    ASSERT_TRUE(ScreenShows("Keys of This Emulator")) << Screen();
    ASSERT_TRUE(Unlocked());
    Key(Qt::Key_F3);
    ASSERT_TRUE(ScreenShows("Main Menu")) << Screen();
    ASSERT_TRUE(Unlocked());

    // Left Ctrl is Reset: the error goes and the field takes digits again.
    Type("x");
    ASSERT_EQ(StatusLine()->PaneText(3), "0009");
    Key(Qt::Key_Control);
    EXPECT_EQ(StatusLine()->PaneText(3), "    ");
    EXPECT_EQ(Screen().find("0009 ="), std::string::npos) << Screen();

    // The order form.
    Type("1");
    Key(Qt::Key_Return);
    ASSERT_TRUE(ScreenShows("Order Entry")) << Screen() << practice.Log();
    ASSERT_TRUE(Unlocked());
    Type("Bob");
    Key(Qt::Key_Enter, Qt::KeypadModifier);  // Field Exit
    Type("ab1");
    Key(Qt::Key_Tab);
    Type("12");
    Key(Qt::Key_Plus, Qt::KeypadModifier);  // Field+: right-adjusted with zeros
    Type("25");
    Key(Qt::Key_Minus, Qt::KeypadModifier);  // Field-: negative
    Type("3");
    Key(Qt::Key_Enter, Qt::KeypadModifier);  // Field Exit: right-adjusted with blanks
    Key(Qt::Key_Insert, Qt::ShiftModifier);  // Dup into the comment
    const std::string form = Screen();
    EXPECT_NE(form.find("00012"), std::string::npos) << form;
    EXPECT_NE(form.find("AB1"), std::string::npos) << "the item field is monocase\n" << form;
    Key(Qt::Key_Return);
    ASSERT_TRUE(LogShows(practice, "\"form\", \"number\": 1")) << practice.Log();
    const std::string log = practice.Log();
    EXPECT_NE(log.find("\"name\": \"Bob\""), std::string::npos) << log;
    EXPECT_NE(log.find("\"quantity\": \"00012\""), std::string::npos) << log;
    EXPECT_NE(log.find("\"price\": \"-25\""), std::string::npos) << log;
    EXPECT_NE(log.find("\"copies\": \" 3\""), std::string::npos) << log;
    // Dup fills the comment with the Dup character, which the host shows as "*".
    EXPECT_NE(log.find("\"comment\": \"" + std::string(40, '*') + "\""), std::string::npos) << log;
    ASSERT_TRUE(ScreenShows("Order 1: Bob, 12 x AB1, price change -25")) << Screen();

    // System Request: the error line takes the request, Enter sends it.
    ASSERT_TRUE(Unlocked());
    Key(Qt::Key_Escape, Qt::ShiftModifier);
    Type("3");
    Key(Qt::Key_Return);
    ASSERT_TRUE(LogShows(practice, "\"name\": \"SYSREQ\", \"screen\": \"form\", \"text\": \"3\""))
        << practice.Log();
    ASSERT_TRUE(ScreenShows("System request 3")) << Screen();

    // Over Telnet the FTP transfer items stay and the other transfer items go; over SNA APPC the
    // FTP items go too.
    const auto has = [](const ui::MenuDescription& menu, unsigned id) {
        const std::function<bool(const std::vector<ui::MenuItem>&)> find = [&](const auto& items) {
            for (const ui::MenuItem& item : items)
                if (item.id == id || find(item.children)) return true;
            return false;
        };
        return find(menu);
    };
    using namespace session::emulator_command;
    ui::MenuDescription menu = document_->BuildSessionMenu();
    EXPECT_TRUE(has(menu, XferDragDrop));
    EXPECT_TRUE(has(menu, XferCommandMode));
    for (const unsigned id : {XferSend, XferReceive, XferProtocol, XferProperties})
        EXPECT_FALSE(has(menu, id)) << id;
    const CommLinkState appc{3, 1, 1, 1, 1, 1};
    document_->CommMethodCallback(kCallbackLinkState, reinterpret_cast<std::uintptr_t>(&appc), 0);
    menu = document_->BuildSessionMenu();
    EXPECT_FALSE(has(menu, XferDragDrop));
    EXPECT_FALSE(has(menu, XferCommandMode));
}

// The typed-data examples over the real Telnet method: a host sends a screen with one 5-cell field
// and a read command; AB and Enter come back as the read command asks.
TEST_F(Live5250Test, TypedFieldArrivesAsTheReadCommandAsks) {
    const std::string screen = "04 40 04 11 00 08 11 05 0A 1D 40 00 24 00 05 04 ";
    const auto hex = [](const std::string& spaced) {
        std::string out;
        for (const char c : spaced)
            if (c != ' ') out += c;
        return out;
    };
    comm::testing::ChildProcess peer(
        {"/usr/bin/python3", KESWIN_E2E_DIR "/tn5250_record_peer.py", KESWIN_PRACTICE_HOST_DIR,
         hex(screen + "52 00 00"), hex(screen + "42 00 00")},
        Peers() / "peer.out");
    ASSERT_TRUE(peer.WaitForOutput("port ")) << peer.Output();
    const std::string out = peer.Output();
    const int port = std::stoi(out.substr(out.find("port ") + 5));
    document_ = Open(port);
    ASSERT_NE(document_, nullptr);
    ASSERT_TRUE(WaitFor([&] { return document_->HostStream() && document_->FieldStartRow() == 5; }))
        << Screen();
    auto* view = dynamic_cast<C5250View*>(document_->session::CAllEmDoc::GetView());
    ASSERT_NE(view, nullptr);
    display_ = view->Display();
    display_->setFocus();
    Type("AB");
    Key(Qt::Key_Return);
    ASSERT_TRUE(WaitFor([&] { return peer.Output().find("inbound") != std::string::npos; })) << peer.Output();
    EXPECT_NE(peer.Output().find("inbound 05 0D F1 11 05 0B C1 C2\n"), std::string::npos) << peer.Output();
    // The second screen reads every input field.
    ASSERT_TRUE(WaitFor([&] {
        return Screen().substr(4 * 81 + 10, 2) == "  " && !document_->KeyboardLocked();
    })) << Screen();
    Type("AB");
    Key(Qt::Key_Return);
    ASSERT_TRUE(WaitFor([&] { return peer.Output().find("done") != std::string::npos; }, 5000) ||
                Count(peer.Output(), "inbound") == 2)
        << peer.Output();
    EXPECT_NE(peer.Output().find("inbound 05 0D F1 C1 C2 40 40 40\n"), std::string::npos) << peer.Output();
}

// The whole sign-on as the loopback interface carried it, read by tshark's TN5250 dissector: nothing
// malformed. The host's query draws exactly one reply, and nothing after it is refused.
TEST_F(Live5250Test, WholeSignOnCapturedOnLoopbackIsWellFormed) {
    if (!Installed("tshark") || !Installed("dumpcap")) FAIL() << "tshark is missing: ./test installs it";
    PracticeHost practice(Peers(), "tn5250");
    const int port = practice.Port();
    ASSERT_GT(port, 0);
    const auto capture = Peers() / "signon.pcapng";
    const int probe = comm::testing::FreeLoopbackPort();
    auto dumpcap = std::make_unique<comm::testing::ChildProcess>(
        std::vector<std::string>{"dumpcap", "-q", "-i", "lo", "-f",
                                 "tcp port " + std::to_string(port) + " or udp port " + std::to_string(probe),
                                 "-w", capture.string()},
        Peers() / "dumpcap.out");
    ASSERT_TRUE(dumpcap->WaitForOutput("Capturing on")) << dumpcap->Output();
    ASSERT_TRUE(CaptureRunning(capture, probe)) << dumpcap->Output();
    SignOnScreen(port);
    ASSERT_NE(display_, nullptr);
    Type("alice");
    Key(Qt::Key_Tab);
    Type("demo");
    Key(Qt::Key_Return);
    ASSERT_TRUE(ScreenShows("Main Menu")) << Screen() << practice.Log();
    ASSERT_TRUE(Unlocked());
    Type("90");
    Key(Qt::Key_Return);
    ASSERT_TRUE(ScreenShows("Signed off.")) << Screen();
    Pump(300);
    dumpcap.reset();
    if (const char* keep = std::getenv("KESWIN_KEEP_CAPTURE")) std::filesystem::copy_file(capture, keep);

    const std::string log = practice.Log();
    EXPECT_EQ(Count(log, "\"query-reply\""), 1u) << log;
    EXPECT_EQ(log.find("negative-response"), std::string::npos) << log;
    EXPECT_EQ(log.find("malformed"), std::string::npos) << log;
    const std::string decode = " -d tcp.port==" + std::to_string(port) + ",telnet";
    const std::string text =
        comm::testing::CommandOutput("tshark -r '" + capture.string() + "'" + decode + " -V 2>&1");
    EXPECT_NE(text.find("TN5250"), std::string::npos) << text.substr(0, 4000);
    EXPECT_EQ(text.find("Malformed"), std::string::npos)
        << text.substr(text.find("Malformed") > 3000 ? text.find("Malformed") - 3000 : 0, 4000);
    const std::string expert = comm::testing::CommandOutput("tshark -r '" + capture.string() + "'" + decode +
                                                            " -q -z expert,warn 2>&1");
    EXPECT_EQ(ExpertRowsBeyondTcp(expert), 0) << expert << CaptureText(capture, decode);
}

TEST_F(Live5250Test, ARecordedSignOnHasTheKeysAndTextButNotThePassword) {
    PracticeHost practice(Peers(), "tn5250");
    const int port = practice.Port();
    ASSERT_GT(port, 0);
    SignOnScreen(port);
    session::CSessionScripting* scripting = document_->GetScripting();
    ASSERT_NE(scripting->GetUserScript(), nullptr) << "no script engine";
    const auto macro_file = scripting->UserScriptPath();
    const std::string name = "SignOn", description = "Signs on to the practice host";
    RecordStartRequest start{scripting->GetUserScript(), &name, &description};
    ASSERT_EQ(session::FireNamedEvent(document_->GetEventManager(), "RecordStartRecordingEvent",
                                      reinterpret_cast<std::intptr_t>(&start)),
              0);
    Type("alice");
    Key(Qt::Key_Tab);
    Type("demo");
    QTest::keyClick(display_, Qt::Key_Return);
    ASSERT_TRUE(ScreenShows("Main Menu")) << Screen() << practice.Log();
    ASSERT_EQ(session::FireNamedEvent(document_->GetEventManager(), "RecordStopRecordingEvent", 0), 0);
    std::ifstream in(macro_file);
    const std::string macro{std::istreambuf_iterator<char>(in), {}};
    EXPECT_NE(macro.find("Sub SignOn"), std::string::npos) << macro;
    EXPECT_NE(macro.find("Session.Send \"alice\""), std::string::npos) << macro;
    EXPECT_NE(macro.find("Session.SendKey \"FTAB\""), std::string::npos) << macro;
    EXPECT_NE(macro.find("Session.Send PasswordBox("), std::string::npos) << macro;
    EXPECT_NE(macro.find("Session.SendKey \"ENTER\""), std::string::npos) << macro;
    EXPECT_EQ(macro.find("demo"), std::string::npos) << "the password must not be in the macro\n" << macro;

    // The terminal name that a method reports is kept (and the model pane redrawn).
    const std::string device = "QPADEV0001";
    EXPECT_EQ(document_->CommMethodCallback(kCallbackDeviceName, reinterpret_cast<std::uintptr_t>(&name), 0),
              1);
    EXPECT_EQ(document_->DeviceName(), name);
}

}  // namespace
}  // namespace keswin::tn5250
