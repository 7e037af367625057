// Write Structured Field: query replies, Erase/Reset, Set Reply Mode, Outbound 3270DS and
// the checks on host lengths.

#include <gtest/gtest.h>

#include "engine_harness.h"

namespace keswin::tn3270::testing {
namespace {

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

const Bytes kColor = {0x00, 0x16, 0x81, 0x86, 0x00, 0x08, 0x00, 0xF4, 0xF1, 0xF1, 0xF2,
                      0xF2, 0xF3, 0xF3, 0xF4, 0xF4, 0xF5, 0xF5, 0xF6, 0xF6, 0xF7, 0xF7};
const Bytes kDdm = {0x00, 0x0C, 0x81, 0x95, 0x00, 0x00, 0x20, 0x00, 0x20, 0x00, 0x00, 0x00};
const Bytes kOutlining = {0x00, 0x0A, 0x81, 0x8C, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
const Bytes kHighlighting = {0x00, 0x0D, 0x81, 0x87, 0x04, 0x00, 0xF0, 0xF1, 0xF1, 0xF2, 0xF2, 0xF4, 0xF4};
const Bytes kImplicit2 = {0x00, 0x11, 0x81, 0xA6, 0x00, 0x00, 0x0B, 0x01, 0x00,
                          0x00, 0x50, 0x00, 0x18, 0x00, 0x50, 0x00, 0x18};
const Bytes kReplyModes = {0x00, 0x07, 0x81, 0x88, 0x00, 0x01, 0x02};
const Bytes kAlphanumeric = {0x00, 0x0F, 0x81, 0x84, 0x7F, 0xFF, 0xFF, 0xC6,
                             0x07, 0x02, 0x01, 0x00, 0x00, 0x00, 0x00};
const Bytes kAuxiliary = {0x00, 0x06, 0x81, 0x99, 0x00, 0x00};
const Bytes kSummary21 = {0x00, 0x0E, 0x81, 0x80, 0x86, 0x8C, 0x87, 0xA6, 0x88, 0x84, 0x99, 0x80, 0x81, 0x85};
const Bytes kSummary29 = {0x00, 0x0F, 0x81, 0x80, 0x86, 0x95, 0x8C, 0x87,
                          0xA6, 0x88, 0x84, 0x99, 0x80, 0x81, 0x85};
const Bytes kUsable2 = {0x00, 0x17, 0x81, 0x81, 0x03, 0x00, 0x00, 0x50, 0x00, 0x18, 0x00, 0x00,
                        0x02, 0x00, 0x89, 0x00, 0x02, 0x00, 0x89, 0x09, 0x10, 0x07, 0x80};
const Bytes kCharSets = {0x00, 0x14, 0x81, 0x85, 0x00, 0x00, 0x09, 0x0C, 0x00, 0x00,
                         0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x02, 0xB9, 0x00, 0x25};
const Bytes kQuery = {0xF3, 0x00, 0x05, 0x01, 0xFF, 0x02};

TEST(QueryReplies, QueryOnModel2) {
    EngineHarness h;
    h.ReceiveRecord(kQuery);
    const Bytes expected = Concat({{0x88},
                                   kColor,
                                   kOutlining,
                                   kHighlighting,
                                   kImplicit2,
                                   kReplyModes,
                                   kAlphanumeric,
                                   kAuxiliary,
                                   kSummary21,
                                   kUsable2,
                                   kCharSets});
    EXPECT_EQ(h.TakeSent(), std::vector<Bytes>{expected});
}

TEST(QueryReplies, QueryOnAnExtendedModelAddsDdmSecond) {
    EngineHarness h(LinkMode::Tn3270, 29);
    h.ReceiveRecord(kQuery);
    const Bytes expected = Concat({{0x88},
                                   kColor,
                                   kDdm,
                                   kOutlining,
                                   kHighlighting,
                                   kImplicit2,
                                   kReplyModes,
                                   kAlphanumeric,
                                   kAuxiliary,
                                   kSummary29,
                                   kUsable2,
                                   kCharSets});
    EXPECT_EQ(h.TakeSent(), std::vector<Bytes>{expected});
}

class FakeTransfer : public C3270TransferHooks {
public:
    bool Running() const override { return packet > 0; }
    void ProcessDftStructuredField(std::span<const std::uint8_t> field) override {
        fields.emplace_back(field.begin(), field.end());
    }
    void ScreenWritten(std::size_t length) override { writes.push_back(length); }
    int PacketSize() const override { return packet; }
    int packet = 0;
    std::vector<Bytes> fields;
    std::vector<std::size_t> writes;
};

TEST(QueryReplies, DdmNamesTheRunningTransfersPacketSize) {
    EngineHarness h(LinkMode::Tn3270, 30);
    FakeTransfer transfer;
    h.engine.SetTransferHooks(&transfer);
    transfer.packet = 4;
    h.ReceiveRecord({0xF3, 0x00, 0x07, 0x01, 0xFF, 0x03, 0x00, 0x95});
    EXPECT_EQ(
        h.TakeSent(),
        (std::vector<Bytes>{{0x88, 0x00, 0x0C, 0x81, 0x95, 0x00, 0x00, 0x10, 0x00, 0x10, 0x00, 0x00, 0x00}}));
    transfer.packet = 99;  // clamped to 32 K bytes
    h.ReceiveRecord({0xF3, 0x00, 0x07, 0x01, 0xFF, 0x03, 0x00, 0x95});
    EXPECT_EQ(h.TakeSent()[0][7], 0x80);
    // The transfer field and each written screen reach the hooks.
    h.ReceiveRecord({0xF3, 0x00, 0x06, 0xD0, 0x00, 0x12, 0x34});
    EXPECT_EQ(transfer.fields, (std::vector<Bytes>{{0x00, 0x12, 0x34}}));
    h.ReceiveRecord({0xF5, 0xC2, 0xC1});
    EXPECT_EQ(transfer.writes, (std::vector<std::size_t>{3}));
    h.engine.SetTransferHooks(nullptr);
}

TEST(QueryReplies, QueryList) {
    EngineHarness h;
    h.ReceiveRecord({0xF3, 0x00, 0x08, 0x01, 0xFF, 0x03, 0x00, 0x81, 0x85});
    EXPECT_EQ(h.TakeSent(), std::vector<Bytes>{Concat({{0x88}, kUsable2, kCharSets})});
    h.ReceiveRecord({0xF3, 0x00, 0x07, 0x01, 0xFF, 0x03, 0x00, 0xFE});
    EXPECT_EQ(h.TakeSent(), (std::vector<Bytes>{{0x88, 0x00, 0x04, 0x81, 0xFF}}));
    // Request type "all" answers as a Query does.
    h.ReceiveRecord({0xF3, 0x00, 0x06, 0x01, 0xFF, 0x03, 0x80});
    const auto all = h.TakeSent();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].size(), 1 + kColor.size() + kOutlining.size() + kHighlighting.size() +
                                 kImplicit2.size() + kReplyModes.size() + kAlphanumeric.size() +
                                 kAuxiliary.size() + kSummary21.size() + kUsable2.size() + kCharSets.size());
}

TEST(QueryReplies, RepeatedCodesBuildAReplyLargerThanOneBlock) {
    EngineHarness h;
    Bytes field = {0x00, 0x00, 0x01, 0xFF, 0x03, 0x00};
    field.resize(6 + 2000, 0x85);
    field[0] = static_cast<std::uint8_t>(field.size() >> 8);
    field[1] = static_cast<std::uint8_t>(field.size() & 0xFF);
    Bytes record = {0xF3};
    record.insert(record.end(), field.begin(), field.end());
    h.ReceiveRecord(record);
    const auto sent = h.TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 1 + 2000 * kCharSets.size());
}

