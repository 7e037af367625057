// Files cross between the engine and the installed gkermit over a pty.
#include <gtest/gtest.h>
#include <unistd.h>

#include <future>
#include <thread>

#include "fault_link.h"
#include "gkermit_peer.h"
#include "temp_home.h"
#include "test_files.h"
#include "transfer/framework/engine_base/local_file_engine.h"
#include "transfer/kermit/engine/kermit_engine.h"

namespace keswin::testing {
namespace {

using kermit::CKermitEngine;
using kermit::KermitSettings;
using transfer::LocalFileEngine;
using transfer::TransferMonitor;

// gkermit: image mode, names as given, quiet, long packets up to its limit.
const std::vector<std::string> kCommon = {"-i", "-P", "-q", "-e", "9000"};

KermitSettings Settings(char check, int length) {
    KermitSettings s;
    s.checkType = check;
    s.maxPacketLength = length;
    s.time = 2;  // gkermit times us out after 2 s; we wait 2 x its TIME
    return s;
}

std::vector<std::string> Args(std::vector<std::string> first) {
    first.insert(first.end(), kCommon.begin(), kCommon.end());
    // KESWIN_GKERMIT_DEBUG=FILE makes gkermit log its side of the exchange.
    if (const char* log = std::getenv("KESWIN_GKERMIT_DEBUG")) first.insert(first.end(), {"-d", log});
    return first;
}

bool HaveGkermit() {
    return ::access(GkermitPeer::kProgram, X_OK) == 0;
}

struct Case {
    bool send;  // the engine sends (gkermit receives)
    char check;
    int length;
    bool empty;
};

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    const Case& c = info.param;
    return std::string(c.send ? "Send" : "Receive") + "_Check" + c.check + "_Length" +
           std::to_string(c.length) + (c.empty ? "_Empty" : "_AllBytes");
}

class GkermitTransfer : public ::testing::TestWithParam<Case> {};

TEST_P(GkermitTransfer, FileArrivesIdentical) {
    if (!HaveGkermit()) GTEST_FAIL() << "gkermit is not installed";
    const Case c = GetParam();
    TempDir from, to;
    const std::string name = c.empty ? "empty.bin" : "allbytes.bin";
    const std::string content = c.empty ? std::string() : AllBytesContent();
    WriteContent(from.Path() / name, content);

    TransferMonitor monitor;
    int result = -1;
    if (c.send) {
        GkermitPeer peer(to.Path(), Args({"-r", "-w"}));
        ASSERT_TRUE(peer.Started());
        LocalFileEngine files(from.Path(), false);
        CKermitEngine engine(peer.Link(), monitor, files);
        result = engine.SendFiles(Settings(c.check, c.length), {from.Path() / name}, "");
        EXPECT_EQ(engine.FilesDone(), 1);
        // gkermit answers the block check it was asked for, but it has no type 2 and answers 1
        // for it; 94-byte packets always ask for type 1.
        const char expected_check = (c.length == 94 || c.check == '2') ? '1' : c.check;
        EXPECT_EQ(engine.Parameters().checkType, expected_check);
        EXPECT_EQ(peer.Wait(), 0);
    } else {
        GkermitPeer peer(from.Path(), Args({"-s", name}));
        ASSERT_TRUE(peer.Started());
        LocalFileEngine files(to.Path(), false);
        CKermitEngine engine(peer.Link(), monitor, files);
        result = engine.ReceiveFiles(Settings(c.check, c.length), "", "");
        EXPECT_EQ(engine.FilesDone(), 1);
        EXPECT_EQ(peer.Wait(), 0);
    }
    EXPECT_EQ(result, 0);
    ASSERT_TRUE(std::filesystem::exists(to.Path() / name));
    EXPECT_TRUE(ReadContent(to.Path() / name) == content) << "file differs";
}

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (const bool send : {true, false})
        for (const char check : {'1', '2', '3'})
            for (const int length : {94, 1024, 8192})
                for (const bool empty : {false, true}) cases.push_back({send, check, length, empty});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Matrix, GkermitTransfer, ::testing::ValuesIn(AllCases()), CaseName);

// Spoiled packets on the way in and out: the file still arrives identical.
struct FaultCase {
    const char* name;
    bool send;
    std::vector<FaultLink::Fault> faults;
    bool resends = true;  // the engine has to send something again
};

class GkermitFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(GkermitFaults, FileArrivesIdentical) {
    if (!HaveGkermit()) GTEST_FAIL() << "gkermit is not installed";
    const FaultCase& c = GetParam();
    TempDir from, to;
    const std::string content = AllBytesContent();
    WriteContent(from.Path() / "data.bin", content);
    TransferMonitor monitor;
    // Short packets make many packets, so the faults fall inside the file.
    const KermitSettings settings = Settings('3', 1024);
    int result = -1;
    int applied = 0;
    if (c.send) {
        GkermitPeer peer(to.Path(), Args({"-r", "-w", "-b", "2"}));
        ASSERT_TRUE(peer.Started());
        FaultLink link(peer.Link(), c.faults);
        LocalFileEngine files(from.Path(), false);
        CKermitEngine engine(link, monitor, files);
        result = engine.SendFiles(settings, {from.Path() / "data.bin"}, "");
        applied = link.Applied();
        if (c.resends) {
            EXPECT_GT(engine.Status().totalRetries, 0);
        }
        EXPECT_EQ(peer.Wait(), 0);
    } else {
        GkermitPeer peer(from.Path(), Args({"-s", "data.bin", "-b", "2"}));
        ASSERT_TRUE(peer.Started());
        FaultLink link(peer.Link(), c.faults);
        LocalFileEngine files(to.Path(), false);
        CKermitEngine engine(link, monitor, files);
        result = engine.ReceiveFiles(settings, "", "");
        applied = link.Applied();
        EXPECT_EQ(peer.Wait(), 0);
    }
    EXPECT_EQ(applied, static_cast<int>(c.faults.size()));
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(ReadContent(to.Path() / "data.bin") == content) << "file differs";
}

using Kind = FaultLink::Kind;
constexpr auto kLate = std::chrono::milliseconds(3000);  // past gkermit's 2-second time-out

INSTANTIATE_TEST_SUITE_P(
    Spoiled, GkermitFaults,
    ::testing::Values(
        // Our data packets: lost, damaged, late.
        FaultCase{"SendDropped", true, {{Kind::Drop, true, 6}}},
        FaultCase{"SendDamaged", true, {{Kind::Damage, true, 6}}},
        // gkermit times out meanwhile and repeats its last answer, which comes to us late.
        FaultCase{"SendLate", true, {{Kind::Delay, true, 6, kLate}}, false},
        // Our acknowledgements: lost, damaged, late (gkermit resends a data packet we already have).
        FaultCase{"ReceiveAckDropped", false, {{Kind::Drop, true, 6}}},
        FaultCase{"ReceiveAckDamaged", false, {{Kind::Damage, true, 6}}},
        FaultCase{"ReceiveAckLate", false, {{Kind::Delay, true, 6, kLate}}},
        // gkermit's data packets: a byte damaged or a stretch lost on the way to us.
        FaultCase{"ReceiveDataDamaged", false, {{Kind::Damage, false, 20000}}},
        FaultCase{"ReceiveDataDropped", false, {{Kind::Drop, false, 30000}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace keswin::testing

namespace keswin::testing {
namespace {

// gkermit sends the name as given (-P); only the last part may reach the disk.
TEST(GkermitNames, PathInNameLandsInChosenFolder) {
    if (!HaveGkermit()) GTEST_FAIL() << "gkermit is not installed";
    TempDir from, top;
    const auto to = top.Path() / "a" / "b";
    std::filesystem::create_directories(to);
    WriteContent(from.Path() / "data.bin", "payload");
    GkermitPeer peer(from.Path(), Args({"-s", "data.bin", "-a", "../../x"}));
    ASSERT_TRUE(peer.Started());
    TransferMonitor monitor;
    LocalFileEngine files(to, false);
    CKermitEngine engine(peer.Link(), monitor, files);
    EXPECT_EQ(engine.ReceiveFiles(Settings('3', 1024), "", ""), 0);
    EXPECT_EQ(peer.Wait(), 0);
    EXPECT_EQ(ReadContent(to / "x"), "payload");
    EXPECT_FALSE(std::filesystem::exists(top.Path() / "x"));
}

}  // namespace
}  // namespace keswin::testing
