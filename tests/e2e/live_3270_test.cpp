// A live 3270 session end to end: the session file opens a 3270 document over the real Telnet
// method and services, the host's screens travel socket -> Telnet -> hose -> document -> host
// stream -> engine -> display buffer, and keys typed into the session window travel back. The
// peers are Hercules (its logo screen) and the practice host (log-on with a hidden password).

#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "comm/telnet/hercules.h"
#include "emulator3270/ui/doc.h"
#include "emulator3270/ui/frame_wnd.h"
#include "emulator3270/ui/personality.h"
#include "emulator3270/ui/view.h"
#include "framework/session/personality_entry.h"
#include "framework/textdisp/text_disp_selection.h"
#include "host/host_application.h"
#include "host/inventory_bootstrap.h"
#include "platform/files.h"
#include "platform/message_loop.h"
#include "platform/ui/document_template.h"
#include "platform/ui/qt_message_pump.h"
#include "temp_home.h"

namespace keswin::tn3270 {
namespace {

using comm::testing::ChildProcess;

bool Installed(const char* program) {
    const std::string command = std::string("command -v ") + program + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

/// The practice host on a free loopback port; the port is read from its first line.
class PracticeHost {
public:
    explicit PracticeHost(const std::filesystem::path& folder)
        : log_(folder / "practice.jsonl"),
          process_({"/usr/bin/python3", KESWIN_PRACTICE_HOST, "--tn3270", "0", "--log", log_.string()},
                   folder / "practice.out") {}
    int Port() {
        int port = 0;
        comm::testing::Eventually([&] {
            const std::string out = process_.Output();
            const auto at = out.find("tn3270 127.0.0.1 ");
            if (at == std::string::npos || out.find("ready") == std::string::npos) return false;
            port = std::stoi(out.substr(at + 17));
            return true;
        });
        return port;
    }
    std::string Log() const {
        std::ifstream in(log_);
        return {std::istreambuf_iterator<char>(in), {}};
    }

private:
    std::filesystem::path log_;
    ChildProcess process_;
};

class Live3270Test : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "live_3270_test";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
        loop_ = new MessageLoop;
        pump_ = new ui::QtMessagePump(*loop_);
    }

    void SetUp() override {
        inventory_ = host::OpenInventory(files::ModuleDir() / "modules");
        if (!inventory_) inventory_ = host::OpenInventory(KESWIN_MODULE_DIR);
        ASSERT_TRUE(inventory_) << "the inventory module was not found";
        application_ = std::make_unique<host::HostApplication>(inventory_, true);
        application_->Install();
        window_ = std::make_unique<QMainWindow>();
        area_ = new QMdiArea(window_.get());
        window_->setCentralWidget(area_);
        window_->resize(1000, 700);
        window_->show();
        template_ = std::make_unique<ui::DocumentTemplate>(
            kBrantix.template_id, QString::fromUtf8(kBrantix.document_string.data()),
            session::MakePersonalityClasses<C3270Doc, C3270FrameWnd, C3270View>(kBrantix).classes);
        template_->SetFrameHost([this](ui::FrameWindow* frame) {
            area_->addSubWindow(frame);
            frame->show();
        });
    }

    void TearDown() override {
        if (template_) {
            for (const auto& document : template_->Documents())
                if (!document->IsClosed()) document->OnCloseDocument();
            WaitFor([this] { return template_->Documents().empty(); }, 3000);
        }
        template_.reset();
        window_.reset();
        application_.reset();
        inventory_ = nullptr;
    }

    C3270Doc* Open(int port, bool tn3270e = false) {
        const auto path = home_.Path() / "live.vlw";
        std::ofstream(path, std::ios::binary)
            << "[Session Settings]\r\nPersonality=Brantix\r\nCommunication Method=Telnet\r\n"
            << "[Comm-Telnet]\r\nHostName=127.0.0.1\r\nPortNumber=" << port
            << "\r\nAutoConnect=1\r\nAttempt3270E=" << (tn3270e ? 1 : 0) << "\r\n";
        auto* document = dynamic_cast<C3270Doc*>(template_->OpenDocumentFile(path));
        if (document) document->SetStartupMode(2, true);
        return document;
    }

    /// A folder for the peers' files and logs.
    std::filesystem::path Peers() {
        const auto folder = home_.Path() / "peers";
        std::filesystem::create_directories(folder);
        return folder;
    }

    /// Every row of the session's screen, each ended by a line feed.
    static std::string Screen(C3270Doc* document) {
        C3270HostStream* stream = document ? document->HostStream() : nullptr;
        if (!stream || !stream->display()) return {};
        CTextDispBuffer* buffer = stream->display();
        std::string text;
        for (int row = 0; row < buffer->visible_rows(); ++row) {
            text += buffer->GetSelection().GetTextAt({row, 0, 0}, buffer->visible_columns(), false);
            text += '\n';
        }
        return text;
    }

    bool WaitFor(const std::function<bool()>& done, int timeout_ms = 20000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
        while (std::chrono::steady_clock::now() < end) {
            QApplication::processEvents(QEventLoop::AllEvents, 20);
            loop_->ProcessPending();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }
    void Pump(int ms) {
        WaitFor([] { return false; }, ms);
    }

    static inline QApplication* app_ = nullptr;
    static inline MessageLoop* loop_ = nullptr;
    static inline ui::QtMessagePump* pump_ = nullptr;
    testing::TempHome home_;
    ComPtr<IInventoryManager2> inventory_;
    std::unique_ptr<host::HostApplication> application_;
    std::unique_ptr<QMainWindow> window_;
    QMdiArea* area_ = nullptr;
    std::unique_ptr<ui::DocumentTemplate> template_;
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

}  // namespace
}  // namespace keswin::tn3270