TEST(StructuredFields, LengthsAreChecked) {
    struct Case {
        Bytes record;
        std::int32_t result;
        int check;
    };
    const Case cases[] = {
        {{0xF3, 0x00, 0x10, 0x01, 0xFF, 0x02}, 0x10011001, 0x403},  // field longer than the record
        {{0xF3, 0x00, 0x02, 0x01}, 0x10011001, 0x403},              // length below 3
        {{0xF3, 0x00, 0x04, 0x01, 0xFF}, 0x10051005, 0x404},        // Read Partition without its type
        {{0xF3, 0x00, 0x05, 0x01, 0x00, 0x02}, 0x10011001, 0x761},  // Query to one partition
        {{0xF3, 0x00, 0x05, 0x01, 0xFF, 0x09}, 0x10031003, 0x771},  // unknown read type
        {{0xF3, 0x00, 0x03, 0x77}, 0x10011001, 0x756},              // unknown structured field
        {{0xF3, 0x00, 0x05, 0x40, 0x01, 0xF1}, 0x10051005, 0x761},  // 3270DS to another partition
        {{0xF3, 0x00, 0x0A, 0x40, 0x00, 0xF3, 0x00, 0x05, 0x01, 0xFF, 0x02},
         0x10031003,
         0x471},  // nested WSF
    };
    for (const auto& c : cases) {
        EngineHarness h;
        EXPECT_EQ(h.engine.ProcessRecord(c.record), c.result);
        EXPECT_EQ(h.engine.State().program_check, c.check);
        EXPECT_TRUE(h.TakeSent().empty());
    }
    // On the SNA link a bad length shows 759.
    EngineHarness sna(LinkMode::Sna);
    EXPECT_EQ(sna.engine.ProcessRecord(Bytes{0xF3, 0x00, 0x02, 0x01}), 0x10011001);
    EXPECT_EQ(sna.engine.State().program_check, 0x759);
}

