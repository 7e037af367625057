// A live 3270 session end to end: the session file opens a 3270 document over the real Telnet
// method and services, the host's screens travel socket -> Telnet -> hose -> document -> host
// stream -> engine -> display buffer, and keys typed into the session window travel back. The
// peers are Hercules (its logo screen) and the practice host (log-on with a hidden password).

#include <gtest/gtest.h>

#include <QtTest>
#include <string>

#include "comm/telnet/hercules.h"
#include "emulator3270/ui/doc.h"
#include "emulator3270/ui/frame_wnd.h"
#include "emulator3270/ui/personality.h"
#include "emulator3270/ui/view.h"
#include "live_session_fixture.h"

namespace keswin::tn3270 {
namespace {

using keswin::testing::Installed;
using keswin::testing::PracticeHost;

class Live3270Test : public keswin::testing::LiveSessionTest {
protected:
    void SetUp() override { StartProgram<C3270Doc, C3270FrameWnd, C3270View>(kBrantix); }

    C3270Doc* Open(int port, bool tn3270e = false) {
        auto* document = dynamic_cast<C3270Doc*>(OpenSessionFile(
            "[Session Settings]\r\nPersonality=Brantix\r\nCommunication Method=Telnet\r\n"
            "[Comm-Telnet]\r\nHostName=127.0.0.1\r\nPortNumber=" +
            std::to_string(port) + "\r\nAutoConnect=1\r\nAttempt3270E=" + (tn3270e ? "1" : "0") + "\r\n"));
        if (document) document->SetStartupMode(2, true);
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
    EXPECT_TRUE(view->StatusLine()->PaneText(0).contains(QChar(0x21C4)));
}

TEST_F(Live3270Test, PracticeHostLogOnWithTypedKeys) {
    PracticeHost practice(Peers(), "tn3270");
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
}

}  // namespace
}  // namespace keswin::tn3270
