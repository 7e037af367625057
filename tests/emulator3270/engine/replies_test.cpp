// Inbound replies: Read Modified with its null rules, short reads, Read Buffer.

#include <gtest/gtest.h>

#include "engine_harness.h"

namespace keswin::tn3270::testing {
namespace {

// A modified unprotected field at 0 holding C1 C2 00 C3 00 00, then a protected field at 7.
const Bytes kModifiedField = {0xF5, 0x02, 0x1D, 0xC1, 0xC1, 0xC2, 0x00, 0xC3, 0x00, 0x00, 0x1D, 0x60};

TEST(Replies, ReadModifiedNullHandling) {
    EngineHarness h;
    h.ReceiveRecord(kModifiedField);
    h.ReceiveRecord({0xF6});
    EXPECT_EQ(h.TakeSent(), (std::vector<Bytes>{{0x60, 0x40, 0x40, 0x11, 0x40, 0xC1, 0xC1, 0xC2, 0xC3}}));
    h.engine.partition().null_handling = true;
    h.ReceiveRecord({0xF6});
    EXPECT_EQ(h.TakeSent(),
              (std::vector<Bytes>{{0x60, 0x40, 0x40, 0x11, 0x40, 0xC1, 0xC1, 0xC2, 0x40, 0xC3}}));
    // Read Modified All leaves nulls out whatever the flag says.
    h.ReceiveRecord({0x6E});
    EXPECT_EQ(h.TakeSent(), (std::vector<Bytes>{{0x60, 0x40, 0x40, 0x11, 0x40, 0xC1, 0xC1, 0xC2, 0xC3}}));
}

TEST(Replies, ShortReads) {
    const std::pair<int, std::uint8_t> keys[] = {
        {0x23, 0x6C}, {0x24, 0x6E}, {0x25, 0x6B}, {key::kClear, 0x6D}};
    for (const auto& [code, aid_byte] : keys) {
        EngineHarness h;
        h.ReceiveRecord(kModifiedField);
        h.Key(code);
        EXPECT_EQ(h.TakeSent(), (std::vector<Bytes>{{aid_byte}}));
        EXPECT_EQ(h.aids, (std::vector<std::uint8_t>{aid_byte}));
    }
    // CLEAR empties the screen first.
    EngineHarness h;
    h.ReceiveRecord(kModifiedField);
    h.Key(key::kClear);
    EXPECT_EQ(h.engine.ps().At(1).character, 0);
    EXPECT_EQ(h.DisplayAt(1).character, ' ');
}

TEST(Replies, UnformattedScreen) {
    EngineHarness h;
    h.ReceiveRecord({0xF5, 0xC2, 0xC1});
    h.Key(key::kEnter);
    EXPECT_EQ(h.TakeSent(), (std::vector<Bytes>{{0x7D, 0x40, 0x40}}));
    h.ReceiveRecord({0xF5, 0xC2});
    h.engine.SetCursorPosition(0, 5);
    h.Type("HI");
    h.Key(key::kEnter);
    EXPECT_EQ(h.TakeSent(), (std::vector<Bytes>{{0x7D, 0x40, 0xC7, 0xC8, 0xC9}}));
}

TEST(Replies, ReadBufferInFieldAndExtendedModes) {
    EngineHarness h;
    h.ReceiveRecord({0xF5, 0x02, 0x29, 0x02, 0xC0, 0x00, 0x42, 0xF2, 0xC1});
    h.ReceiveRecord({0xF2});
    auto sent = h.TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Bytes(sent[0].begin(), sent[0].begin() + 6), (Bytes{0x60, 0x40, 0x40, 0x1D, 0x40, 0xC1}));
    EXPECT_EQ(sent[0].size(), 3u + 1 + 1920);
    h.ReceiveRecord({0xF3, 0x00, 0x05, 0x09, 0x00, 0x01});
    h.ReceiveRecord({0xF2});
    sent = h.TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Bytes(sent[0].begin(), sent[0].begin() + 10),
              (Bytes{0x60, 0x40, 0x40, 0x29, 0x02, 0xC0, 0x40, 0x42, 0xF2, 0xC1}));
}

TEST(Replies, ReadBufferOfALargeDenseScreenIsComplete) {
    EngineHarness h(LinkMode::Tn3270, 50);
    // 132 x 66 cells, a highlighted coloured field every second cell.
    Bytes record = {0xF5, 0x02};
    for (int i = 0; i < 132 * 66 / 2; ++i) {
        record.insert(record.end(), {0x29, 0x02, 0x42, 0xF2, 0x41, 0xF1, 0xC1});
    }
    h.ReceiveRecord(record);
    h.ReceiveRecord({0xF3, 0x00, 0x05, 0x09, 0x00, 0x01});
    h.ReceiveRecord({0xF2});
    const auto sent = h.TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    const std::size_t fields = 132 * 66 / 2;
    // SFE, its count and three pairs, then the character.
    EXPECT_EQ(sent[0].size(), 3 + fields * 8 + fields);
}

TEST(Replies, OfflineNothingIsSent) {
    EngineHarness h;
    h.engine.SetOnline(0);
    h.ReceiveRecord(kModifiedField);
    h.Key(key::kEnter);
    EXPECT_TRUE(h.TakeSent().empty());
    EXPECT_TRUE(h.Locked());
}

}  // namespace
}  // namespace keswin::tn3270::testing
