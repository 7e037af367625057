// IND$FILE through a whole 3270 session: a session file with the IND$FILE method opens a 3270
// document over the real Telnet method, logs on to the practice host with typed keys, and the
// session's Transfer object (what a macro's Transfer.SendFile reaches) moves files up and back in
// DFT (model 29) and CUT (model 21), in batches with the progress dialog, and meets the host's faults.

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
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

Bytes ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes EveryByte(int copies) {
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
protected:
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

struct ModeCase {
    const char* name;
    int model;
    std::vector<std::string> options;
    const char* mode;
};

class UpAndBack : public IndFileSessionTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(UpAndBack, EveryByteAnEmptyFileAndAccentedText) {
    const ModeCase& c = GetParam();
    IndFileHost host(home_.Path(), c.options);
    C3270Doc* document = OpenAndLogOn(host, c.model);
    ASSERT_NE(document, nullptr) << host.Log();
    ComPtr<IDispatch> transfer = document->TransferScriptObject();
    ASSERT_TRUE(transfer) << "the session has no transfer method";
    EXPECT_EQ(Call(transfer.Get(), "ProtocolName", {}, DispatchKind::PropertyGet).ToString(), "ORLISK");

    // More than 64 CUT frames of a 24 x 80 screen.
    const Bytes every = EveryByte(320);
    const Bytes accents = {'G', 'r', 0xFC, 0xDF, 'e',  ',', ' ',  'c',
                           'a', 'f', 0xE9, ' ',  0xC6, 'r', 0xF8, '\n'};
    struct File {
        const char* local;
        const char* host;
        const char* format;
        Bytes content;
    };
    const File files[] = {
        {"every.bin", "EVERY.BIN", "binary", every},
        {"empty.bin", "EMPTY.BIN", "binary", {}},
        {"accents.txt", "TEXT.DATA", "ANSI", accents},
    };
    for (const auto& f : files) {
        Put(transfer.Get(), "OrliskLocalFileFormat", Variant(f.format));
        Put(transfer.Get(), "OrliskEnableCRLFHandling", Variant(std::string(f.format) != "binary"));
        WriteBytes(local_ / f.local, f.content);
        EXPECT_TRUE(
            Call(transfer.Get(), "SendFileAs", {Variant((local_ / f.local).string()), Variant(f.host)})
                .ToBool())
            << f.local << host.Log();
        EXPECT_TRUE(fs::exists(host.Folder() / f.host)) << f.host;
        const fs::path back = local_ / (std::string(f.local) + ".back");
        EXPECT_TRUE(Call(transfer.Get(), "ReceiveFileAs", {Variant(f.host), Variant(back.string())}).ToBool())
            << f.host << host.Log();
        // A text goes up with CR LF for each line end and comes back as the host keeps it.
        Bytes expected;
        for (const std::uint8_t b : f.content) {
            if (b == '\n' && std::string(f.format) != "binary") expected.push_back('\r');
            expected.push_back(b);
        }
        EXPECT_EQ(ReadBytes(back), expected) << f.local;
        EXPECT_TRUE(ScreenShown(document));
    }
    const std::string log = host.Log();
    EXPECT_NE(log.find(std::string("\"mode\": \"") + c.mode + "\""), std::string::npos)
        << log.substr(0, 3000);
    if (c.model == 21) EXPECT_NE(log.find("\"same\": true"), std::string::npos) << "the repeated frame";
}

INSTANTIATE_TEST_SUITE_P(Modes, UpAndBack,
                         ::testing::Values(ModeCase{"Dft", 29, {}, "DFT"},
                                           ModeCase{"Cut", 21, {"--cut-repeat", "3"}, "CUT"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IndFileSessionTest, HostCommandsOfTsoCmsAndCics) {
    IndFileHost host(home_.Path(), {});
    C3270Doc* document = OpenAndLogOn(host, 29);
    ASSERT_NE(document, nullptr) << host.Log();
    ComPtr<IDispatch> transfer = document->TransferScriptObject();
    ASSERT_TRUE(transfer);
    WriteBytes(local_ / "profile.exec", {'S', 'A', 'Y', '\n'});
    Put(transfer.Get(), "OrliskHostEnvironment", Variant("cms"));
    EXPECT_TRUE(Call(transfer.Get(), "SendFileAs",
                     {Variant((local_ / "profile.exec").string()), Variant("PROFILE.EXEC.A")})
                    .ToBool());
    Put(transfer.Get(), "OrliskHostEnvironment", Variant("CICS"));
    Put(transfer.Get(), "OrliskLocalFileFormat", Variant("binary"));
    Put(transfer.Get(), "OrliskEnableCRLFHandling", Variant(false));
    EXPECT_TRUE(
        Call(transfer.Get(), "SendFileAs", {Variant((local_ / "profile.exec").string()), Variant("NAME")})
            .ToBool());
    Put(transfer.Get(), "OrliskHostEnvironment", Variant("TSO"));
    Put(transfer.Get(), "OrliskLocalFileFormat", Variant("ASCII"));
    Put(transfer.Get(), "OrliskEnableCRLFHandling", Variant(true));
    Put(transfer.Get(), "OrliskRecordFormat", Variant("Variable"));
    Put(transfer.Get(), "OrliskLogicalRecordLength", Variant(std::int32_t{255}));
    // Without a host name the file goes under its own name.
    EXPECT_TRUE(Call(transfer.Get(), "SendFile", {Variant((local_ / "profile.exec").string())}).ToBool());
    const std::string log = host.Log();
    // The host read CMS, CICS and TSO forms of the command.
    EXPECT_NE(log.find(R"x("system": "CMS", "file": "PROFILE.EXEC.A", "options": ["ASCII", "CRLF"])x"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find(R"x("system": "CICS", "file": "NAME", "options": ["BINARY", "NOCRLF"])x"),
              std::string::npos)
        << log;
    EXPECT_NE(
        log.find(
            R"x("system": "TSO", "file": "PROFILE.EXEC", "options": ["ASCII", "CRLF", "RECFM(V)", "LRECL(255)"])x"),
        std::string::npos)
        << log;
    EXPECT_TRUE(fs::exists(host.Folder() / "PROFILE.EXEC.A"));
    EXPECT_TRUE(fs::exists(host.Folder() / "NAME"));
    EXPECT_TRUE(fs::exists(host.Folder() / "PROFILE.EXEC"));
}

TEST_F(IndFileSessionTest, BatchOfTwoWithProgressDialogAndCancel) {
    IndFileHost host(home_.Path(), {});
    C3270Doc* document = OpenAndLogOn(host, 29);
    ASSERT_NE(document, nullptr) << host.Log();
    ComPtr<IDispatch> transfer = document->TransferScriptObject();
    ASSERT_TRUE(transfer);
    Put(transfer.Get(), "OrliskLocalFileFormat", Variant("binary"));
    Put(transfer.Get(), "OrliskEnableCRLFHandling", Variant(false));
    const Bytes first = EveryByte(400);
    const Bytes second = EveryByte(700);
    WriteBytes(local_ / "first.bin", first);
    WriteBytes(local_ / "second.bin", second);

    // Watch for the progress dialog while the batch runs.
    QString seen_line;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (!widget->inherits("keswin::xfer::CXferProgressDlg") || !widget->isVisible()) continue;
            for (QLabel* label : widget->findChildren<QLabel*>())
                if (label->text().contains("Sending file 2 of 2")) seen_line = label->text();
        }
    });
    watch.start(5);
    const std::string batch = (local_ / "first.bin").string() + "|" + (local_ / "second.bin").string();
    EXPECT_TRUE(Call(transfer.Get(), "SendFile", {Variant(batch)}).ToBool()) << host.Log();
    watch.stop();
    EXPECT_EQ(ReadBytes(host.Folder() / "FIRST.BIN"), first);
    EXPECT_EQ(ReadBytes(host.Folder() / "SECOND.BIN"), second);
    EXPECT_EQ(seen_line, "Sending file 2 of 2");

    // Abort in the progress dialog: the call answers FALSE and the host keeps nothing.
    bool clicked = false;
    QTimer abort;
    QObject::connect(&abort, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (clicked || !widget->inherits("keswin::xfer::CXferProgressDlg") || !widget->isVisible())
                continue;
            if (auto* button = widget->findChild<QPushButton*>()) {
                button->click();
                clicked = true;
            }
        }
    });
    abort.start(1);
    const std::string big = (local_ / "big.bin").string();
    WriteBytes(big, EveryByte(8000));
    EXPECT_FALSE(Call(transfer.Get(), "SendFileAs", {Variant(big), Variant("BIG.BIN")}).ToBool());
    abort.stop();
    EXPECT_TRUE(clicked);
    ASSERT_TRUE(WaitFor([&] { return ScreenShown(document); }, 20000));
    EXPECT_FALSE(fs::exists(host.Folder() / "BIG.BIN")) << host.Log();
    EXPECT_TRUE(WaitFor([&] { return Screen(document).find("Main menu") != std::string::npos; }))
        << Screen(document);
}

