// The outbound 3270 data stream, byte by byte: commands, WCC, orders and record assembly.
// Expected bytes are written by hand from the 3270 data stream definition.

#include <gtest/gtest.h>

#include "emulator3270/engine/buffer_address.h"
#include "engine_harness.h"

namespace keswin::tn3270::testing {
namespace {

const Bytes kLogonScreen = {0xF5, 0xC3, 0x11, 0x40, 0x40, 0x1D, 0x60, 0xD5, 0xC1, 0xD4,
                            0xC5, 0x1D, 0x40, 0x13, 0x11, 0x40, 0x50, 0x1D, 0x60};

TEST(DataStream, TypedFieldGoesBackAsReadModified) {
    EngineHarness h;
    h.ReceiveRecord(kLogonScreen);
    EXPECT_EQ(h.DisplayRow(0).substr(0, 8), " NAME   ");
    EXPECT_EQ(h.CursorAddress(), 6);
    EXPECT_FALSE(h.Locked());
    h.Type("AB");
    h.Key(key::kEnter);
    const auto sent = h.TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (Bytes{0x7D, 0x40, 0xC8, 0x11, 0x40, 0xC6, 0xC1, 0xC2}));
    EXPECT_TRUE(h.Locked());
}

TEST(DataStream, BufferAddressesInBothCodes) {
    EXPECT_EQ(DecodeBufferAddress(0x07, 0x80), 1920);
    EXPECT_EQ(DecodeBufferAddress(0x5D, 0x7F), 1919);
    EXPECT_EQ(EncodeBufferAddress(1919), (std::pair<std::uint8_t, std::uint8_t>{0x5D, 0x7F}));
    // SBA beyond the 1920 cells of a 24 x 80 screen is a program check.
    EngineHarness h;
    h.ReceiveRecord({0xF1, 0x00, 0x11, 0x07, 0x80, 0xC1});
    EXPECT_EQ(h.engine.State().program_check, 0x752);
    EXPECT_TRUE(h.Locked());
}

TEST(DataStream, RepeatToAddressFillsAllTheWayRoundWhenStopEqualsStart) {
    EngineHarness h;
    h.ReceiveRecord({0xF5, 0x00, 0x11, 0x40, 0x45, 0x3C, 0x40, 0x45, 0xC1});
    for (int a = 0; a < 1920; ++a) ASSERT_EQ(h.engine.ps().At(a).character, 0xC1) << a;
    // With GE the next byte is the character, and a shorter run stops before the stop address.
    h.ReceiveRecord({0xF5, 0x00, 0x3C, 0x40, 0x43, 0x08, 0x1C, 0xC1});
    EXPECT_EQ(h.engine.ps().At(2).character, 0x1C);
    EXPECT_EQ(h.engine.ps().At(3).character, 0xC1);
    EXPECT_EQ(h.engine.ps().At(4).character, 0x00);
}

TEST(DataStream, ProgramTabPadsAfterDataAndFindsNextUnprotectedField) {
    EngineHarness h;
    // Unprotected field at 0, data "AB", PT, then a protected field at 10 and unprotected at 20.
    h.ReceiveRecord({0xF5, 0x00, 0x11, 0x40, 0x4A, 0x1D, 0x60, 0x11, 0x40, 0x54, 0x1D,
                     0x40, 0x11, 0x40, 0x40, 0x1D, 0x40, 0xC1, 0xC2, 0x05, 0xC3});
    EXPECT_EQ(h.engine.ps().At(3).character, 0x00);
    EXPECT_EQ(h.engine.ps().At(9).character, 0x00);
    EXPECT_EQ(h.engine.ps().At(21).character, 0xC3);
    // PT with no unprotected field after the write address goes to 0.
    h.ReceiveRecord({0xF1, 0x00, 0x11, 0x40, 0x55, 0x05, 0xC4});
    EXPECT_EQ(h.engine.ps().At(0).character, 0xC4);
    EXPECT_FALSE(h.engine.ps().At(0).IsFieldAttribute());
}

TEST(DataStream, EraseUnprotectedToAddressKeepsProtectedFields) {
    EngineHarness h;
    h.ReceiveRecord({0xF5, 0x00, 0x1D, 0x40, 0xC1, 0xC2, 0x1D, 0x60, 0xC3, 0xC4, 0x1D, 0x40, 0xC5});
    h.ReceiveRecord({0xF1, 0x00, 0x11, 0x40, 0x41, 0x12, 0x40, 0x4C});
    const auto& ps = h.engine.ps();
    EXPECT_EQ(ps.At(1).character, 0x00);
    EXPECT_EQ(ps.At(2).character, 0x00);
    EXPECT_EQ(ps.At(4).character, 0xC3);
    EXPECT_EQ(ps.At(5).character, 0xC4);
    EXPECT_EQ(ps.At(7).character, 0x00);
    EXPECT_TRUE(ps.At(3).IsFieldAttribute());
}

TEST(DataStream, WccBits) {
    EngineHarness h;
    h.ReceiveRecord(kLogonScreen);
    h.Type("X");
    ASSERT_TRUE(h.engine.ps().At(5).attributes & attr::kMdt);
    // Reset MDT only, no restore: the keyboard stays locked after Enter.
    h.Key(key::kEnter);
    ASSERT_TRUE(h.Locked());
    h.ReceiveRecord({0xF1, 0x01});
    EXPECT_FALSE(h.engine.ps().At(5).attributes & attr::kMdt);
    EXPECT_TRUE(h.Locked());
    // 0x02 restores; 0x04 sounds the alarm once.
    h.alarms = 0;
    h.ReceiveRecord({0xF1, 0x06});
    EXPECT_FALSE(h.Locked());
    EXPECT_EQ(h.alarms, 1);
    // 0x40 also restores and puts the write address back to 0: the next Write starts there.
    h.Key(key::kEnter);
    h.ReceiveRecord({0xF1, 0x40, 0x11, 0x40, 0x4A, 0xC1});
    EXPECT_FALSE(h.Locked());
    h.ReceiveRecord({0xF1, 0x00, 0x3C, 0x40, 0x41, 0xE7});
    EXPECT_EQ(h.engine.ps().At(0).character, 0xE7);
}

TEST(DataStream, UnknownCommandShowsItsProgramCheck) {
    EngineHarness h;
    h.ReceiveRecord({0x20, 0x00});
    EXPECT_TRUE(h.Locked());
    EXPECT_EQ(h.engine.State().status.Pane(1), std::string("\x83 PROG 727"));
    // A keyboard restore clears the number again.
    h.Key(key::kReset);
    EXPECT_FALSE(h.Locked());
    EXPECT_EQ(h.engine.State().status.Pane(1), "     ");
}

TEST(DataStream, InvalidOrderStopsTheWriteWithoutLocking) {
    EngineHarness h;
    EXPECT_EQ(h.engine.ProcessRecord(Bytes{0xF5, 0x02, 0xC1, 0x01, 0xC2}), -1);
    EXPECT_EQ(h.engine.ps().At(0).character, 0xC1);
    EXPECT_EQ(h.engine.ps().At(1).character, 0x00);
    EXPECT_FALSE(h.Locked());
}

TEST(DataStream, OrderErrorsAnswerTheirSensePairs) {
    struct Case {
        Bytes record;
        std::int32_t result;
        int number;
    };
    const Case cases[] = {
        {{0xF1, 0x00, 0x11, 0x40}, 0x10051005, 0x404},              // SBA short
        {{0xF1, 0x00, 0x3C, 0x40, 0x40}, 0x10051005, 0x404},        // RA without character
        {{0xF1, 0x00, 0x12, 0x7F, 0x7F}, 0x10051005, 0x402},        // EUA stop 4095
        {{0xF1, 0x00, 0x29, 0x01, 0x99, 0x00}, 0x10031003, 0x403},  // SFE unknown type
        {{0xF1, 0x00, 0x29, 0x01, 0x41, 0xF3}, 0x10031003, 0x401},  // SFE bad highlighting
        {{0xF1, 0x00, 0x29, 0x01, 0x42, 0x05}, 0x08630863, 0x401},  // SFE bad colour
        {{0xF1, 0x00, 0x28, 0x42, 0x09}, 0x08630863, 0x401},        // SA bad colour
        {{0xF1, 0x00, 0x2C, 0x01, 0x41, 0xF1}, 0x08630863, 0x402},  // MF not on a field
        {{0xF5}, 0x10031003, 0x401},                                // EW without WCC
        {{0x6F, 0x00}, 0x10011001, 0x753},                          // EAU with data
    };
    for (const auto& c : cases) {
        EngineHarness h;
        EXPECT_EQ(h.engine.ProcessRecord(c.record), c.result)
            << std::hex << int(c.record[2 % c.record.size()]);
        EXPECT_EQ(h.engine.State().program_check, c.number);
        EXPECT_TRUE(h.Locked());
    }
}

TEST(DataStream, HighlightingF0IsAcceptedAsNone) {
    EngineHarness h;
    EXPECT_EQ(
        h.engine.ProcessRecord(Bytes{0xF5, 0x02, 0x29, 0x02, 0xC0, 0x40, 0x41, 0xF0, 0xC1, 0x28, 0x41, 0xF0}),
        0);
    EXPECT_EQ(h.engine.ps().At(0).attributes & attr::kHighlightMask, 0u);
    EXPECT_EQ(h.engine.State().program_check, 0);
}

TEST(DataStream, SetAttributeChangesOnlyTheTemplate) {
    EngineHarness h;
    // A field attribute at 5 and a character at 6; SA at each with no data after it.
    h.ReceiveRecord({0xF5, 0x00, 0x11, 0x40, 0x45, 0x1D, 0x60, 0xC1, 0x11, 0x40,
                     0x45, 0x28, 0x42, 0xF2, 0x11, 0x40, 0x46, 0x28, 0x41, 0xF1});
    EXPECT_TRUE(h.engine.ps().At(5).IsFieldAttribute());
    EXPECT_EQ(h.engine.ps().At(6).character, 0xC1);
    // The next data byte carries the new attributes.
    h.ReceiveRecord({0xF1, 0x00, 0x11, 0x40, 0x47, 0x28, 0x42, 0xF2, 0xC2});
    EXPECT_EQ((h.engine.ps().At(7).attributes & attr::kColourMask) >> attr::kColourShift, 2u);
    EXPECT_TRUE(h.engine.ps().At(7).attributes & attr::kCharAttributes);
}

TEST(DataStream, EraseAllUnprotectedWritesBlanksAndHomesTheCursor) {
    EngineHarness h;
    h.ReceiveRecord(kLogonScreen);
    h.Type("AB");
    h.Key(key::kEnter);
    h.ReceiveRecord({0x6F});
    EXPECT_EQ(h.engine.ps().At(6).character, 0x40);
    EXPECT_EQ(h.engine.ps().At(15).character, 0x40);
    EXPECT_EQ(h.engine.ps().At(1).character, 0xD5);
    EXPECT_FALSE(h.engine.ps().At(5).attributes & attr::kMdt);
    EXPECT_EQ(h.CursorAddress(), 6);
    EXPECT_FALSE(h.Locked());
}

TEST(RecordAssembly, IacRulesAndSplitRecords) {
    EngineHarness h;
    // IAC IAC is one 0xFF (a data control stored as a character); IAC EOR may be split.
    h.Receive({0xF5, 0x00, 0xC1, 0xFF, 0xFF, 0xC2, 0xFF});
    EXPECT_EQ(h.engine.ps().At(0).character, 0x00);  // not run yet
    h.Receive({0xEF});
    EXPECT_EQ(h.engine.ps().At(1).character, 0xFF);
    EXPECT_EQ(h.engine.ps().At(2).character, 0xC2);
    // An empty record (IAC EOR IAC EOR) is no command and does not swallow the next one.
    h.Receive({0xFF, 0xEF, 0xFF, 0xEF, 0xF5, 0x00, 0xC3, 0xFF, 0xEF});
    EXPECT_EQ(h.engine.ps().At(0).character, 0xC3);
}

TEST(RecordAssembly, OverlongRecordIsRefusedWholeAndTheNextOneRuns) {
    EngineHarness h;
    Bytes big = {0xF5, 0x00};
    big.resize(kMaxRecordBytes + 10, 0xC1);
    h.ReceiveRecord(big);
    EXPECT_EQ(h.engine.ps().At(0).character, 0x00);
    h.ReceiveRecord({0xF5, 0x00, 0xC2});
    EXPECT_EQ(h.engine.ps().At(0).character, 0xC2);
}

TEST(DataStream, WriteContinuesAtTheWriteAddress) {
    EngineHarness h;
    h.ReceiveRecord({0xF5, 0x00, 0xC1, 0xC2});
    h.ReceiveRecord({0xF1, 0x00, 0xC3});
    EXPECT_EQ(h.engine.ps().At(2).character, 0xC3);
}

}  // namespace
}  // namespace keswin::tn3270::testing
