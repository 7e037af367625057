// Closing a session while one of its transfers runs, as a person closes its window: IND$FILE each
// way in a 3270 session, and Kermit each way in a 3270 session in line mode, against the practice
// host. Whatever the point of the close, nothing crashes or hangs, the session and its windows go,
// the call that started the transfer does not answer TRUE for a file that did not arrive whole, and
// the next session opens and works. Rounds of whole sessions (open, connect, transfer, close) give
// back every descriptor and thread they took.

#include <QPointer>
#include <QProgressBar>

#include "emulator5250/ui/doc.h"
#include "emulator5250/ui/frame_wnd.h"
#include "emulator5250/ui/personality.h"
#include "emulator5250/ui/view.h"
#include "indfile_session.h"
#include "session_rounds.h"

namespace keswin::tn3270 {
namespace {

/// Where along a transfer the window is closed, in eighths of the file that has arrived at the
/// receiving end: 0 as soon as the transfer has been asked for, before any data.
constexpr int kClosePoints[] = {0, 1, 3, 6};

/// Watches the file that grows at the receiving end and closes the session's window when the
/// point is reached.
class CloserAtPoint {
public:
    CloserAtPoint(ui::FrameWindow* frame, fs::path growing, std::uintmax_t bytes)
        : frame_(frame), growing_(std::move(growing)), bytes_(bytes) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Check(); });
        timer_.start(1);
    }
    bool Closed() const { return closed_; }

private:
    void Check() {
        if (closed_ || !frame_) return;
        std::error_code error;
        const auto size = fs::file_size(growing_, error);
        if (bytes_ > 0 && (error || size < bytes_)) return;
        closed_ = true;
        timer_.stop();
        frame_->close();
    }

    QPointer<ui::FrameWindow> frame_;
    fs::path growing_;
    std::uintmax_t bytes_;
    bool closed_ = false;
    QTimer timer_;
};

/// The practice host's Kermit service: its gkermit takes and gives files at the "kermit>" prompt.
class KermitHost : public testing::PracticeHost {
public:
    explicit KermitHost(const fs::path& folder)
        : testing::PracticeHost(folder, "kermit",
                                {"--kermit-folder", Made(folder / "kermit-files").string()}),
          folder_(folder / "kermit-files") {}
    const fs::path& Folder() const { return folder_; }

private:
    static fs::path Made(const fs::path& folder) {
        fs::create_directories(folder);
        return folder;
    }
    fs::path folder_;
};

class CloseDuringTransfer : public IndFileSessionTest {
protected:
    /// A 3270 session in line mode with the Kermit method, at the host's prompt.
    C3270Doc* OpenAtPrompt(KermitHost& host) {
        const int port = host.Port();
        if (port <= 0) return nullptr;
        const auto path = home_.Path() / "kermit.vlw";
        std::ofstream(path, std::ios::binary)
            << "[Session Settings]\r\nPersonality=Brantix\r\nCommunication Method=Telnet\r\n"
            << "Xfer Method=Kermit\r\n[Comm-Telnet]\r\nHostName=127.0.0.1\r\nPortNumber=" << port
            << "\r\nAutoConnect=1\r\n[Xfer-Kermit]\r\nPacketLength=1024\r\nChkSumType=3\r\n"
            << "OverWriteExistingFile=1\r\n";
        auto* document = dynamic_cast<C3270Doc*>(template_->OpenDocumentFile(path));
        if (!document) return nullptr;
        document->SetStartupMode(2, true);
        ComPtr<IDispatch> session = document->GetAutomationObject();
        if (!session) return nullptr;
        const auto screen = [&] {
            return Call(session.Get(), "ScreenText",
                        {Variant(std::int32_t{1}), Variant(std::int32_t{1}), Variant(std::int32_t{1}),
                         Variant(std::int32_t{32767})})
                .ToString();
        };
        if (!WaitFor([&] { return screen().find("kermit>") != std::string::npos; })) return nullptr;
        return document;
    }

    static ui::FrameWindow* FrameOf(C3270Doc* document) {
        auto* view = document->session::CAllEmDoc::GetView();
        return view ? view->GetParentFrame() : nullptr;
    }

