// The Kermit method on a session's hoses: transfers with gkermit by the automation calls and by
// command mode, abort, shutting down mid-transfer, keys typed meanwhile, server commands against a
// scripted server, settings and the session file.
#include "transfer/kermit/method/kermit_method.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <mutex>

#include "fd_link.h"
#include "gkermit_peer.h"
#include "hose_rig.h"
#include "platform/registry.h"
#include "scripted_peer.h"
#include "services/eventmgr/events/event_object.h"
#include "services/service_modules.h"
#include "temp_home.h"
#include "test_files.h"
#include "transfer/kermit/command/kermit_texts.h"

namespace keswin::testing {
namespace {

using namespace std::chrono_literals;
using kermit::CKermitMethod;

/// Records the events that the method fires and answers the communication method's line settings.
class SessionEvents final : public CEventHandler {
public:
    // Subscribes one handler object per event name. A record carries just the event's handle, so
    // names_ keeps the way back from handle to name for Dispatch.
    explicit SessionEvents(IEventManager* events) : events_(events) {
        for (const char* name :
             {"CommGetXferConfig", "CommSetXferConfig", "CommFlush", "RecordCommandModeEvent",
              "RecordRawCommandEvent", "RecordFileSendEvent", "RecordFileReceiveEvent"}) {
            objects_.push_back(std::make_unique<CHandlerEventObject>(events, name, this));
            names_[objects_.back()->Handle()] = name;
        }
    }
    // `arg` means something different for each event: the address of a line configuration, the
    // address of a text, or a plain number. The lock covers the recorded lists; tests take the
    // same mutex before reading them.
    int Dispatch(EVENT_RECORD* record) override {
        auto* block = static_cast<EventBlock*>(record->param);
        const std::string name = names_[record->event];
        std::lock_guard lock(mutex_);
        if (name == "CommGetXferConfig") {
            // Get writes into the caller's structure and Set copies from it. Together they act as
            // a line that remembers its settings, so the method can read the old ones, change them
            // and put them back.
            auto* line = reinterpret_cast<CommXferConfig*>(block->arg);
            *line = current_line;
        } else if (name == "CommSetXferConfig") {
            current_line = *reinterpret_cast<CommXferConfig*>(block->arg);
            sets.push_back(current_line);
        } else if (name == "RecordCommandModeEvent") {
            command_mode.push_back(static_cast<int>(block->arg));
        } else if (name == "RecordRawCommandEvent" || name == "RecordFileSendEvent" ||
                   name == "RecordFileReceiveEvent") {
            recorded.push_back(name + ":" + reinterpret_cast<const char*>(block->arg));
        } else if (name == "CommFlush") {
            ++flushes;
            flush_sides.push_back(static_cast<int>(block->arg));
        }
        return 1;
    }

    std::mutex mutex_;
    // The second value, the data bits, starts at 7, so that both the switch to 8 and the return to
    // 7 can be seen.
    CommXferConfig current_line{{1, 7, 0, 0, 0, 0, 0}};
    std::vector<CommXferConfig> sets;
    std::vector<int> command_mode;
    std::vector<std::string> recorded;
    int flushes = 0;
    std::vector<int> flush_sides;

private:
    IEventManager* events_;
    std::vector<std::unique_ptr<CHandlerEventObject>> objects_;
    std::map<EventHandle, std::string> names_;
};

class KermitMethodTest : public ::testing::Test {
protected:
    // The order matters: the registry is emptied, the module that supplies the event manager is
    // registered, and the manager is created before the handlers that subscribe to it.
    void SetUp() override {
        Registry::ResetForTesting();
        ASSERT_EQ(RegisterBuiltModule("Wendle"), S_OK);
        events_ = CreateInstance<IEventManager>(CLSID_EventManager);
        ASSERT_TRUE(events_);
        session_ = std::make_unique<SessionEvents>(events_.Get());
        kermit::CKermitCommandInterpreter::SetCommandFolder(local_.Path());
        RegisterStringTable(kermit::kKermitResourceKey, kermit::kKermitTexts);
    }
    // Takes things down against the flow of data. The method stops while its hoses still exist,
    // the hoses' relay thread ends before the line it reads goes, and the event handlers are
    // released after the method that fires events. The line and the gkermit peer are members and
    // go later still.
    void TearDown() override {
        if (method_) method_->Shutdown();
        method_.reset();
        wire_.reset();
        if (peer_fd_ >= 0) ::close(peer_fd_);
        session_.reset();
        UnregisterStringTable(kermit::kKermitResourceKey, kermit::kKermitTexts);
        Registry::ResetForTesting();
    }
    /// A method on hoses wired to `line`.
    void Attach(transfer::ComLink& line) {
        // The hoses come first because the method is given their handles in Initialize. A test
        // calls this once its line is ready, since the relay starts reading at once.
        wire_ = std::make_unique<WiredHoses>(line);
        method_ = std::make_unique<CKermitMethod>();
        ASSERT_EQ(method_->Initialize(0, events_.Get(), wire_->Loop().to_host.Get(),
                                      wire_->Loop().from_host.Get(), kLanguageEnglish),
                  0);
        // gkermit times out after 2 s; the method answers within that.
        method_->SendRecord().time = method_->ReceiveRecord().time = 2;
    }
    /// A line to a scripted peer: the method's side of a socket pair, and the peer's descriptor.
    FdLink& SocketLine(int* peer_fd) {
        int fds[2];
        EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds), 0);
        // The link gets one end. The other stays in peer_fd_, which TearDown closes, so the caller
        // merely borrows the descriptor it is handed.
        socket_line_ = std::make_unique<FdLink>(fds[0]);
        peer_fd_ = fds[1];
        *peer_fd = fds[1];
        return *socket_line_;
    }
    GkermitPeer& Gkermit(const std::filesystem::path& folder, std::vector<std::string> args) {
        for (const char* a : {"-i", "-P", "-q", "-e", "9000"}) args.push_back(a);
        // Replaces an earlier peer and so destroys it. Hoses wired to that peer have to be reset
        // before this is called again.
        peer_ = std::make_unique<GkermitPeer>(folder, args);
        EXPECT_TRUE(peer_->Started());
        return *peer_;
    }

