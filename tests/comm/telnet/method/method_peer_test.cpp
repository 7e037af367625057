// The Telnet method with real TN3270 and TN3270E hosts: Hercules and the suite's practice host.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <algorithm>
#include <filesystem>
#include <thread>

#include "comm/socket/child_process.h"
#include "fake_session.h"
#include "hercules.h"
#include "support/temp_home.h"
#include "utility/message_box.h"

namespace keswin::telnet {
namespace {

using namespace std::chrono_literals;
using comm::testing::ChildProcess;
using comm::testing::OnPath;
using testing::FakeSession;
using testing::Hercules;

constexpr int k3270Session = 6;
// The method reports this number back as text, so the Hercules test looks for "termtype 21" in the
// session's log.
constexpr int k3278Model2 = 21;
constexpr int k3278Model2E = 29;

// The search covers raw bytes, so it finds 3270 data and Telnet commands as well as text. A part
// given as a literal ends at its first zero byte, so a pattern passed that way cannot contain one.
bool Contains(const std::string& bytes, const std::string& part) {
    return bytes.find(part) != std::string::npos;
}

/// Whether the process's socket connected to `port` has TCP_NODELAY set (-1: none found).
int NoDelayOfSocketTo(int port) {
    // The method hands out no socket descriptor, so the process's own descriptor table is searched
    // instead. On Linux each entry is named by its descriptor number, which is why the name can go
    // through stoi.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int fd = std::stoi(entry.path().filename().string());
        sockaddr_in peer{};
        socklen_t length = sizeof peer;
        // Files, pipes and sockets without a peer fail here and are passed over, including the
        // descriptor that the directory walk itself holds open.
        if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0) continue;
        // The port is kept in network byte order, so it has to go through ntohs before the
        // comparison. The family is checked first because the port field has this meaning for IPv4
        // addresses.
        if (peer.sin_family != AF_INET || ntohs(peer.sin_port) != port) continue;
        int on = 0;
        socklen_t size = sizeof on;
        if (::getsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, &size) == 0) return on;
    }
    return -1;
}

// The result is an index into the session's log, to be compared with other entries' indexes. It is
// -1 when no data came, so callers wait for data first.
int FirstData(const FakeSession& session) {
    return session.FindPrefix("data ");
}

TEST(TelnetMethodPeer, PlainTn3270WithHerculesBringsTheLogoThroughTheHose) {
    // A missing program fails the test instead of skipping it, so a run without a real host cannot
    // pass unnoticed. FAIL also returns from the test at once.
    if (!OnPath("hercules")) FAIL() << "hercules is missing: ./test installs it";
    keswin::testing::TempHome home;
    keswin::testing::TempDir folder;
    // Locals are destroyed in reverse order, so the emulator goes before the folder it was given
    // and the session before its loop.
    Hercules hercules(folder.Path());
    ASSERT_TRUE(hercules.Ready()) << hercules.Log();

    MessageLoop loop;
    FakeSession session(loop);
    ASSERT_TRUE(session.Open(
        k3270Session,
        {{"HostName", "127.0.0.1"}, {"PortNumber", std::to_string(hercules.Port())}, {"Attempt3270E", "0"}}));
    COMM_TERMTYPE type = static_cast<COMM_TERMTYPE>(k3278Model2);
    // The event carries the address of the local variable as an integer. It is fired before
    // Connect so that the terminal type is known when the negotiation starts.
    session.Fire("CommSetTermType", reinterpret_cast<std::intptr_t>(&type));
    ASSERT_EQ(session.method->Connect(), 0);
    // This is "Hercules" in EBCDIC: c8 is H, 85 is e, 99 is r, 83 is c, a4 is u, 93 is l and a2 is
    // s.
    const std::string ebcdic_hercules = "\xc8\x85\x99\x83\xa4\x93\x85\xa2";
    ASSERT_TRUE(session.RunUntil([&] { return Contains(session.data, ebcdic_hercules); }, 30s))
        << session.LogText() << hercules.Log();
    // Hex ff ef is IAC EOR, the end of a record. The name may arrive before its record is
    // complete, so the end is awaited separately.
    ASSERT_TRUE(session.RunUntil([&] { return Contains(session.data, "\xff\xef"); }));
    // Plain char can be signed, and then f5 would read as -11 and not equal 0xf5; the cast
    // prevents that.
    EXPECT_EQ(static_cast<unsigned char>(session.data[0]), 0xf5) << "the logo is an Erase/Write";
    // The session learnt its framing and terminal type before the first record.
    const int state = session.Find("state 2 00000");
    // A missing entry gives -1, which would pass the "before the first data" check below, so its
    // presence is asserted first.
    ASSERT_GE(state, 0) << session.LogText();
    EXPECT_LT(state, FirstData(session)) << session.LogText();
    EXPECT_GE(session.Find("termtype 21"), 0) << session.LogText();

    // An Enter of several packets: in record mode the socket sends without waiting on Nagle.
    session.Send(std::string("\x7d\x40\x40", 3) + std::string(2500, '\x40'));
    session.RunFor(200ms);
    EXPECT_EQ(NoDelayOfSocketTo(hercules.Port()), 1);
    EXPECT_TRUE(session.method->IsConnected()) << session.LogText();
    session.method->Disconnect();
    ASSERT_TRUE(session.RunUntil([&] { return session.Logged("disconnected 0"); })) << session.LogText();
}