    /// Closes the window at the point while `start` runs the transfer; checks that the session
    /// goes and that an answer of TRUE came with the whole file. Answers the call's result.
    bool CloseAt(C3270Doc* document, int eighths, const std::function<bool()>& start, const fs::path& arrived,
                 const Bytes& content) {
        ui::FrameWindow* frame = FrameOf(document);
        EXPECT_NE(frame, nullptr);
        fs::remove(arrived);
        CloserAtPoint closer(frame, arrived, content.size() * static_cast<std::uintmax_t>(eighths) / 8);
        ::testing::internal::CaptureStderr();
        const auto began = std::chrono::steady_clock::now();
        const bool result = start();
        const bool gone = WaitFor([&] { return !Alive(document); }, 20000);
        const std::string messages = ::testing::internal::GetCapturedStderr();
        EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(60)) << "the close hung";
        EXPECT_TRUE(closer.Closed()) << "the transfer ended before the point";
        EXPECT_TRUE(gone) << "the session stayed open after its window was closed\n" << messages;
        if (result) {
            EXPECT_EQ(ReadBytes(arrived), content) << "TRUE for a file that did not arrive whole";
        }
        // Nothing of the session is left on the screen.
        for (QWidget* widget : QApplication::topLevelWidgets())
            EXPECT_FALSE(widget->inherits("keswin::xfer::CXferProgressDlg") && widget->isVisible())
                << "the progress dialog outlived its session";
        EXPECT_TRUE(area_->subWindowList().isEmpty());
        return result;
    }
};

struct Way {
    const char* name;
    bool send;
};

class IndFileClose : public CloseDuringTransfer, public ::testing::WithParamInterface<Way> {};

TEST_P(IndFileClose, AtEveryPointTheSessionGoesAndNoPartialFileIsReportedWhole) {
    const bool send = GetParam().send;
    IndFileHost host(home_.Path(), {});
    const Bytes content = EveryByte(6000);
    int failures_reported = 0;
    for (const int eighths : kClosePoints) {
        SCOPED_TRACE("closed at " + std::to_string(eighths) + "/8");
        C3270Doc* document = OpenAndLogOn(host, 29);
        ASSERT_NE(document, nullptr) << host.Log();
        ComPtr<IDispatch> transfer = BinaryTransfer(document);
        ASSERT_TRUE(transfer);
        const fs::path local = local_ / "data.bin";
        const std::string host_name = "DATA" + std::to_string(eighths) + ".BIN";
        fs::remove(local);
        WriteBytes(send ? local : host.Folder() / host_name, content);
        const bool result = CloseAt(
            document, eighths,
            [&] {
                return send
                           ? Call(transfer.Get(), "SendFileAs", {Variant(local.string()), Variant(host_name)})
                                 .ToBool()
                           : Call(transfer.Get(), "ReceiveFileAs",
                                  {Variant(host_name), Variant(local.string())})
                                 .ToBool();
            },
            send ? host.Folder() / host_name : local, content);
        if (!result) ++failures_reported;
        // The session's Transfer object outlives the session for the macro that holds it.
        EXPECT_FALSE(Call(transfer.Get(), "SendFile", {Variant(local.string())}).ToBool());
    }
    EXPECT_GT(failures_reported, 0) << "no close came before the end of a transfer";
    // A new session on the same host still logs on and moves a file.
    C3270Doc* document = OpenAndLogOn(host, 29);
    ASSERT_NE(document, nullptr) << host.Log();
    ComPtr<IDispatch> transfer = BinaryTransfer(document);
    ASSERT_TRUE(transfer);
    WriteBytes(local_ / "small.bin", EveryByte(4));
    EXPECT_TRUE(
        Call(transfer.Get(), "SendFileAs", {Variant((local_ / "small.bin").string()), Variant("SMALL.BIN")})
            .ToBool());
    EXPECT_EQ(ReadBytes(host.Folder() / "SMALL.BIN"), EveryByte(4));
}