    TempHome home_;
    TempDir local_, remote_;
    MessageLoop loop_;
    ComPtr<IEventManager> events_;
    std::unique_ptr<SessionEvents> session_;
    std::unique_ptr<GkermitPeer> peer_;
    std::unique_ptr<FdLink> socket_line_;
    int peer_fd_ = -1;
    std::unique_ptr<WiredHoses> wire_;
    std::unique_ptr<CKermitMethod> method_;
};

TEST_F(KermitMethodTest, SendFilesAndReceiveFilesCrossWithGkermitAndSwitchTheLine) {
    if (::access(GkermitPeer::kProgram, X_OK) != 0) GTEST_FAIL() << "gkermit is not installed";
    const std::string content = AllBytesContent();
    WriteContent(local_.Path() / "up.bin", content);
    {
        auto& peer = Gkermit(remote_.Path(), {"-r", "-w"});
        Attach(peer.Link());
        // SendFiles returns once the transfer is over, so its result is the outcome and gkermit
        // can be waited for straight away.
        EXPECT_TRUE(method_->SendFiles((local_.Path() / "up.bin").string(), ""));
        EXPECT_EQ(peer.Wait(), 0);
        EXPECT_TRUE(ReadContent(remote_.Path() / "up.bin") == content);
        // Each emptied direction reached the communication method; the link's end emptied both.
        std::lock_guard lock(session_->mutex_);
        const std::vector<int>& sides = session_->flush_sides;
        ASSERT_GE(sides.size(), 2u);
        EXPECT_EQ(std::vector<int>(sides.end() - 2, sides.end()), (std::vector<int>{0, 1}));
    }
    WriteContent(remote_.Path() / "down.bin", content);
    // The second transfer needs a new pty, and with it new hoses and a new method.
    method_->Shutdown();
    method_.reset();
    wire_.reset();  // before the pty it reads goes
    auto& peer = Gkermit(remote_.Path(), {"-s", "down.bin"});
    Attach(peer.Link());
    // The trailing slash marks a folder: the file keeps the name that gkermit sends. The recorder
    // gets the path as it was given, slash included.
    EXPECT_TRUE(method_->ReceiveFiles(local_.Path().string() + "/", ""));
    EXPECT_EQ(peer.Wait(), 0);
    EXPECT_TRUE(ReadContent(local_.Path() / "down.bin") == content);

    std::lock_guard lock(session_->mutex_);
    ASSERT_FALSE(session_->sets.empty());
    // sets[0] is the first change of the line in this test, made for the send; the line stood at 7
    // before.
    EXPECT_EQ(session_->sets[0].values[1], 8);  // 8 data bits for the transfer
    EXPECT_EQ(session_->sets[0].values[4], 1);
    EXPECT_EQ(session_->recorded.back(), "RecordFileReceiveEvent:" + local_.Path().string() + "/");
}

