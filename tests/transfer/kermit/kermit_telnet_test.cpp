// Kermit over a real link: the Telnet method of a line-mode session, a Telnet relay on loopback and
// gkermit on a pty behind it. The Kermit method sits in the session's hoses as it does in a session.
#include <gtest/gtest.h>
#include <unistd.h>

#include <signal.h>
#include <sys/wait.h>

#include <thread>

#include "comm/socket/loopback_peer.h"
#include "comm/telnet/method/fake_session.h"
#include "gkermit_peer.h"
#include "telnet_relay.h"
#include "temp_home.h"
#include "test_files.h"
#include "transfer/kermit/method/kermit_method.h"

namespace keswin::testing {
namespace {

constexpr int kLineSession = 1;

// The parameter is the direction seen from our method: true sends to gkermit, false receives from
// it.
class KermitOverTelnet : public ::testing::TestWithParam<bool> {};

TEST_P(KermitOverTelnet, AFileOfEveryByteCrossesUnchanged) {
    if (::access(GkermitPeer::kProgram, X_OK) != 0) GTEST_FAIL() << "gkermit is not installed";
    const bool send = GetParam();
    TempHome home;
    TempDir local, remote;
    const std::string content = AllBytesContent();
    // The file is laid down on whichever side sends; the other folder starts empty, so the
    // comparison at the end cannot find the source by mistake.
    WriteContent((send ? local : remote).Path() / "every.bin", content);
    // gkermit takes the opposite part: it receives with -r when the method sends. The name after
    // -s has no folder, as gkermit is started in the remote one.
    std::vector<std::string> args =
        send ? std::vector<std::string>{"-r", "-w"} : std::vector<std::string>{"-s", "every.bin"};
    for (const char* a : {"-i", "-P", "-q", "-e", "9000"}) args.push_back(a);
    GkermitPeer gkermit(remote.Path(), args);
    ASSERT_TRUE(gkermit.Started());

    comm::testing::LoopbackPeer host;
    // The relay uses gkermit's descriptor by reference. gkermit is declared before host and so is
    // destroyed after it.
    host.Serve([&](int fd) { RelayTelnet(fd, gkermit.Link().Fd()); });
    MessageLoop loop;
    telnet::testing::FakeSession session(loop);
    ASSERT_TRUE(session.Open(kLineSession, {{"HostName", "127.0.0.1"}, {"PortNumber", host.PortText()}}));
    kermit::CKermitMethod method;
    // The method takes its place in the hoses before Connect, so nothing from the host goes by
    // before it is there.
    ASSERT_EQ(method.Initialize(0, session.events.Get(), session.hose_b.Get(), session.hose_a.Get(),
                                kLanguageEnglish),
              0);
    method.SendRecord().time = method.ReceiveRecord().time = 2;
    ASSERT_EQ(session.method->Connect(), 0);
    // Runs the message loop until the connection is logged; a transfer begun earlier would have no
    // link to send on.
    ASSERT_TRUE(session.RunUntil([&] { return session.Logged("connected"); })) << session.LogText();

    // The path with the closing slash is a folder. The file arrives in it under the name gkermit
    // gives, every.bin.
    const bool ok = send ? method.SendFiles((local.Path() / "every.bin").string(), "")
                         : method.ReceiveFiles(local.Path().string() + "/", "");
    EXPECT_TRUE(ok);
    // gkermit has to end before its file is compared, since it may still be writing until then.
    EXPECT_EQ(gkermit.Wait(), 0);
    EXPECT_TRUE(ReadContent((send ? remote : local).Path() / "every.bin") == content) << "file differs";
    EXPECT_EQ(method.Shutdown(), 0);
    session.Close();
}

/// The practice host's Kermit service, started on a free port with its own folder.
class PracticeHost {
public:
    explicit PracticeHost(const std::filesystem::path& folder) {
        // A failure here leaves port_ at 0, which the test catches by its check of Port().
        int out[2];
        if (::pipe(out) != 0) return;
        const std::string script = std::string(KESWIN_SOURCE_DIR) + "/tools/practice-host/practice_host.py";
        const std::string dir = folder.string();
        // The strings are built before the fork, so the child has nothing to do but calls that are
        // allowed there even if other threads exist. If fork fails, pid_ is -1 and the read below
        // meets the end of the pipe at once.
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(out[1], 1);
            ::execl("/usr/bin/python3", "python3", script.c_str(), "--kermit", "0", "--kermit-folder",
                    dir.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(out[1]);
        // Read byte by byte until "ready" or the end of the pipe. The parent has closed its
        // writing end, so a script that dies early ends the loop instead of blocking it.
        std::string text;
        char c;
        while (text.find("ready\n") == std::string::npos && ::read(out[0], &c, 1) == 1) text += c;
        ::close(out[0]);
        // The text searched for is 17 characters long, hence the offset to the port number.
        if (const auto at = text.find("kermit 127.0.0.1 "); at != std::string::npos)
            port_ = std::atoi(text.c_str() + at + 17);
    }
    ~PracticeHost() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    int Port() const { return port_; }

private:
    // Stays -1 without a child. The destructor must then not call kill, because a pid of -1
    // addresses every process the user may signal.
    pid_t pid_ = -1;
    int port_ = 0;
};

/// Types a line into the session's hose to the host.
void Type(telnet::testing::FakeSession& session, const std::string& line) {
    // The line must fit into one packet's data.
    HosePacket* packet = AllocHosePacket();
    std::memcpy(packet->data, line.data(), line.size());
    packet->length = static_cast<std::int32_t>(line.size());
    // A hose that accepts the packet owns it from then on; a refused one is still ours to free.
    if (session.producer->PutBuffer(packet) != kHoseOk) FreeHosePacket(packet);
}

TEST(KermitPracticeHost, TheSampleHostTakesAndGivesFilesByItsCommands) {
    if (::access(GkermitPeer::kProgram, X_OK) != 0) GTEST_FAIL() << "gkermit is not installed";
    TempHome home;
    TempDir local, remote;
    PracticeHost host(remote.Path());
    ASSERT_GT(host.Port(), 0);
    MessageLoop loop;
    telnet::testing::FakeSession session(loop);
    ASSERT_TRUE(
        session.Open(kLineSession, {{"HostName", "127.0.0.1"}, {"PortNumber", std::to_string(host.Port())}}));
    kermit::CKermitMethod method;
    ASSERT_EQ(method.Initialize(0, session.events.Get(), session.hose_b.Get(), session.hose_a.Get(),
                                kLanguageEnglish),
              0);
    method.SendRecord().time = method.ReceiveRecord().time = 2;
    ASSERT_EQ(session.method->Connect(), 0);
    ASSERT_TRUE(session.RunUntil([&] { return session.data.find("kermit> ") != std::string::npos; }))
        << session.data;

    const std::string content = AllBytesContent();
    WriteContent(local.Path() / "up.bin", content);
    // The host echoes the command once it has it; gkermit runs from then on.
    Type(session, "receive\r");
    ASSERT_TRUE(
        session.RunUntil([&] { return session.data.find("kermit> receive\r") != std::string::npos; }));
    EXPECT_TRUE(method.SendFiles((local.Path() / "up.bin").string(), ""));
    // Waits until the host reports the end of gkermit, so that up.bin is complete and the host can
    // take the next command.
    ASSERT_TRUE(session.RunUntil([&] {
        return session.data.find("Kermit ended (done)") != std::string::npos;
    })) << session.data;
    EXPECT_TRUE(ReadContent(remote.Path() / "up.bin") == content);

    // The search for the echo starts here, so earlier output cannot be taken for it.
    const std::size_t seen = session.data.size();
    Type(session, "send up.bin\r");
    ASSERT_TRUE(
        session.RunUntil([&] { return session.data.find("send up.bin", seen) != std::string::npos; }));
    // The original up.bin lies in the local folder itself. A folder of its own keeps the received
    // copy from meeting it, and the comparison from reading the original.
    std::filesystem::create_directory(local.Path() / "in");
    EXPECT_TRUE(method.ReceiveFiles((local.Path() / "in").string() + "/", ""));
    EXPECT_TRUE(ReadContent(local.Path() / "in" / "up.bin") == content);
    // The method gives up the session's hoses before the session closes them.
    EXPECT_EQ(method.Shutdown(), 0);
    session.Close();
}

INSTANTIATE_TEST_SUITE_P(BothWays, KermitOverTelnet, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Send" : "Receive"); });

}  // namespace
}  // namespace keswin::testing
