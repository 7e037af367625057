// The link over the hoses, against a port that records what the engine would put into them.
#include "transfer/framework/threaded/xfer_com_link.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace keswin::testing {
namespace {

using transfer::CXferComLink;
using transfer::LinkResult;
using transfer::LinkStatus;

class FakePort final : public transfer::HostDataPort {
public:
    LinkResult ReadFromHost(std::span<std::uint8_t> buffer, std::chrono::milliseconds,
                            std::stop_token) override {
        if (incoming.empty()) return {LinkStatus::TimedOut, 0};
        const std::size_t n = std::min(buffer.size(), incoming.front().size());
        std::copy_n(incoming.front().begin(), n, buffer.begin());
        incoming.front().erase(0, n);
        if (incoming.front().empty()) incoming.pop_front();
        return {LinkStatus::Ok, n};
    }
    int WriteToHost(std::span<const std::uint8_t> data) override {
        if (refuse) return -1;
        writes.emplace_back(data.begin(), data.end());
        return static_cast<int>(data.size());
    }
    void DropHostData() override { incoming.clear(); }

    std::deque<std::string> incoming;
    std::vector<std::string> writes;
    bool refuse = false;
};

TEST(XferComLink, GetCharAnswersAtOnceAndReadsByTheBuffer) {
    FakePort port;
    CXferComLink link(port, false, 1024);
    EXPECT_EQ(link.GetChar(), CXferComLink::kNoCharacter);
    port.incoming = {"ab"};
    EXPECT_EQ(link.GetChar(), 'a');
    EXPECT_EQ(link.GetBufferInfo().rxWaiting, 1);
    std::uint8_t buffer[8];
    EXPECT_EQ(link.GetBuffer(buffer), 1);
    EXPECT_EQ(buffer[0], 'b');
    EXPECT_EQ(link.GetBuffer({buffer, 0}), 0);
}

TEST(XferComLink, CharactersWaitForAFlushOrAFullBuffer) {
    FakePort port;
    CXferComLink link(port, false, 1024);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(link.PutChar('x'), 0);
    EXPECT_TRUE(port.writes.empty());
    EXPECT_EQ(link.FlushTxBuffer(), 1);
    ASSERT_EQ(port.writes.size(), 1u);
    EXPECT_EQ(port.writes[0], std::string(10, 'x'));

    for (int i = 0; i < 1023; ++i) link.PutChar('y');
    EXPECT_EQ(port.writes.size(), 1u);
    link.PutChar('y');  // the 1024th fills the buffer
    ASSERT_EQ(port.writes.size(), 2u);
    EXPECT_EQ(port.writes[1].size(), 1024u);

    link.PutChar('a');
    link.PutImm('b');
    EXPECT_EQ(port.writes.back(), "ab");

    CXferComLink each(port, true, 1024);
    each.PutChar('z');
    EXPECT_EQ(port.writes.back(), "z");
}

TEST(XferComLink, APacketLeavesWholeAndAFailedWriteIsReported) {
    FakePort port;
    CXferComLink link(port, false, 1024);
    link.PutChar('#');
    const std::string packet(5000, 'p');
    const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(packet.data()), packet.size());
    EXPECT_EQ(link.Write(bytes, std::chrono::seconds(1), {}).status, LinkStatus::Ok);
    ASSERT_EQ(port.writes.size(), 2u);
    EXPECT_EQ(port.writes[0], "#");
    EXPECT_EQ(port.writes[1], packet);

    port.refuse = true;
    EXPECT_EQ(link.Write(bytes, std::chrono::seconds(1), {}).status, LinkStatus::Failed);
    link.PutChar('q');
    EXPECT_EQ(link.FlushTxBuffer(), 0);
}

TEST(XferComLink, ClearingTellsTheCommunicationMethodWhichSide) {
    FakePort port;
    std::vector<int> flushed;
    CXferComLink link(port, false, 1024, [&](int side) { flushed.push_back(side); });
    EXPECT_EQ(link.ClearLink(0, 0), CXferComLink::kRefused);  // nothing was ever received
    port.incoming = {"k"};
    EXPECT_EQ(link.GetChar(), 'k');
    EXPECT_EQ(link.ClearLink(0, 0), 0);  // a delivered byte counts
    link.PutChar('t');
    EXPECT_EQ(link.ClearLink(1, 0), 0);
    EXPECT_EQ(link.FlushTxBuffer(), 1);
    EXPECT_TRUE(port.writes.empty());
    port.incoming = {"stale"};
    link.Clear(transfer::LinkSide::Receive);
    EXPECT_TRUE(port.incoming.empty());
    EXPECT_EQ(flushed, (std::vector<int>{1, 1, 0, 1}));
}

TEST(XferComLink, ItsEndSendsWhatWaitsLetsItDrainThenEmptiesBothSides) {
    FakePort port;
    std::vector<std::string> order;
    {
        CXferComLink link(port, false, 1024, [&](int side) {
            order.push_back("flush " + std::to_string(side) + " after " + std::to_string(port.writes.size()));
        });
        link.PutChar('A');
        link.PutChar('C');
        link.PutChar('K');
        link.DrainBeforeClear([&](std::size_t last) { order.push_back("drain " + std::to_string(last)); });
        port.incoming = {"prompt$ "};
    }
    ASSERT_EQ(port.writes, std::vector<std::string>{"ACK"});
    EXPECT_EQ(order, (std::vector<std::string>{"drain 3", "flush 0 after 1", "flush 1 after 1"}));
    EXPECT_EQ(port.incoming.size(), 1u) << "host data after the transfer stays for the session";
}

TEST(XferComLink, BreakIsOnlyRememberedAndACopyOwnsItsBuffers) {
    FakePort port;
    CXferComLink link(port, false, 1024);
    EXPECT_EQ(link.LineBreak(1), 1);
    EXPECT_EQ(link.LineBreak(-1), 1);
    EXPECT_TRUE(port.writes.empty());

    link.PutChar('1');
    {
        CXferComLink copy(link);
        copy.PutChar('2');
        EXPECT_EQ(copy.FlushTxBuffer(), 1);
    }
    EXPECT_EQ(link.FlushTxBuffer(), 1);
    EXPECT_EQ(port.writes, (std::vector<std::string>{"12", "1"}));
}

}  // namespace
}  // namespace keswin::testing
