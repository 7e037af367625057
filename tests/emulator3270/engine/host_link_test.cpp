// Record framing of the three links: TN3270E headers and responses, plain TN3270, and SNA
// records behind their 11-byte header.

#include <gtest/gtest.h>

#include "engine_harness.h"

namespace keswin::tn3270::testing {
namespace {

Bytes Tn3270eRecord(std::uint8_t type, std::uint8_t response, int sequence, const Bytes& data) {
    Bytes r = {type, 0x00, response, static_cast<std::uint8_t>(sequence >> 8),
               static_cast<std::uint8_t>(sequence)};
    for (auto b : data) {
        r.push_back(b);
        if (b == 0xFF) r.push_back(0xFF);
    }
    r.push_back(0xFF);
    r.push_back(0xEF);
    return r;
}

Bytes SnaRecord(std::uint8_t type, const Bytes& data, Bytes connection = {0x11, 0x22, 0x33, 0x44}) {
    Bytes r;
    r.reserve(kSnaHeader + data.size());
    r.push_back(static_cast<std::uint8_t>(data.size() & 0xFF));
    r.push_back(static_cast<std::uint8_t>(data.size() >> 8));
    r.push_back(type);
    for (auto b : connection) r.push_back(b);
    for (int i = 0; i < 4; ++i) r.push_back(0);
    for (auto b : data) r.push_back(b);
    return r;
}

// A bound TN3270E session.
struct Tn3270eSession : EngineHarness {
    Tn3270eSession() : EngineHarness(LinkMode::Tn3270e) {
        Receive(Tn3270eRecord(3, 0, 0, {0x31, 0x01, 0x03}));
        TakeSent();
    }
};

TEST(Tn3270e, WritesGetPositiveAndNegativeResponses) {
    Tn3270eSession h;
    h.Receive(Tn3270eRecord(0, 2, 0x0102, {0xF5, 0x02, 0xC1}));
    EXPECT_EQ(h.engine.ps().At(0).character, 0xC1);
    EXPECT_EQ(h.TakeSent(), (std::vector<Bytes>{{0x02, 0x00, 0x00, 0x01, 0x02, 0x00}}));
    // ERROR-RESPONSE: silence on success, a negative response on a rejected command.
    h.Receive(Tn3270eRecord(0, 1, 0x0103, {0xF5, 0x02, 0xC2}));
    EXPECT_TRUE(h.TakeSent().empty());
    h.Receive(Tn3270eRecord(0, 1, 0x0104, {0x20}));
    EXPECT_EQ(h.TakeSent(), (std::vector<Bytes>{{0x02, 0x00, 0x01, 0x01, 0x04, 0x00}}));
    EXPECT_EQ(h.engine.State().program_check, 0x727);
}

TEST(Tn3270e, AcceptanceBeforeBind) {
    // BIND-IMAGE agreed and no BIND yet: with RESPONSES agreed the record is refused...
    EngineHarness h(LinkMode::Tn3270e);
    h.Receive(Tn3270eRecord(0, 0, 1, {0xF5, 0x02, 0xC1}));
    EXPECT_EQ(h.engine.ps().At(0).character, 0x00);
    // ...and refused with a negative response when the host asked for one.
    h.Receive(Tn3270eRecord(0, 2, 2, {0xF5, 0x02, 0xC1}));
    EXPECT_EQ(h.TakeSent(), (std::vector<Bytes>{{0x02, 0x00, 0x01, 0x00, 0x02, 0x00}}));
    // Without RESPONSES a record that wants no response is processed.
    LinkFunctions f;
    f.responses = false;
    h.link.SetLinkRecord(LinkMode::Tn3270e, f);
    h.Receive(Tn3270eRecord(0, 0, 3, {0xF5, 0x02, 0xC1}));
    EXPECT_EQ(h.engine.ps().At(0).character, 0xC1);
}

TEST(Tn3270e, OverlongRecordIsRefusedWithANegativeResponse) {
    Tn3270eSession h;
    Bytes data = {0xF5, 0x02};
    data.resize(kMaxRecordBytes + 100, 0xC1);
    h.Receive(Tn3270eRecord(0, 1, 7, data));
    EXPECT_EQ(h.engine.ps().At(0).character, 0x00);
    EXPECT_EQ(h.TakeSent(), (std::vector<Bytes>{{0x02, 0x00, 0x01, 0x00, 0x07, 0x00}}));
    h.Receive(Tn3270eRecord(0, 2, 8, {0xF5, 0x02, 0xC3}));
    EXPECT_EQ(h.engine.ps().At(0).character, 0xC3);
}

TEST(Tn3270e, RepliesCarryHeadersAndTheSequenceWraps) {
    Tn3270eSession h;
    h.Receive(Tn3270eRecord(0, 0, 0, {0xF5, 0xC3, 0x1D, 0x40}));
    h.Key(key::kEnter);
    auto sent = h.TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (Bytes{0x00, 0x00, 0x00, 0x00, 0x00, 0x7D, 0x40, 0x40}));
    for (int i = 1; i <= 0x7FFF; ++i) h.link.SendData(Bytes{0x6D});
    h.TakeSent();
    EXPECT_EQ(h.link.OutboundSequence(), 0);
    // A pending ALWAYS-RESPONSE is answered before the next outbound record.
    h.Receive(Tn3270eRecord(0, 2, 9, {0xF1, 0xC3}));
    EXPECT_EQ(h.TakeSent().size(), 1u);
}

TEST(Tn3270e, NvtDataSwitchesToLineModeAndBack) {
    Tn3270eSession h;
    h.Receive(Tn3270eRecord(5, 0, 1, {'h', 'i'}));
    EXPECT_TRUE(h.line_mode);
    EXPECT_EQ(h.line_data, (Bytes{'h', 'i'}));
    h.link.SendData(Bytes{'x'});
    EXPECT_EQ(h.TakeSent().back()[0], 5);  // NVT-DATA while in line mode
    h.Receive(Tn3270eRecord(0, 0, 2, {0xF5, 0x02, 0xC1}));
    EXPECT_FALSE(h.line_mode);
    EXPECT_EQ(h.engine.ps().At(0).character, 0xC1);
}

TEST(Tn3270e, SscpLuDataAndUnbind) {
    Tn3270eSession h;
    h.Receive(Tn3270eRecord(7, 0, 1, {0xC8, 0xC9, 0x15}));
    EXPECT_TRUE(h.engine.InSscpLuMode());
    EXPECT_EQ(h.engine.State().sscp_lu_input_start, 80);
    h.Type("LOGON");
    h.Key(key::kEnter);
    auto sent = h.TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (Bytes{0x07, 0x00, 0x00, 0x00, 0x00, 0xD3, 0xD6, 0xC7, 0xD6, 0xD5}));
    EXPECT_FALSE(h.engine.InSscpLuMode());
    h.Receive(Tn3270eRecord(4, 0, 0, {0x01}));
    EXPECT_FALSE(h.link.SessionBound());
    EXPECT_EQ(h.CursorAddress(), 0);
}

