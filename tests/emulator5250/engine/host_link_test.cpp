// The host stream: APPC records by their length, TN5250 records at IAC EOR.

#include <gtest/gtest.h>

#include "emulator5250/engine/engine_fixture.h"
#include "emulator5250/engine/host_link.h"

namespace keswin::tn5250::testing {
namespace {

// Feeds raw connection bytes to the stream, which cuts them into records for its engine; replies
// come back through the connection callback into the sent list.
class HostStream5250Test : public ::testing::Test {
protected:
    HostStream5250Test() : stream(std::make_unique<TestCodePage>()) {
        stream.SetConnection([this](std::span<const std::uint8_t> r) {
            sent.emplace_back(r.begin(), r.end());
            return true;
        });
        stream.Engine().Init();
    }
    void Feed(const Bytes& bytes) { stream.ReceiveHostData(bytes); }

    C5250HostLink stream;
    std::vector<Bytes> sent;
};

// On an APPC link the record goes out bare, so its length word alone marks where it ends.
Bytes AppcRecord(std::uint8_t op, const Bytes& data) {
    return Gds(op, data);
}

TEST_F(HostStream5250Test, AppcRecordsSplitAnywhereAndSeveralInOneChunk) {
    stream.SetLinkMode(kLinkAppc);
    EXPECT_TRUE(stream.KeyboardInput({0, 119, 0, 1}));  // before any host data: ignored
    EXPECT_TRUE(sent.empty());
    const Bytes query = AppcRecord(0, {0x04, 0xF3, 0x00, 0x05, 0xD9, 0x70, 0x00});
    const Bytes light = AppcRecord(11, {});
    // The cut after 5 of the 17 bytes falls inside the header: the length is known, but nothing
    // may run yet.
    Feed(Bytes(query.begin(), query.begin() + 5));
    EXPECT_TRUE(sent.empty());
    Bytes rest(query.begin() + 5, query.end());
    rest.insert(rest.end(), light.begin(), light.end());
    Feed(rest);
    ASSERT_EQ(sent.size(), 1u);
    // 84 bytes (0x54): the 10-byte header, a 6-byte extension with 0x88 in the AID's place, and
    // the query reply, whose own length 0x44 covers the remaining 68.
    Bytes expected{0x00, 0x54, 0x12, 0xA0, 0x00, 0x00, 0x04, 0x00, 0x80, 0x00, 0x06, 0x00, 0x00,
                   0x88, 0x00, 0x00, 0x00, 0x44, 0xD9, 0x70, 0x80, 0x00, 0x43, 0x04, 0x03, 0x10};
    expected.insert(expected.end(), 16, 0x00);
    expected.insert(expected.end(), {0x01, 0xF3, 0xF1, 0xF7, 0xF9, 0xF0, 0xF0, 0xF2, 0x82, 0xFF, 0,   0,
                                     0,    0,    0,    0x01, 0,    0,    0,    0,    0x21, 0x31, 0x46});
    expected.insert(expected.end(), 19, 0x00);
    EXPECT_EQ(sent[0], expected);
    EXPECT_TRUE(stream.Engine().IndicatorOn(22));
}

TEST_F(HostStream5250Test, AppcRepliesCarryTheExtension) {
    stream.SetLinkMode(kLinkAppc);
    Feed(AppcRecord(3, {0x04, 0x11, 0x00, 0x08, 0x11, 0x05, 0x0A, 0x1D, 0x40, 0x00, 0x24, 0x00, 0x05, 0x04,
                        0x52, 0x00, 0x00}));
    Feed(AppcRecord(2, {}));  // output only: answered with an empty record
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (Bytes{0x00, 0x0A, 0x12, 0xA0, 0x00, 0x00, 0x04, 0x00, 0x00, 0x02}));
    sent.clear();
    // The read from the first record is still open after the output-only one, so Enter is answered
    // under operation 3. The extension holds its length 6, cursor row 5, column 12, AID 0xF1 and
    // two zeros.
    stream.KeyboardInput({'A', 0, 1, 1});
    stream.KeyboardInput({0, 119, 0, 1});
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (Bytes{0x00, 0x17, 0x12, 0xA0, 0x00, 0x00, 0x04, 0x00, 0x80, 0x03, 0x06, 0x05,
                              0x0C, 0xF1, 0x00, 0x00, 0x05, 0x0C, 0xF1, 0x11, 0x05, 0x0B, 0xC1}));
    sent.clear();
    Feed(AppcRecord(0, {0x04, 0x72}));  // an immediate read: cursor and AID in the extension only
    ASSERT_EQ(sent.size(), 1u);
    // No key was pressed, so the AID is 0. The five cells follow directly, with the four nulls
    // sent as blanks (0x40).
    EXPECT_EQ(Bytes(sent[0].begin() + 7, sent[0].end()),
              (Bytes{0x00, 0x80, 0x03, 0x06, 0x05, 0x0C, 0x00, 0x00, 0x00, 0xC1, 0x40, 0x40, 0x40, 0x40}));
}

