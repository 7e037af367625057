// Files cross between the engine and gkermit through the session's hoses: the worker, the link
// over the hoses and a stand-in for the communication method between the hoses and a pty.
#include <gtest/gtest.h>
#include <unistd.h>

#include "gkermit_peer.h"
#include "hose_rig.h"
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

struct Case {
    bool send;
    char check;
    int length;
    bool empty;
};

class HoseTransfer : public ::testing::TestWithParam<Case> {};

// The packets take the whole route: engine, worker link, hoses, relay thread, pty, gkermit. For a
// send gkermit runs in `to` and the engine reads from `from`; for a receive the two swap. The
// arrived file is therefore looked up in `to` either way.
TEST_P(HoseTransfer, FileArrivesIdentical) {
    if (::access(GkermitPeer::kProgram, X_OK) != 0) GTEST_FAIL() << "gkermit is not installed";
    const Case c = GetParam();
    TempHome home;
    TempDir from, to;
    const std::string name = c.empty ? "empty.bin" : "allbytes.bin";
    const std::string content = c.empty ? std::string() : AllBytesContent();
    WriteContent(from.Path() / name, content);
    KermitSettings settings;
    settings.checkType = c.check;
    settings.maxPacketLength = c.length;
    settings.time = 2;

    const std::vector<std::string> common = {"-i", "-P", "-q", "-e", "9000"};
    std::vector<std::string> args =
        c.send ? std::vector<std::string>{"-r", "-w"} : std::vector<std::string>{"-s", name};
    args.insert(args.end(), common.begin(), common.end());
    GkermitPeer peer(c.send ? to.Path() : from.Path(), args);
    ASSERT_TRUE(peer.Started());
    // Made after the peer, so it is destroyed first: its relay thread reads the peer's link and
    // has to end while that link still exists.
    HoseRig rig(peer.Link());
    ASSERT_TRUE(rig.Started());
    int files_done = 0;
    // The body runs on the worker thread. Run returns once the transfer has ended, so the
    // references to locals stay valid and files_done can be read below without a lock.
    const int result = rig.Run([&](transfer::ComLink& link, std::stop_token stop) {
        // Takes the worker's stop token, so the monitor belongs to this one run and cannot be made
        // outside the body.
        TransferMonitor monitor(stop);
        LocalFileEngine files(c.send ? from.Path() : to.Path(), false);
        CKermitEngine engine(link, monitor, files);
        const int r = c.send ? engine.SendFiles(settings, {from.Path() / name}, "")
                             : engine.ReceiveFiles(settings, "", "");
        files_done = engine.FilesDone();
        return r;
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(files_done, 1);
    EXPECT_EQ(peer.Wait(), 0);
    ASSERT_TRUE(std::filesystem::exists(to.Path() / name));
    EXPECT_TRUE(ReadContent(to.Path() / name) == content) << "file differs";
    // No packet reached the session (what gkermit writes after it ends does).
    EXPECT_EQ(rig.Loop().session_got.Text().find('\x01'), std::string::npos);
}

// 2 directions x 3 block checks x 3 lengths give 18 cases with the all-bytes file; the empty file
// adds one per direction, 20 in all.
std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const bool send : {true, false})
        for (const char check : {'1', '2', '3'})
            for (const int length : {94, 1024, 8192}) cases.push_back({send, check, length, false});
    cases.push_back({true, '3', 8192, true});
    cases.push_back({false, '3', 8192, true});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Matrix, HoseTransfer, ::testing::ValuesIn(Cases()), [](const auto& info) {
    const Case& c = info.param;
    return std::string(c.send ? "Send" : "Receive") + "_Check" + c.check + "_Length" +
           std::to_string(c.length) + (c.empty ? "_Empty" : "_AllBytes");
});

}  // namespace
}  // namespace keswin::testing