struct FaultCase {
    const char* name;
    std::vector<std::string> options;
    bool send;
    const char* message;
};

class Faults : public IndFileSessionTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(Faults, ShowAMessageRestoreTheScreenAndFail) {
    const FaultCase& c = GetParam();
    IndFileHost host(home_.Path(), c.options);
    C3270Doc* document = OpenAndLogOn(host, 29);
    ASSERT_NE(document, nullptr) << host.Log();
    ComPtr<IDispatch> transfer = document->TransferScriptObject();
    ASSERT_TRUE(transfer);
    Put(transfer.Get(), "OrliskLocalFileFormat", Variant("binary"));
    Put(transfer.Get(), "OrliskStartupTimeout", Variant(std::int32_t{10}));
    Put(transfer.Get(), "OrliskResponseTimeout", Variant(std::int32_t{10}));
    const Bytes content = EveryByte(200);
    WriteBytes(local_ / "data.bin", content);
    WriteBytes(host.Folder() / "DATA.BIN", content);
    ::testing::internal::CaptureStderr();
    bool result = true;
    if (c.send) {
        result =
            Call(transfer.Get(), "SendFileAs", {Variant((local_ / "data.bin").string()), Variant("UP.BIN")})
                .ToBool();
    } else {
        const std::string target =
            std::string(c.name) == "LocalDiskFull" ? "/dev/full" : (local_ / "down.bin").string();
        result = Call(transfer.Get(), "ReceiveFileAs", {Variant("DATA.BIN"), Variant(target)}).ToBool();
    }
    EXPECT_FALSE(result);
    // The message may follow the call's end (a lost connection is reported when it has closed).
    // A session whose host went away may close (the program's disconnect option); one that stays
    // shows its screen again.
    const auto shown_or_closed = [&] { return !Alive(document) || ScreenShown(document); };
    WaitFor(shown_or_closed, 5000);
    WaitFor([] { return false; }, 300);
    const std::string messages = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(messages.find(c.message), std::string::npos) << messages;
    EXPECT_TRUE(shown_or_closed());
    if (c.send) EXPECT_FALSE(fs::exists(host.Folder() / "UP.BIN"));
}

INSTANTIATE_TEST_SUITE_P(
    Host, Faults,
    ::testing::Values(
        FaultCase{"HostError", {"--transfer-fault", "host-error", "--fault-after", "2"}, true, "TRANS99"},
        FaultCase{"SilentHost", {"--transfer-fault", "silent", "--fault-after", "2"}, true, "timed out"},
        FaultCase{"HostDiskFull", {"--transfer-fault", "disk-full", "--fault-after", "2"}, true, "TRANS28"},
        FaultCase{"LocalDiskFull", {}, false, "Could not write the local file"},
        FaultCase{"LostConnection",
                  {"--transfer-fault", "drop", "--fault-after", "2"},
                  false,
                  "connection to the host was lost"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace keswin::tn3270