TEST_F(KermitMethodTest, AbortMakesSendFilesReturnFalse) {
    if (::access(GkermitPeer::kProgram, X_OK) != 0) GTEST_FAIL() << "gkermit is not installed";
    // Every seventh byte breaks the row of x, so the repeat prefix can save little. Seven bytes
    // take at least four on the line, three for the run and one for the odd byte, which makes over
    // 2 million in all against the 20000 at which the abort comes.
    std::string big(4 << 20, 'x');
    for (std::size_t i = 0; i < big.size(); i += 7) big[i] = static_cast<char>(i);
    WriteContent(local_.Path() / "big.bin", big);
    auto& peer = Gkermit(remote_.Path(), {"-r", "-w"});
    Attach(peer.Link());
    method_->SetKermitPacketSize(94);
    // Abort as soon as the first packets have gone out, from the UI thread, inside the modal wait.
    class Aborter final : public MessageTarget {
    public:
        Aborter(CKermitMethod& m, WiredHoses& w) : method(m), wire(w) {}
        std::intptr_t HandleMessage(Message&) override {
            // comm_got holds what has left for the peer, so its size tells that the transfer is
            // well under way. `fired` keeps a further tick from aborting twice.
            if (!fired && wire.Loop().comm_got.Text().size() > 20000) {
                fired = true;
                method.Abort();
                KillTimer(Id(), 1);
            }
            return 0;
        }
        CKermitMethod& method;
        WiredHoses& wire;
        bool fired = false;
    } aborter(*method_, *wire_);
    // Set before SendFiles, which does not return until the transfer ends; the timer message is
    // handled while it waits.
    SetTimer(aborter.Id(), 1, 20ms);
    EXPECT_FALSE(method_->SendFiles((local_.Path() / "big.bin").string(), ""));
    EXPECT_TRUE(aborter.fired);
    EXPECT_EQ(method_->Result(), kXferResultFailed);
    // The receiver has only part of the file.
    EXPECT_LT(std::filesystem::file_size(remote_.Path() / "big.bin"), big.size());
    // Starts at a value that is not expected, so the 0 must have come from GetState.
    int state = -1;
    method_->GetState(&state);
    EXPECT_EQ(state, 0);
}

TEST_F(KermitMethodTest, ShutdownInMidTransferEndsAndKeysTypedMeanwhileArriveAfterwards) {
    if (::access(GkermitPeer::kProgram, X_OK) != 0) GTEST_FAIL() << "gkermit is not installed";
    // Large enough to be still running later on. Even where the repeat prefix folds 94 equal bytes
    // into 3, 8388608 bytes need about 268000 on the line, far more than the 5000 waited for
    // below.
    WriteContent(local_.Path() / "big.bin", std::string(8 << 20, 'y'));
    auto& peer = Gkermit(remote_.Path(), {"-r", "-w"});
    Attach(peer.Link());
    method_->SetKermitPacketSize(94);
    kermit::KermitSendRequest request;
    request.files = {local_.Path() / "big.bin"};
    // Unlike SendFiles this returns while the transfer runs, which lets the test type and shut
    // down in the middle of it.
    method_->StartSend(request);
    ASSERT_TRUE(wire_->Loop().comm_got.WaitFor(5000));
    ASSERT_TRUE(wire_->Loop().FromSession("typed keys"));
    // Taken while packets may still be going out, so it is a lower bound for the length and not
    // the place where the keys will stand.
    const std::size_t before = wire_->Loop().comm_got.Text().size();
    EXPECT_EQ(method_->TransferRunning(), true);
    EXPECT_EQ(method_->Shutdown(), 0);
    EXPECT_FALSE(method_->TransferRunning());
    ASSERT_TRUE(wire_->Loop().comm_got.WaitFor(before + 10));
    const std::string sent = wire_->Loop().comm_got.Text();
    // The keys have to be the last 10 characters, behind all that the engine wrote. Had they been
    // passed on during the transfer, packets would follow them.
    EXPECT_EQ(sent.substr(sent.size() - 10), "typed keys");
    // The same keys typed once the method is gone go straight through.
    ASSERT_TRUE(wire_->Loop().FromSession("!"));
    ASSERT_TRUE(wire_->Loop().comm_got.WaitFor(sent.size() + 1));
}

/// A command window that only remembers how to tell the method it was closed.
class FakeView final : public kermit::CKermitCommandView {
public:
    explicit FakeView(std::function<void()> closed) : closed(std::move(closed)) {}
    // There is no real window behind the view, hence the zero id.
    TargetId Window() const override { return 0; }
    void Show(bool) override {}
    std::function<void()> closed;
};

