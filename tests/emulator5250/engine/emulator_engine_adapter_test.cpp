// The 5250 engine behind the shared engine interface: what the text display's terminal host
// object calls reaches the host stream and the engine, and the replies reach the connection.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "emulator5250/engine/ebcdic_code_page.h"
#include "emulator5250/engine/emulator_engine_adapter.h"

namespace keswin::tn5250 {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kEnter = 119;

// A Telnet-mode record as the connection delivers it: GDS header, data, IAC EOR.
Bytes Telnet(std::uint8_t op, const Bytes& data) {
    Bytes r{0, 0, 0x12, 0xA0, 0x00, 0x00, 0x04, 0x00, 0x00, op};
    for (const auto b : data) r.push_back(b);
    r[0] = static_cast<std::uint8_t>(r.size() >> 8);
    r[1] = static_cast<std::uint8_t>(r.size());
    r.push_back(0xFF);
    r.push_back(0xEF);
    return r;
}

// One field at row 5, columns 11-15, and the read command that follows it.
const Bytes kOneField = {0x04, 0x40, 0x04, 0x11, 0x00, 0x08, 0x11, 0x05, 0x0A, 0x1D,
                         0x40, 0x00, 0x24, 0x00, 0x05, 0x04, 0x52, 0x00, 0x00};

class AdapterTest : public ::testing::Test {
protected:
    AdapterTest() : stream(std::make_unique<C5250EbcdicCodePage>()), engine(stream) {
        stream.SetConnection([this](std::span<const std::uint8_t> record) {
            sent.emplace_back(record.begin(), record.end());
            return true;
        });
        interface().Init();
    }
    CEmulatorEngine& interface() { return engine; }
    int Receive(const Bytes& bytes) {
        return interface().ReceiveHostData(bytes.data(), static_cast<int>(bytes.size()));
    }
    void Character(char c) {
        interface().ExecuteKeyAction({static_cast<unsigned char>(c), 0, kKeyActionCharacter, 1});
    }
    void Key(int code) { interface().ExecuteKeyAction({0, code, 0, 1}); }
    /// The data of the last record sent, after its 10-byte header.
    Bytes LastData() const {
        return sent.empty() ? Bytes{} : Bytes(sent.back().begin() + 10, sent.back().end());
    }

    C5250HostLink stream;
    C5250EmulatorEngine engine;
    std::vector<Bytes> sent;
};

TEST_F(AdapterTest, HostRecordsKeysAndTypedTextGoThroughTheInterface) {
    // Keys before any host data are dropped.
    Character('X');
    Key(kEnter);
    EXPECT_TRUE(sent.empty());

    EXPECT_EQ(Receive(Telnet(3, kOneField)), 0);
    Character('A');
    Character('B');
    Key(kEnter);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(LastData(), (Bytes{0x05, 0x0D, 0xF1, 0x11, 0x05, 0x0B, 0xC1, 0xC2}));
    EXPECT_EQ(sent.back()[9], 0x03);  // Put/Get

    // Pasted text goes in as typing does.
    sent.clear();
    Receive(Telnet(3, kOneField));
    interface().SendText("AB", 2, false);
    Key(kEnter);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(LastData(), (Bytes{0x05, 0x0D, 0xF1, 0x11, 0x05, 0x0B, 0xC1, 0xC2}));

    // Read Input Fields instead: every field, its nulls as blanks.
    sent.clear();
    Bytes input = kOneField;
    input[input.size() - 3] = 0x42;
    Receive(Telnet(3, input));
    interface().SendText("AB", 2, false);
    Key(kEnter);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(LastData(), (Bytes{0x05, 0x0D, 0xF1, 0xC1, 0xC2, 0x40, 0x40, 0x40}));

    // Nothing and negative lengths are no data.
    EXPECT_EQ(interface().ReceiveHostData(nullptr, 5), 0);
    EXPECT_EQ(interface().ReceiveHostData(input.data(), -1), 0);
}

TEST_F(AdapterTest, OnlineStateRecordBufferModelClearAndErase) {
    Receive(Telnet(3, kOneField));
    interface().SetOnline(0);
    Character('A');
    Key(kEnter);
    EXPECT_TRUE(sent.empty());  // offline: nothing goes to the host
    interface().SetOnline(1);
    interface().ResetKey();
    Receive(Telnet(3, kOneField));
    Character('A');
    Key(kEnter);
    EXPECT_EQ(sent.size(), 1u);

    // Half a record is dropped by the reset of the record buffer: the query after it is
    // answered once and only once.
    sent.clear();
    Bytes half = Telnet(3, kOneField);
    half.resize(12);
    Receive(half);
    interface().ResetRecordBuffer();
    Receive(Telnet(0, {0x04, 0xF3, 0x00, 0x05, 0xD9, 0x70, 0x00}));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(LastData().size(), 71u);
    EXPECT_EQ(LastData()[2], 0x88);

    // The model is the engine's; the interface's clear empties the screen; Erase Input the fields.
    interface().SetModel(46);
    EXPECT_EQ(interface().GetModel(), 46);
    Receive(Telnet(3, kOneField));
    Character('A');
    EXPECT_EQ(stream.Engine().Space().Character(4 * 80 + 10), 0xC1);
    interface().EraseInput();
    EXPECT_EQ(stream.Engine().Space().Character(4 * 80 + 10), 0x00);
    Character('A');
    interface().EngineHook15();
    EXPECT_EQ(stream.Engine().Space().Character(4 * 80 + 10), 0x00);
    EXPECT_EQ(stream.Engine().Space().Character(4 * 80 + 9), 0x00);  // the attribute went too
}

}  // namespace
}  // namespace keswin::tn5250