INSTANTIATE_TEST_SUITE_P(Ways, IndFileClose, ::testing::Values(Way{"Send", true}, Way{"Receive", false}),
                         [](const auto& info) { return std::string(info.param.name); });

class KermitClose : public CloseDuringTransfer, public ::testing::WithParamInterface<Way> {};

TEST_P(KermitClose, AtEveryPointTheSessionGoesAndNoPartialFileIsReportedWhole) {
    if (!testing::Installed("gkermit")) GTEST_FAIL() << "gkermit is not installed";
    const bool send = GetParam().send;
    KermitHost host(home_.Path());
    const Bytes content = EveryByte(4000);
    int failures_reported = 0;
    for (const int eighths : kClosePoints) {
        SCOPED_TRACE("closed at " + std::to_string(eighths) + "/8");
        C3270Doc* document = OpenAtPrompt(host);
        ASSERT_NE(document, nullptr) << host.Log();
        ComPtr<IDispatch> transfer = document->GetTransferAutomationObject();
        ASSERT_TRUE(transfer) << "the session has no transfer method";
        ComPtr<IDispatch> session = document->GetAutomationObject();
        const std::string name = "noise" + std::to_string(eighths) + ".bin";
        const fs::path back = local_ / "back";
        fs::create_directories(back);
        WriteBytes(send ? local_ / name : host.Folder() / name, content);
        Call(session.Get(), "Send", {Variant(send ? std::string("receive\r") : "send " + name + "\r")});
        const bool result = CloseAt(
            document, eighths,
            [&] {
                return send ? Call(transfer.Get(), "SendFile", {Variant((local_ / name).string())}).ToBool()
                            : Call(transfer.Get(), "ReceiveFile", {Variant(back.string() + "/")}).ToBool();
            },
            send ? host.Folder() / name : back / name, content);
        if (!result) ++failures_reported;
    }
    EXPECT_GT(failures_reported, 0) << "no close came before the end of a transfer";
    // The host is free for the next session, which moves a file.
    C3270Doc* document = OpenAtPrompt(host);
    ASSERT_NE(document, nullptr) << host.Log();
    ComPtr<IDispatch> transfer = document->GetTransferAutomationObject();
    ComPtr<IDispatch> session = document->GetAutomationObject();
    WriteBytes(local_ / "small.bin", EveryByte(4));
    Call(session.Get(), "Send", {Variant("receive\r")});
    EXPECT_TRUE(Call(transfer.Get(), "SendFile", {Variant((local_ / "small.bin").string())}).ToBool());
    EXPECT_TRUE(WaitFor([&] { return ReadBytes(host.Folder() / "small.bin") == EveryByte(4); }, 10000));
}

INSTANTIATE_TEST_SUITE_P(Ways, KermitClose, ::testing::Values(Way{"Send", true}, Way{"Receive", false}),
                         [](const auto& info) { return std::string(info.param.name); });

class SessionRounds : public CloseDuringTransfer {
protected:
    void RunRounds(const char* kind, const std::function<void()>& round) {
        testing::RunRounds(kind, round,
                           [this](const std::function<bool()>& done, int ms) { return WaitFor(done, ms); });
    }

    /// Closes the session as its window's close box does, and waits until it is gone; the progress
    /// dialog of its transfer, hidden or not, has gone before it.
    void CloseSession(C3270Doc* document) {
        if (ui::FrameWindow* frame = FrameOf(document)) frame->close();
        ASSERT_TRUE(WaitFor([&] { return template_->Documents().empty(); })) << "the session stayed open";
        for (QWidget* widget : QApplication::allWidgets())
            ASSERT_FALSE(widget->inherits("keswin::xfer::CXferProgressDlg"))
                << "a progress dialog outlived its session";
    }
};