TEST(Tn3270e, IacRules) {
    EngineHarness h(LinkMode::Tn3270e);
    // IAC EOR split across two calls still ends the record.
    h.Receive({0x03, 0x00, 0x00, 0x00, 0x00, 0xFF});
    EXPECT_FALSE(h.link.SessionBound());
    h.Receive({0xEF});
    EXPECT_TRUE(h.link.SessionBound());
    // IAC IAC is one 0xFF; IAC NOP leaves the 0xFF and drops the NOP.
    h.Receive({0x00, 0x00, 0x00, 0x00, 0x01, 0xF5, 0x02, 0xFF, 0xFF, 0xC1, 0xFF, 0xF1, 0xC2, 0xFF, 0xEF});
    EXPECT_EQ(h.engine.ps().At(0).character, 0xFF);
    EXPECT_EQ(h.engine.ps().At(1).character, 0xC1);
    EXPECT_EQ(h.engine.ps().At(2).character, 0xFF);
    EXPECT_EQ(h.engine.ps().At(3).character, 0xC2);
    // A record shorter than its header is ignored.
    h.Receive({0x00, 0x00, 0xFF, 0xEF});
    EXPECT_TRUE(h.TakeSent().empty());
}

TEST(HostLink, UnknownModeDropsDataAndSendsNothing) {
    EngineHarness h;
    h.link.SetLinkRecord(LinkMode::None, LinkFunctions{});
    EXPECT_EQ(h.Receive({0xF5, 0x02, 0xC1, 0xFF, 0xEF}), 0);
    EXPECT_EQ(h.engine.ps().At(0).character, 0x00);
    EXPECT_FALSE(h.link.SendData(Bytes{0x7D, 0x40, 0x40}));
    EXPECT_TRUE(h.TakeSent().empty());
}