TEST_F(KermitMethodTest, CommandModeAnswersByOutcomeAndRecords) {
    int server_fd = -1;
    Attach(SocketLine(&server_fd));
    ScriptedPeer server(server_fd);
    // Without a window there is no command mode, for a script either.
    ASSERT_EQ(method_->StartCommandMode(0), 0);
    // StartCommandMode returns 0 here just as it does with a window, so its result does not tell
    // whether command mode is open; this does.
    EXPECT_FALSE(method_->CommandModeOpen());
    EXPECT_EQ(method_->RunCommandLine("pwd"), 0);

    FakeView* view = nullptr;
    kermit::SetKermitCommandViewFactory([&](const kermit::KermitCommandViewSetup& setup) {
        auto made = std::make_unique<FakeView>(setup.closed);
        // The method receives the unique_ptr, so the raw pointer is kept to let the test delete
        // the view later.
        view = made.get();
        return made;
    });
    ASSERT_EQ(method_->StartCommandMode(0), 0);
    // The factory is global and its lambda refers to a local of this test, so it is taken out as
    // soon as the view exists.
    kermit::SetKermitCommandViewFactory({});
    // A real window deletes itself once command mode closed it.
    std::unique_ptr<FakeView> owned(view);
    // RunCommandLine gives 1 for a command that succeeded and 0 for one that did not, whether the
    // word is unknown, the value is refused or no file matches.
    EXPECT_EQ(method_->RunCommandLine("fly"), 0);
    EXPECT_EQ(method_->RunCommandLine("pwd"), 1);
    EXPECT_EQ(method_->RunCommandLine("set packet-length 3000"), 0);
    EXPECT_EQ(method_->RunCommandLine("set packet-length 2048"), 1);
    EXPECT_EQ(method_->GetKermitPacketSize(), 2048);
    EXPECT_EQ(method_->RunCommandLine("send nothing*"), 0);
    const std::string history = method_->CommandHistory();
    EXPECT_NE(history.find("Error: Unknown command."), std::string::npos);
    EXPECT_NE(history.find("Bad argument.\r\nPACKET-LENGTH 1024"), std::string::npos);
    EXPECT_NE(history.find("No files found."), std::string::npos);

    // A server that takes the login and refuses to finish.
    std::jthread script([&] {
        // Each round answers one command: first the init packet, then the generic one, whose first
        // data character tells login ('I') from finish. A failed read ends the script, so that the
        // join below cannot hang on a missing packet.
        for (int command = 0; command < 2; ++command) {
            const auto init = server.Read(10s);
            if (!init) return;
            // The answer offers MAXL 94 ('~' is 126 - 32) and TIME 1 ('!' is 33 - 32). The N in
            // the QBIN place declines eighth-bit prefixing.
            server.Send(0, 'Y', "~! @-#N1~", 1);
            const auto generic = server.Read(10s);
            if (!generic) return;
            if (generic->data[0] == 'I')
                server.Send(0, 'Y', "");
            else
                server.Send(0, 'E', "Not now");
        }
    });
    EXPECT_EQ(method_->RunCommandLine("login ann s3cret"), 1);
    EXPECT_EQ(method_->RunCommandLine("finish"), 0);
    EXPECT_EQ(method_->Result(), kXferResultFailed);
    script.join();
    // "finish" closed command mode before it ran; the recorder heard both ends.
    EXPECT_FALSE(method_->CommandModeOpen());
    std::lock_guard lock(session_->mutex_);
    // 1 is opening and 0 closing. The first pair belongs to the attempt without a window, the
    // second to the command mode that finish closed.
    EXPECT_EQ(session_->command_mode, (std::vector<int>{1, 0, 1, 0}));
    // The list is complete, so it also shows what is absent: the pwd tried without a window, the
    // unknown word fly, and the login's password. A known command is recorded even when it fails,
    // as send nothing* is.
    const std::vector<std::string> expected = {
        "RecordRawCommandEvent:Transfer.Command \"pwd\"\r\n",
        "RecordRawCommandEvent:Transfer.Command \"set packet-length 3000\"\r\n",
        "RecordRawCommandEvent:Transfer.Command \"set packet-length 2048\"\r\n",
        "RecordRawCommandEvent:Transfer.Command \"send nothing*\"\r\n",
        "RecordRawCommandEvent:Transfer.Command \"login ann\"\r\n",
        "RecordRawCommandEvent:Transfer.Command \"finish\"\r\n",
    };
    EXPECT_EQ(session_->recorded, expected);
    // "finish" switched the line and put it back at once.
    ASSERT_GE(session_->sets.size(), 2u);
    // 7 is the value that the line had at the start of the test.
    EXPECT_EQ(session_->sets.back().values[1], 7);
}

