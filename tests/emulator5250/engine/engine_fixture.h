/*
 * Drives a 5250 engine without a connection and keeps what it reports. Input goes in as whole GDS
 * records through Host or as key actions through Type and Key; replies, key names and outgoing
 * data collect in the recording host. Its lists grow until a test empties them, so taking the sent
 * records between steps keeps one reply apart from the next.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "emulator5250/engine/engine.h"
#include "emulator5250/engine/test_code_page.h"

namespace keswin::tn5250::testing {

using Bytes = std::vector<std::uint8_t>;

/// Records what the engine reports.
class RecordingHost : public C5250EngineHost {
public:
    bool SendData(std::span<const std::uint8_t> record) override {
        sent.emplace_back(record.begin(), record.end());
        return true;
    }
    int LinkMode() const override { return link_mode; }
    void RecordKey(std::string_view name) override { keys.emplace_back(name); }
    void RecordOutgoingData(bool hidden, std::string_view characters) override {
        data.push_back((hidden ? "hidden:" : "") + std::string(characters));
    }
    void SoundAlarm() override { ++alarms; }
    bool EnglishUiLanguage() const override { return english; }

    int link_mode = kLinkTelnet;
    bool english = true;
    std::vector<Bytes> sent;
    std::vector<std::string> keys;
    std::vector<std::string> data;
    int alarms = 0;
};

/// A Telnet-mode GDS record around `data`: length, type 12A0, header length 4, flags 0.
inline Bytes Gds(std::uint8_t op, const Bytes& data) {
    // The length word is filled in last because it counts the 10-byte header too: 7 bytes of data
    // give 0x0011. It has 16 bits, so data must not exceed 65525 bytes.
    Bytes r{0, 0, 0x12, 0xA0, 0x00, 0x00, 0x04, 0x00, 0x00, op};
    for (const auto b : data) r.push_back(b);
    r[0] = static_cast<std::uint8_t>(r.size() >> 8);
    r[1] = static_cast<std::uint8_t>(r.size());
    return r;
}

class EngineTest : public ::testing::Test {
protected:
    explicit EngineTest(C5250Settings settings = {})
        : engine(host, std::make_unique<TestCodePage>(), settings) {
        engine.Init();
    }

    void Host(std::uint8_t op, const Bytes& data) { engine.ProcessRecord(Gds(op, data)); }
    void Type(std::string_view text) {
        for (char c : text) engine.ExecuteKeyAction({static_cast<unsigned char>(c), 0, kCharacterKey, 1});
    }
    void Key(int code, int shift = 0) { engine.ExecuteKeyAction({0, code, shift, 1}); }
    std::vector<Bytes> TakeSent() { return std::exchange(host.sent, {}); }
    /// The characters of a screen row from a 1-based column, as text.
    std::string RowText(int row, int column, int count) const {
        std::string out;
        const auto& ps = engine.Space();
        for (int c = 0; c < count; ++c) {
            // Row and column count from 1, cells from 0: row 5, column 11 on 80 columns is cell 4
            // * 80 + 10 = 330.
            const auto e = ps.Character((row - 1) * ps.Columns() + column - 1 + c);
            // A null cell stays '\0', so a test can tell it from a blank.
            out.push_back(e == 0 ? '\0' : static_cast<char>(engine.CodePage().ToWindows(e)));
        }
        return out;
    }
    std::uint8_t CellAt(int row, int column) const {
        return engine.Space().Character((row - 1) * engine.Space().Columns() + column - 1);
    }

    // Declared before the engine, which is built on it, so it also outlives the engine.
    RecordingHost host;
    C5250Engine engine;
};

}  // namespace keswin::tn5250::testing