TEST_F(HostStream5250Test, AppcLengthBelowTheHeaderIsDropped) {
    stream.SetLinkMode(kLinkAppc);
    // A length of 1 cannot cover the header. These bytes must leave nothing behind, or the next
    // record would be read out of step and indicator 22 would stay off.
    Feed({0x00, 0x01, 0x00, 0x03, 0xFF});
    Feed(AppcRecord(11, {}));
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(stream.Engine().IndicatorOn(22));
}

Bytes Telnet(const Bytes& record) {
    // The GDS length counts bytes before doubling: a 15-byte record holding one 0xFF takes 16
    // bytes here, plus the undoubled IAC EOR.
    Bytes out;
    for (auto b : record) {
        out.push_back(b);
        if (b == 0xFF) out.push_back(0xFF);
    }
    out.insert(out.end(), {0xFF, 0xEF});
    return out;
}

TEST_F(HostStream5250Test, TelnetRecordsUndoubleIacAndRunWhole) {
    Feed(Telnet(Gds(0, {0x04, 0x11, 0x00, 0x00, 0xFF})));
    EXPECT_EQ(stream.Engine().Space().Character(0), 0xFF);
    Feed({0xC1, 0xFF, 0xEF});  // a single byte is no record
    EXPECT_TRUE(sent.empty());
    // A record longer than the old 8192-byte buffer runs to its end.
    Bytes data{0x04, 0x11, 0x00, 0x00};
    // Each round goes back to row 1, column 1 and overwrites the same cell, so 0xC2 there at the
    // end proves that the last of the 20008 data bytes was carried out.
    for (int i = 0; i < 5000; ++i) data.insert(data.end(), {0x11, 0x01, 0x01, 0xC1});
    data.insert(data.end(), {0x11, 0x01, 0x01, 0xC2});
    Bytes split = Telnet(Gds(0, data));
    Feed(Bytes(split.begin(), split.begin() + 7));
    Feed(Bytes(split.begin() + 7, split.end()));
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(stream.Engine().Space().Character(0), 0xC2);
}

TEST_F(HostStream5250Test, OnlineStateDrivesSendingAndTheSystemIndicator) {
    stream.SetOnline(false);
    EXPECT_FALSE(stream.Engine().IndicatorOn(13));
    // The offline query's reply is dropped, not held back: the same query once online yields
    // exactly one record.
    Feed(Telnet(Gds(0, {0x04, 0xF3, 0x00, 0x05, 0xD9, 0x70, 0x00})));
    EXPECT_TRUE(sent.empty());
    stream.SetOnline(true);
    EXPECT_TRUE(stream.Engine().IndicatorOn(13));
    Feed(Telnet(Gds(0, {0x04, 0xF3, 0x00, 0x05, 0xD9, 0x70, 0x00})));
    EXPECT_EQ(sent.size(), 1u);
}

}  // namespace
}  // namespace keswin::tn5250::testing