TEST_F(KermitMethodTest, TheCloseButtonTellsTheRecorderThatCommandModeClosed) {
    FakeView* view = nullptr;
    kermit::SetKermitCommandViewFactory([&](const kermit::KermitCommandViewSetup& setup) {
        auto made = std::make_unique<FakeView>(setup.closed);
        view = made.get();
        return made;
    });
    int server_fd = -1;
    Attach(SocketLine(&server_fd));
    ASSERT_EQ(method_->StartCommandMode(0), 0);
    ASSERT_TRUE(view);
    // Copied out of the view before the call, so that the callback does not depend on the view
    // while it runs.
    const auto closed = view->closed;
    closed();
    std::unique_ptr<FakeView> owned(view);  // a real window deletes itself after the button
    EXPECT_FALSE(method_->CommandModeOpen());
    kermit::SetKermitCommandViewFactory({});
    std::lock_guard lock(session_->mutex_);
    // One closing event and no second one, although the fixture has yet to shut the method down.
    EXPECT_EQ(session_->command_mode, (std::vector<int>{1, 0}));
}

TEST_F(KermitMethodTest, SettingsAreCheckedByTheAccessorsAndClampedFromTheSessionFile) {
    // Neither initialized nor wired to hoses: the settings work without a session.
    CKermitMethod method;
    EXPECT_EQ(method.GetKermitPacketSize(), 1024);
    EXPECT_EQ(method.GetKermitCheckSumType(), "ThreeByteCRC");
    // The name is matched without regard to case and read back in its fixed spelling. An unknown
    // name such as CRC leaves the setting alone.
    method.SetKermitCheckSumType("twobyte");
    EXPECT_EQ(method.GetKermitCheckSumType(), "TwoByte");
    method.SetKermitCheckSumType("CRC");
    EXPECT_EQ(method.GetKermitCheckSumType(), "TwoByte");
    method.SetKermitPacketSize(3072);
    EXPECT_EQ(method.GetKermitPacketSize(), 3072);
    // The accessor ignores a length it does not accept and keeps 3072. The session file is treated
    // differently below: there a value out of range moves to the nearest limit.
    method.SetKermitPacketSize(100);
    EXPECT_EQ(method.GetKermitPacketSize(), 3072);
    EXPECT_EQ(method.IsCommandHandled(11102), 1);
    EXPECT_EQ(method.IsCommandHandled(1103), 0);

    ASSERT_EQ(RegisterBuiltModule("config"), S_OK);
    const auto file = local_.Path() / "settings.ini";
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // Open reads it.
    std::ofstream(file)
        << "[Xfer-Kermit]\r\nPacketLength=100000\r\nChkSumType=9\r\nOverWriteExistingFile=1\r\n"
           "QuoteChar=&\r\n";
    auto config = CreateInstance<IConfigReadWrite>(CLSID_ConfigReadWrite);
    ASSERT_TRUE(config);
    ASSERT_EQ(config->Open(file.c_str(), false, nullptr, ""), 1);
    EXPECT_EQ(method.DoConfig(config.Get()), 1);
    // 100000 comes down to 8192, and block check 9 to the highest type, the three-byte CRC. Both
    // records get the length.
    EXPECT_EQ(method.GetKermitPacketSize(), 8192);
    EXPECT_EQ(method.ReceiveRecord().maxPacketLength, 8192);
    EXPECT_EQ(method.GetKermitCheckSumType(), "ThreeByteCRC");
    EXPECT_TRUE(method.GetKermitDuplicateFileWarning());
    EXPECT_EQ(method.TextParameter(kermit::KermitTextParameter::QuoteChar), "&");
    // Now the lower limits: 10 goes up to 94, and block check 0 to the one-byte type. Opening the
    // stream empties the file, so nothing of the first text is left in it.
    std::ofstream(file) << "[Xfer-Kermit]\r\nPacketLength=10\r\nChkSumType=0\r\n";
    ASSERT_EQ(config->Open(file.c_str(), false, nullptr, ""), 1);
    method.DoConfig(config.Get());
    EXPECT_EQ(method.GetKermitPacketSize(), 94);
    EXPECT_EQ(method.GetKermitCheckSumType(), "OneByte");
}

}  // namespace
}  // namespace keswin::testing
