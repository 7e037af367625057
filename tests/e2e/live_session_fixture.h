#pragma once

// What the live end-to-end tests of the emulator sessions share: the practice host on a free
// loopback port, and a program around the session (Qt, the message loop, the inventory, the host
// application and an MDI window) with a document template of one personality.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "comm/socket/child_process.h"
#include "comm/socket/loopback_peer.h"
#include "framework/session/personality_entry.h"
#include "framework/textdisp/text_disp_buffer.h"
#include "framework/textdisp/text_disp_selection.h"
#include "host/host_application.h"
#include "host/inventory_bootstrap.h"
#include "platform/files.h"
#include "platform/message_loop.h"
#include "platform/ui/document.h"
#include "platform/ui/document_template.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/qt_message_pump.h"
#include "temp_home.h"

namespace keswin::testing {

inline bool Installed(const char* program) {
    const std::string command = std::string("command -v ") + program + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

/// The practice host serving one service ("tn3270" or "tn5250") on a free loopback port, with any
/// further options; a service's port is read from the line it prints for it.
class PracticeHost {
public:
    PracticeHost(const std::filesystem::path& folder, std::string service,
                 std::vector<std::string> options = {})
        : service_(std::move(service)),
          log_(folder / "practice.jsonl"),
          process_(Command(service_, log_, std::move(options)), folder / "practice.out") {}
    /// The port of the service it was started for, or of another one that the options started.
    int Port(const std::string& service = {}) {
        int port = 0;
        const std::string prefix = (service.empty() ? service_ : service) + " 127.0.0.1 ";
        comm::testing::Eventually([&] {
            const std::string out = process_.Output();
            const auto at = out.find(prefix);
            if (at == std::string::npos || out.find("ready") == std::string::npos) return false;
            port = std::stoi(out.substr(at + prefix.size()));
            return true;
        });
        return port;
    }
    std::string Log() const {
        std::ifstream in(log_);
        return {std::istreambuf_iterator<char>(in), {}};
    }

private:
    static std::vector<std::string> Command(const std::string& service, const std::filesystem::path& log,
                                            std::vector<std::string> options) {
        std::vector<std::string> command{
            "/usr/bin/python3", KESWIN_PRACTICE_HOST, "--" + service, "0", "--log", log.string()};
        command.insert(command.end(), options.begin(), options.end());
        return command;
    }

    std::string service_;
    std::filesystem::path log_;
    comm::testing::ChildProcess process_;
};

/// A program around live sessions of one personality: sessions open from files written into the
/// test's home and show in an MDI window; every wait pumps Qt and the message loop.
class LiveSessionTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // One program for all the suites of a test binary: Qt allows one application object.
        if (app_) return;
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "live_session_test";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
        loop_ = new MessageLoop;
        pump_ = new ui::QtMessagePump(*loop_);
    }

    template <class Document, class Frame, class View>
    void StartProgram(const session::Personality& personality, QSize size = {1100, 760}) {
        inventory_ = host::OpenInventory(files::ModuleDir() / "modules");
        if (!inventory_) inventory_ = host::OpenInventory(KESWIN_MODULE_DIR);
        ASSERT_TRUE(inventory_) << "the inventory module was not found";
        application_ = std::make_unique<host::HostApplication>(inventory_, true);
        application_->Install();
        window_ = std::make_unique<QMainWindow>();
        area_ = new QMdiArea(window_.get());
        window_->setCentralWidget(area_);
        window_->resize(size);
        window_->show();
        template_ = std::make_unique<ui::DocumentTemplate>(
            personality.template_id, QString::fromUtf8(personality.document_string.data()),
            session::MakePersonalityClasses<Document, Frame, View>(personality).classes);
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

    /// Writes a session file and opens it; null when it does not open.
    ui::Document* OpenSessionFile(const std::string& contents) {
        const auto path = home_.Path() / "live.vlw";
        std::ofstream(path, std::ios::binary) << contents;
        return template_->OpenDocumentFile(path);
    }

    /// A folder for the peers' files and logs.
    std::filesystem::path Peers(const std::string& name = "peers") {
        const auto folder = home_.Path() / name;
        std::filesystem::create_directories(folder);
        return folder;
    }

    /// Every row of a display's screen, each ended by a line feed.
    static std::string ScreenOf(CTextDispBuffer* buffer) {
        if (!buffer) return {};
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
    TempHome home_;
    ComPtr<IInventoryManager2> inventory_;
    std::unique_ptr<host::HostApplication> application_;
    std::unique_ptr<QMainWindow> window_;
    QMdiArea* area_ = nullptr;
    std::unique_ptr<ui::DocumentTemplate> template_;
};

}  // namespace keswin::testing
