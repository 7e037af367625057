// Kermit over a real link: the Telnet method of a line-mode session, a Telnet relay on loopback and
// gkermit on a pty behind it. The Kermit method sits in the session's hoses as it does in a session.
#include <gtest/gtest.h>
#include <unistd.h>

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

class KermitOverTelnet : public ::testing::TestWithParam<bool> {};

TEST_P(KermitOverTelnet, AFileOfEveryByteCrossesUnchanged) {
    if (::access(GkermitPeer::kProgram, X_OK) != 0) GTEST_FAIL() << "gkermit is not installed";
    const bool send = GetParam();
    TempHome home;
    TempDir local, remote;
    const std::string content = AllBytesContent();
    WriteContent((send ? local : remote).Path() / "every.bin", content);
    std::vector<std::string> args =
        send ? std::vector<std::string>{"-r", "-w"} : std::vector<std::string>{"-s", "every.bin"};
    for (const char* a : {"-i", "-P", "-q", "-e", "9000"}) args.push_back(a);
    GkermitPeer gkermit(remote.Path(), args);
    ASSERT_TRUE(gkermit.Started());

    comm::testing::LoopbackPeer host;
    host.Serve([&](int fd) { RelayTelnet(fd, gkermit.Link().Fd()); });
    MessageLoop loop;
    telnet::testing::FakeSession session(loop);
    ASSERT_TRUE(session.Open(kLineSession, {{"HostName", "127.0.0.1"}, {"PortNumber", host.PortText()}}));
    kermit::CKermitMethod method;
    ASSERT_EQ(method.Initialize(0, session.events.Get(), session.hose_b.Get(), session.hose_a.Get(),
                                kLanguageEnglish),
              0);
    method.SendRecord().time = method.ReceiveRecord().time = 2;
    ASSERT_EQ(session.method->Connect(), 0);
    ASSERT_TRUE(session.RunUntil([&] { return session.Logged("connected"); })) << session.LogText();

    const bool ok = send ? method.SendFiles((local.Path() / "every.bin").string(), "")
                         : method.ReceiveFiles(local.Path().string() + "/", "");
    EXPECT_TRUE(ok);
    EXPECT_EQ(gkermit.Wait(), 0);
    EXPECT_TRUE(ReadContent((send ? remote : local).Path() / "every.bin") == content) << "file differs";
    EXPECT_EQ(method.Shutdown(), 0);
    session.Close();
}

INSTANTIATE_TEST_SUITE_P(BothWays, KermitOverTelnet, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Send" : "Receive"); });

}  // namespace
}  // namespace keswin::testing