struct PracticeCase {
    const char* name;
    std::vector<std::string> options;
    // When true, the host refuses the device, and the test expects one message box and a fall back
    // to plain TN3270. When false, it expects TN3270E and no box.
    bool rejected;
};

// GoogleTest finds this function by the parameter's type and prints the case name with a failure,
// not the bytes of the struct.
void PrintTo(const PracticeCase& c, std::ostream* os) {
    *os << c.name;
}

class TelnetMethodPractice : public ::testing::TestWithParam<PracticeCase> {};

TEST_P(TelnetMethodPractice, AgreesOrFallsBackAndDeliversTheFirstScreen) {
    const PracticeCase& c = GetParam();
    keswin::testing::TempHome home;
    keswin::testing::TempDir folder;
    // Port 0 lets the system pick a free port, so the number has to be read from the host's output
    // further down.
    std::vector<std::string> argv = {
        "python3",    std::string(KESWIN_SOURCE_DIR) + "/tools/practice-host/practice_host.py",
        "--tn3270",   "0",
        "--no-query", "--lu",
        "LU0001"};
    argv.insert(argv.end(), c.options.begin(), c.options.end());
    ChildProcess host(argv, folder.Path() / "host.log");
    ASSERT_TRUE(host.WaitForOutput("ready")) << host.Output();
    const std::string output = host.Output();
    const auto at = output.find("tn3270 127.0.0.1 ");
    ASSERT_NE(at, std::string::npos) << output;
    // The text searched for is 17 characters long, so the port starts right after it. stoi stops
    // at the first character that is no digit, so the rest of the output does no harm.
    const int port = std::stoi(output.substr(at + 17));

    std::vector<std::string> boxes;
    std::vector<std::thread::id> box_threads;
    // Answering IDOK at once keeps a box from waiting for a user. The thread is noted with the
    // text because the rejected case also checks where the box was raised.
    SetMessageBoxHook([&](const MessageBoxRequest& request) {
        boxes.push_back(request.caption + ": " + request.text);
        box_threads.push_back(std::this_thread::get_id());
        return IDOK;
    });

    MessageLoop loop;
    FakeSession session(loop);
    // The LU name asked for is the one the host was started with, so a refusal comes from the
    // case's options and not from an unknown name.
    ASSERT_TRUE(session.Open(k3270Session, {{"HostName", "127.0.0.1"},
                                            {"PortNumber", std::to_string(port)},
                                            {"Attempt3270E", "1"},
                                            {"3270LuName", "LU0001"}}));
    COMM_TERMTYPE type = static_cast<COMM_TERMTYPE>(k3278Model2E);
    session.Fire("CommSetTermType", reinterpret_cast<std::intptr_t>(&type));
    ASSERT_EQ(session.method->Connect(), 0);
    ASSERT_TRUE(session.RunUntil([&] { return Contains(session.data, "\xff\xef"); }, 30s))
        << session.LogText() << host.Output();
    const int first_data = FirstData(session);
    if (c.rejected) {
        // The size is asserted before the first box is read. A second box for the same refusal
        // would fail here too.
        ASSERT_EQ(boxes.size(), 1u) << session.LogText();
        EXPECT_EQ(boxes[0],
                  "Connection Failure: The connection to the TN3270 host failed for the following reason: "
                  "LU0001 already in use.");
        EXPECT_EQ(box_threads[0], std::this_thread::get_id()) << "the box is shown on the UI thread";
        // This is the same state entry as in the plain TN3270 test: after the refusal the session
        // must be told of the plain framing before it gets data to parse.
        const int state = session.Find("state 2 00000");
        ASSERT_GE(state, 0) << session.LogText();
        EXPECT_LT(state, first_data) << session.LogText();
    } else {
        EXPECT_TRUE(boxes.empty());
        // In the agreed case the session learns the device name it was given, and a different
        // state entry marks the TN3270E framing.
        const int device = session.Find("device LU0001");
        const int state = session.FindPrefix("state 1 ");
        ASSERT_GE(device, 0) << session.LogText();
        ASSERT_GE(state, 0) << session.LogText();
        EXPECT_LT(state, first_data) << session.LogText();
        // The first byte of a TN3270E record is its data type. Some hosts send a BIND-IMAGE (3)
        // ahead of the first 3270-DATA (0), so either may open the stream.
        const auto kind = static_cast<unsigned char>(session.data[0]);
        EXPECT_TRUE(kind == 0 || kind == 3) << "a TN3270E header: 3270-DATA or BIND-IMAGE, got " << int(kind);
    }
    // The option makes the host split its output, so commands and headers arrive cut in pieces.
    // The packet count proves that the split took place and was not joined again on the way.
    if (std::find(c.options.begin(), c.options.end(), "--one-byte-writes") != c.options.end()) {
        EXPECT_GT(session.packets, 30) << "the screen came one byte at a time";
    }
    SetMessageBoxHook(nullptr);
    session.method->Disconnect();
    ASSERT_TRUE(session.RunUntil([&] { return session.Logged("disconnected 0"); })) << session.LogText();
}

// The last argument turns each case name into the end of the test's name, as in ".../Reject".
// GoogleTest needs these names unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Hosts, TelnetMethodPractice,
                         ::testing::Values(PracticeCase{"Agree", {}, false},
                                           PracticeCase{"OneByteWrites", {"--one-byte-writes"}, false},
                                           PracticeCase{
                                               "Reject", {"--reject-tn3270e", "device-in-use"}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace keswin::telnet
