// What leaves the socket, read by tshark: the packets of one record go out together,
// and the record is pushed at once when its last packet is written.

#include <gtest/gtest.h>

#include <sstream>

#include "child_process.h"
#include "comm/socket/socket_wnd.h"
#include "loopback_peer.h"
#include "support/temp_home.h"

namespace keswin::comm {
namespace {

using testing::LoopbackCapture;
using testing::LoopbackPeer;
using testing::OnPath;
using testing::RunAndRead;

class PlainSocket : public CSocketWnd {
public:
    ~PlainSocket() override { Shutdown(); }
    testing::Signal signal;
    bool connected = false;

protected:
    long OnConnect(int error) override {
        signal.Change([&] { connected = error == 0; });
        return kFdRead;
    }
};

// Keeps the lines that start with a digit. ChildProcess sends standard error to the same file, so
// remarks of tshark can stand among the sizes: "1024" stays, a line of words or an empty one is
// dropped.
std::vector<std::string> PayloadSizes(const std::string& fields) {
    std::vector<std::string> sizes;
    std::stringstream lines(fields);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0]))) sizes.push_back(line);
    }
    return sizes;
}

TEST(SocketSegments, PacketsOfOneRecordLeaveInOneSegment) {
    if (!OnPath("tshark") || !OnPath("dumpcap")) FAIL() << "tshark is missing: ./test installs it";
    struct Row {
        bool more;
        std::vector<std::string> segments;
    };
    // Without the hint each packet is a segment of its own: the capture tells them apart.
    const Row rows[] = {{true, {"2500"}}, {false, {"1024", "1024", "452"}}};
    for (const auto& row : rows) {
        keswin::testing::TempDir folder;
        std::vector<std::uint8_t> got;
        LoopbackPeer peer;
        peer.Serve([&](int fd) { got = LoopbackPeer::ReadExactly(fd, 2500); });
        // The peer comes first because the capture filter needs its port, and the capture must run
        // before Connect or packets could be missed.
        LoopbackCapture capture(peer.Port(), folder.Path() / "segments.pcap", folder.Path() / "dumpcap.log");
        ASSERT_TRUE(capture.Start());

        PlainSocket socket;
        ASSERT_EQ(socket.Connect("127.0.0.1", peer.PortText().c_str()), 0);
        ASSERT_TRUE(socket.signal.WaitFor([&] { return socket.connected; }));
        // Turns Nagle's algorithm off, which could otherwise merge small packets by itself and
        // blur what the hint does.
        ASSERT_EQ(socket.SetNoDelay(true), 0);
        const std::vector<std::uint8_t> record(2500, 0x40);
        const std::size_t sizes[] = {1024, 1024, 452};
        std::size_t at = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            // With the hint the flags are true, true, false, so 1024, 1024 and 452 bytes may leave
            // as one segment of 2500; without it all three are false.
            ASSERT_EQ(socket.SendAll(std::span(record).subspan(at, sizes[i]), row.more && i < 2), 0);
            at += sizes[i];
        }
        // The peer's thread writes `got`; the join makes it complete before its size is read.
        peer.Join();
        EXPECT_EQ(got.size(), 2500u) << "the last packet is pushed at once";
        socket.Close(0);
        ASSERT_TRUE(capture.Finish());
        // The filter keeps the client's direction and drops segments without payload, such as the
        // handshake and bare acknowledgements.
        const std::string fields =
            RunAndRead({"tshark", "-r", capture.File().string(), "-T", "fields", "-e", "tcp.len", "-Y",
                        "tcp.dstport==" + peer.PortText() + " && tcp.len>0"},
                       folder.Path() / "fields.txt");
        EXPECT_EQ(PayloadSizes(fields), row.segments) << fields;
    }
}

}  // namespace
}  // namespace keswin::comm