TEST_F(SessionRounds, IndFileSessionsOpenLogOnSendAndCloseLeavingNothingBehind) {
    IndFileHost host(home_.Path(), {});
    WriteBytes(local_ / "round.bin", EveryByte(8));
    RunRounds("IND$FILE in 3270", [&] {
        C3270Doc* document = OpenAndLogOn(host, 29);
        ASSERT_NE(document, nullptr) << host.Log().substr(0, 2000);
        ComPtr<IDispatch> transfer = BinaryTransfer(document);
        ASSERT_TRUE(transfer);
        ASSERT_TRUE(Call(transfer.Get(), "SendFileAs",
                         {Variant((local_ / "round.bin").string()), Variant("ROUND.BIN")})
                        .ToBool());
        transfer = nullptr;
        CloseSession(document);
    });
    EXPECT_EQ(ReadBytes(host.Folder() / "ROUND.BIN"), EveryByte(8));
}

TEST_F(SessionRounds, KermitSessionsOpenSendAndCloseLeavingNothingBehind) {
    if (!testing::Installed("gkermit")) GTEST_FAIL() << "gkermit is not installed";
    KermitHost host(home_.Path());
    WriteBytes(local_ / "round.bin", EveryByte(8));
    RunRounds("Kermit in a line-mode 3270 session", [&] {
        C3270Doc* document = OpenAtPrompt(host);
        ASSERT_NE(document, nullptr) << host.Log().substr(0, 2000);
        ComPtr<IDispatch> transfer = document->GetTransferAutomationObject();
        ComPtr<IDispatch> session = document->GetAutomationObject();
        ASSERT_TRUE(transfer && session);
        Call(session.Get(), "Send", {Variant("receive\r")});
        ASSERT_TRUE(Call(transfer.Get(), "SendFile", {Variant((local_ / "round.bin").string())}).ToBool());
        transfer = nullptr;
        session = nullptr;
        CloseSession(document);
    });
    EXPECT_EQ(ReadBytes(host.Folder() / "round.bin"), EveryByte(8));
}

/// 5250 sessions: open, sign on at the practice host, close.
class Rounds5250 : public testing::LiveSessionTest {
protected:
    void SetUp() override {
        StartProgram<tn5250::C5250Doc, tn5250::C5250FrameWnd, tn5250::C5250View>(tn5250::kCorvane);
    }
};

TEST_F(Rounds5250, SessionsOpenSignOnAndCloseLeavingNothingBehind) {
    testing::PracticeHost host(home_.Path(), "tn5250");
    const int port = host.Port();
    ASSERT_GT(port, 0);
    const std::string file =
        "[Session Settings]\r\nPersonality=Corvane\r\nCommunication Method=Telnet\r\n"
        "[Comm-Telnet]\r\nHostName=127.0.0.1\r\nPortNumber=" +
        std::to_string(port) + "\r\nAutoConnect=1\r\n";
    const auto screen = [](tn5250::C5250Doc* document) {
        tn5250::C5250HostStream* stream = document->HostStream();
        return ScreenOf(stream ? stream->display() : nullptr);
    };
    testing::RunRounds(
        "5250",
        [&] {
            auto* document = dynamic_cast<tn5250::C5250Doc*>(OpenSessionFile(file));
            ASSERT_NE(document, nullptr);
            document->SetStartupMode(2, true);
            ASSERT_TRUE(WaitFor([&] {
                return screen(document).find("Sign On") != std::string::npos && !document->KeyboardLocked();
            }));
            auto* view = dynamic_cast<tn5250::C5250View*>(document->session::CAllEmDoc::GetView());
            ASSERT_NE(view, nullptr);
            ui::TextDisplayWidget* display = view->Display();
            display->setFocus();
            QTest::keyClicks(display, "alice");
            QTest::keyClick(display, Qt::Key_Enter, Qt::KeypadModifier);
            QTest::keyClicks(display, "demo");
            QTest::keyClick(display, Qt::Key_Return);
            ASSERT_TRUE(WaitFor([&] { return screen(document).find("Main Menu") != std::string::npos; }))
                << screen(document);
            view->GetParentFrame()->close();
            ASSERT_TRUE(WaitFor([&] { return template_->Documents().empty(); })) << "the session stayed open";
        },
        [this](const std::function<bool()>& done, int ms) { return WaitFor(done, ms); });
}

}  // namespace
}  // namespace keswin::tn3270