TEST(HostLink, DisconnectResetsTheSession) {
    EngineHarness h(LinkMode::Tn3270e);
    h.Receive({0x03, 0, 0, 0, 0, 0xFF, 0xEF});
    h.link.SendData(Bytes{0x6D});
    h.link.SetConnected(true);
    EXPECT_TRUE(h.engine.IndicatorOn(indicator::kConnected));
    h.link.SetConnected(false);
    EXPECT_FALSE(h.engine.IndicatorOn(indicator::kConnected));
    EXPECT_FALSE(h.link.SessionBound());
    EXPECT_EQ(h.link.OutboundSequence(), 0);
}

TEST(HostLink, DisconnectDropsAHalfReceivedRecordAndTheSysReqState) {
    // A record cut off by the disconnection must not be glued to the next session's first one.
    EngineHarness h(LinkMode::Tn3270e);
    h.link.SetConnected(true);
    h.Receive({0x00, 0, 0, 0, 0, 0xF5, 0xC2, 0xC1, 0xFF});
    h.link.ToggleSysReq();
    h.link.SetConnected(false);
    EXPECT_FALSE(h.link.SysReqFlag());
    h.link.SetConnected(true);
    h.Receive({0x03, 0, 0, 0, 0, 0xFF, 0xEF, 0x00, 0, 0, 0, 1, 0xF5, 0xC2, 0xC3, 0xFF, 0xEF});
    EXPECT_EQ(h.engine.ps().At(0).character, 0xC3);

    EngineHarness s(LinkMode::Sna);
    s.link.SetConnected(true);
    s.Receive({0x05, 0x00, 0x00, 0x11, 0x22, 0x33, 0x44, 0, 0, 0, 0, 0xF5, 0xC2});
    s.link.SetConnected(false);
    s.link.SetConnected(true);
    s.Receive(SnaRecord(0, {0xF5, 0xC2, 0xC4}));
    EXPECT_EQ(s.engine.ps().At(0).character, 0xC4);
}

TEST(Sna, RecordsBehindTheirHeaderAndOneResponseAChunk) {
    EngineHarness h(LinkMode::Sna);
    Bytes chunk = SnaRecord(0, {0xF5, 0x02, 0xC1});
    const Bytes second = SnaRecord(0, {0x20});
    chunk.insert(chunk.end(), second.begin(), second.end());
    EXPECT_EQ(h.Receive(chunk), 0);
    EXPECT_EQ(h.engine.ps().At(0).character, 0xC1);
    auto sent = h.TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    // Length 0, type 2, the connection bytes echoed, and the second record's sense pair.
    EXPECT_EQ(sent[0], (Bytes{0x00, 0x00, 0x02, 0x11, 0x22, 0x33, 0x44, 0x01, 0x10, 0x01, 0x10}));
    EXPECT_EQ(h.engine.State().program_check, 0x771);
}

TEST(Sna, RecordsSplitAnywhereAndEmptyRecords) {
    EngineHarness h(LinkMode::Sna);
    const Bytes empty = SnaRecord(0, {});
    const Bytes write = SnaRecord(0, {0xF5, 0x02, 0xC1, 0xC2});
    Bytes all = empty;
    all.insert(all.end(), write.begin(), write.end());
    // Byte by byte: the empty record completes at its header and does not swallow the next byte.
    int results = 0;
    for (auto b : all) results += h.Receive({b});
    EXPECT_EQ(h.engine.ps().At(0).character, 0xC1);
    EXPECT_EQ(h.engine.ps().At(1).character, 0xC2);
    EXPECT_EQ(results, 2);
    EXPECT_EQ(h.TakeSent().size(), 2u);
}

TEST(Sna, RepliesGoBehindAnOutboundHeader) {
    EngineHarness h(LinkMode::Sna);
    h.Receive(SnaRecord(0, {0xF5, 0xC3, 0x1D, 0x40}));
    h.TakeSent();
    h.Key(key::kEnter);
    auto sent = h.TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (Bytes{0x03, 0x00, 0x00, 0x11, 0x22, 0x33, 0x44, 0, 0, 0, 0, 0x7D, 0x40, 0x40}));
}

TEST(Sna, RecordLongerThanTheOldBufferCompletes) {
    EngineHarness h(LinkMode::Sna, 50);
    Bytes data = {0xF5, 0x02};
    data.resize(50000, 0xC1);
    h.Receive(SnaRecord(0, data));
    EXPECT_EQ(h.TakeSent().size(), 1u);
    h.Receive(SnaRecord(0, {0xF5, 0x02, 0xC2}));
    EXPECT_EQ(h.engine.ps().At(0).character, 0xC2);
}

}  // namespace
}  // namespace keswin::tn3270::testing