TEST(StructuredFields, UnsupportedFieldShowsItsCheckAndTheWalkGoesOn) {
    EngineHarness h;
    EXPECT_EQ(h.engine.ProcessRecord(
                  Bytes{0xF3, 0x00, 0x05, 0x06, 0x00, 0x00, 0x00, 0x07, 0x40, 0x00, 0xF1, 0x00, 0xC1}),
              0);
    EXPECT_EQ(h.engine.State().program_check, 0x471);
    EXPECT_EQ(h.engine.ps().At(0).character, 0xC1);
}

TEST(StructuredFields, EraseResetSwitchesSizeAndKeepsTheCursorInside) {
    EngineHarness h(LinkMode::Tn3270, 23);
    h.ReceiveRecord({0xF3, 0x00, 0x04, 0x03, 0x80});
    EXPECT_EQ(h.rows, 43);
    // Cursor near the end of the large screen, then Erase/Reset to the small one.
    h.ReceiveRecord({0xF1, 0x00, 0x11, 0xF1, 0x7F, 0x13});
    EXPECT_EQ(h.CursorAddress(), 3199);
    h.ReceiveRecord({0xF3, 0x00, 0x04, 0x03, 0x00});
    EXPECT_EQ(h.rows, 24);
    EXPECT_EQ(h.CursorAddress(), 0);
    h.Type("Z");
    EXPECT_EQ(h.engine.ps().At(0).character, 0xE9);
    // After Erase/Reset to the alternate size an EW returns to the default size.
    h.ReceiveRecord({0xF3, 0x00, 0x04, 0x03, 0x80});
    h.ReceiveRecord({0xF5, 0x00});
    EXPECT_EQ(h.rows, 24);
    // Any flag but 0x80 is refused.
    EXPECT_EQ(h.engine.ProcessRecord(Bytes{0xF3, 0x00, 0x04, 0x03, 0x40}), 0);
    EXPECT_EQ(h.engine.State().program_check, 0x471);
}

TEST(StructuredFields, SetReplyMode) {
    EngineHarness h;
    h.ReceiveRecord({0xF3, 0x00, 0x07, 0x09, 0x00, 0x02, 0x41, 0x42});
    EXPECT_EQ(h.engine.partition().reply_mode, ReplyMode::Character);
    EXPECT_EQ(h.engine.partition().character_mode_types, (std::vector<std::uint8_t>{0x41, 0x42}));
    EXPECT_EQ(h.engine.State().program_check, 0);
    const Bytes bad[] = {{0xF3, 0x00, 0x06, 0x09, 0x00, 0x02, 0x99},
                         {0xF3, 0x00, 0x06, 0x09, 0x00, 0x01, 0x41},
                         {0xF3, 0x00, 0x05, 0x09, 0x00, 0x05},
                         {0xF3, 0x00, 0x05, 0x09, 0x01, 0x00}};
    for (const auto& record : bad) {
        EngineHarness e;
        e.ReceiveRecord(record);
        EXPECT_EQ(e.engine.State().program_check, 0x471);
        EXPECT_EQ(e.engine.partition().reply_mode, ReplyMode::Field);
    }
}

TEST(StructuredFields, CreatePartitionIsCheckedAndKept) {
    EngineHarness h;
    h.ReceiveRecord({0xF3, 0x00, 0x0A, 0x0C, 0x00, 0x00, 0x00, 0x00, 0x20, 0x00, 0x50});
    EXPECT_EQ(h.engine.State().program_check, 0);
    EXPECT_EQ(h.engine.partition().description.height, 32);
    h.ReceiveRecord({0xF3, 0x00, 0x06, 0x0C, 0x00, 0x00, 0x18});
    EXPECT_EQ(h.engine.State().program_check, 0x471);
    EXPECT_EQ(h.rows, 24);
}

}  // namespace
}  // namespace keswin::tn3270::testing
