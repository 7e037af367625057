#pragma once

// A whole 3270 session with the IND$FILE method against the practice host, for the end-to-end
// tests and the transfer bench: the program's services, a session window in a main window, the
// log-on with typed keys, and the session's Transfer object as a macro reaches it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include "comm/socket/child_process.h"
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

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

inline Bytes ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline Bytes EveryByte(int copies) {
    Bytes bytes;
    for (int k = 0; k < copies; ++k)
        for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<std::uint8_t>(i));
    return bytes;
}

/// The practice host with an IND$FILE folder, on a free loopback port.
class IndFileHost {
public:
    IndFileHost(const fs::path& folder, const std::vector<std::string>& options)
        : folder_(folder / "host"), log_(folder / "practice.jsonl") {
        fs::create_directories(folder_);
        std::vector<std::string> argv = {"/usr/bin/python3", KESWIN_PRACTICE_HOST, "--tn3270", "0",
                                         "--transfer-dir",   folder_.string(),     "--log",    log_.string()};
        argv.insert(argv.end(), options.begin(), options.end());
        process_ = std::make_unique<comm::testing::ChildProcess>(argv, folder / "practice.out");
    }
    int Port() {
        if (!process_->WaitForOutput("ready")) return 0;
        const std::string out = process_->Output();
        const auto at = out.find("tn3270 127.0.0.1 ");
        return at == std::string::npos ? 0 : std::stoi(out.substr(at + 17));
    }
    std::string Log() const {
        std::ifstream in(log_);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    const fs::path& Folder() const { return folder_; }

private:
    fs::path folder_;
    fs::path log_;
    std::unique_ptr<comm::testing::ChildProcess> process_;
};

class IndFileSessionTest : public ::testing::Test {
public:
    void TestBody() override {}

    static void SetUpTestSuite() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "indfile_session_test";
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
        local_ = home_.Path() / "local";
        fs::create_directories(local_);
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

    /// Opens a session of that model on the host and logs on; the document, or null.
    C3270Doc* OpenAndLogOn(IndFileHost& host, int model) {
        const int port = host.Port();
        if (port <= 0) return nullptr;
        const auto path = home_.Path() / "indfile.vlw";
        std::ofstream(path, std::ios::binary)
            << "[Session Settings]\r\nPersonality=Brantix\r\nCommunication Method=Telnet\r\n"
            << "Xfer Method=IND$FILE\r\n[TN3270]\r\nOperLevel=" << model << "\r\n"
            << "[Comm-Telnet]\r\nHostName=127.0.0.1\r\nPortNumber=" << port << "\r\nAutoConnect=1\r\n";
        auto* document = dynamic_cast<C3270Doc*>(template_->OpenDocumentFile(path));
        if (!document) return nullptr;
        document->SetStartupMode(2, true);
        if (!WaitFor([&] { return Screen(document).find("User ID") != std::string::npos; })) return nullptr;
        auto* view = dynamic_cast<C3270View*>(document->session::CAllEmDoc::GetView());
        if (!view) return nullptr;
        ui::TextDisplayWidget* display = view->Display();
        QTest::keyClicks(display, "alice");
        QTest::keyClick(display, Qt::Key_Tab);
        QTest::keyClicks(display, "demo");
        QTest::keyClick(display, Qt::Key_Enter, Qt::KeypadModifier);
        if (!WaitFor([&] { return Screen(document).find("Main menu") != std::string::npos; })) return nullptr;
        return document;
    }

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

    bool Alive(C3270Doc* document) const {
        for (const auto& open : template_->Documents())
            if (open.get() == document && !document->IsClosed()) return true;
        return false;
    }

    static bool ScreenShown(C3270Doc* document) {
        return document->HostStream() && document->HostStream()->display() &&
               document->HostStream()->display()->screen_shown();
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

    /// A member of the session's Transfer object, as a macro calls it.
    static Variant Call(IDispatch* transfer, std::string_view name, std::vector<Variant> args,
                        DispatchKind kind = DispatchKind::Method) {
        DispId id = kDispIdUnknown;
        EXPECT_EQ(transfer->GetIDOfName(name, &id), S_OK) << name;
        Variant result;
        EXPECT_EQ(transfer->Invoke(id, kind, args, &result), S_OK) << name;
        return result;
    }
    static void Put(IDispatch* transfer, std::string_view name, Variant value) {
        Call(transfer, name, {std::move(value)}, DispatchKind::PropertyPut);
    }

protected:
    static inline QApplication* app_ = nullptr;
    static inline MessageLoop* loop_ = nullptr;
    static inline ui::QtMessagePump* pump_ = nullptr;
    testing::TempHome home_;
    fs::path local_;
    ComPtr<IInventoryManager2> inventory_;
    std::unique_ptr<host::HostApplication> application_;
    std::unique_ptr<QMainWindow> window_;
    QMdiArea* area_ = nullptr;
    std::unique_ptr<ui::DocumentTemplate> template_;
};

}  // namespace keswin::tn3270
