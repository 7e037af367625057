/*
 * Runs a C3270Engine and its C3270HostLink in memory, with one object playing both the engine's
 * host and the link's owner. Host bytes enter through Receive and go to the link; what comes out
 * lands in public members that a test reads directly. An outbound record crosses the object twice:
 * the engine calls SendToHost, which passes it to the link, and the link calls SendRecord or
 * SendRecordWithHeader, which append to sent. TakeSent empties that list, so calling it between
 * steps keeps exchanges apart.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "emulator3270/engine/engine.h"
#include "emulator3270/engine/host_link.h"

namespace keswin::tn3270::testing {

using Bytes = std::vector<std::uint8_t>;

/// A 3270 engine with its host link, wired to a fake session that keeps what the engine
/// reports: the records sent to the host, the display cells, the status panes and events.
class EngineHarness : public C3270EngineHost, public C3270LinkOwner {
public:
    // The engine and link constructors receive a harness whose later members do not exist yet, so
    // work that may call back, such as Init, belongs in the body.
    explicit EngineHarness(LinkMode mode = LinkMode::Tn3270, int model = 21)
        : engine(*this), link(engine, *this) {
        engine.State().settings.oper_level = model;
        engine.Init();
        link.SetLinkRecord(mode, LinkFunctions{});
        // Under Tn3270e the flag keeps its initial true until the link calls SelectEngine.
        if (mode != LinkMode::Tn3270e) line_mode = false;
    }

    /// Host bytes as the connection delivers them.
    int Receive(const Bytes& bytes) { return link.ReceiveData(bytes); }
    /// A plain TN3270 record: IACs doubled, IAC EOR appended.
    void ReceiveRecord(const Bytes& record) {
        Bytes framed;
        for (auto b : record) {
            framed.push_back(b);
            // A single 0xFF would read as the start of a Telnet command: F5 FF goes out as F5 FF
            // FF FF EF.
            if (b == 0xFF) framed.push_back(0xFF);
        }
        framed.push_back(0xFF);
        framed.push_back(0xEF);
        Receive(framed);
    }
    void Key(int code, int shift = 0) { engine.ExecuteKeyAction(KeyActionRecord{0, code, shift, 1}); }
    void Type(const std::string& text) {
        for (char ch : text) {
            // The cast keeps characters from 0x80 up positive where char is signed: 0xE9 arrives
            // as 233, not -23.
            engine.ExecuteKeyAction(
                KeyActionRecord{static_cast<unsigned char>(ch), 0, kKeyActionCharacter, 1});
        }
    }
    std::vector<Bytes> TakeSent() {
        auto out = std::move(sent);
        // A moved-from vector has no guaranteed content; clear makes it empty for the next
        // exchange.
        sent.clear();
        return out;
    }
    /// The characters the display shows on one row.
    std::string DisplayRow(int row) const {
        std::string text;
        for (int c = 0; c < columns; ++c)
            text.push_back(static_cast<char>(screen[row * columns + c].character));
        return text;
    }
    const C3270DisplayCell& DisplayAt(int address) const { return screen[address]; }
    int CursorAddress() { return engine.cursor().address; }
    bool Locked() { return engine.partition().keyboard_lock != kKeyboardFree; }

    // C3270EngineHost
    bool SendToHost(std::span<const std::uint8_t> record) override { return link.SendData(record); }
    void CellsChanged(int row, int first, int last, std::span<const C3270DisplayCell> cells) override {
        // Both ends are inclusive and cells is indexed by column, not from first: on 80 columns,
        // row 2, columns 5 to 7 fill screen[165] to screen[167].
        for (int c = first; c <= last; ++c) screen[row * columns + c] = cells[c];
        ++cell_reports;
    }
    void SetScreenSize(int r, int c) override {
        rows = r;
        columns = c;
        // Drops the old cells, so CellsChanged needs a size reported first.
        screen.assign(static_cast<std::size_t>(r) * c, C3270DisplayCell{});
        ++resizes;
    }
    void CursorMoved(int row, int column) override { caret = row * columns + column; }
    void SoundAlarm() override { ++alarms; }
    void AidSent(std::uint8_t aid) override { aids.push_back(aid); }
    void NewScreen() override { ++new_screens; }
    void RecordKey(std::string_view name) override { recorded_keys.emplace_back(name); }
    void RecordOutgoingData(bool hidden, std::string_view characters) override {
        recorded_data.push_back({hidden, std::string(characters)});
    }
    bool SendBreak() override {
        ++breaks;
        return true;
    }
    bool SendSysReq() override {
        // The link's flag flips whatever sysreq_answer then tells the engine.
        link.ToggleSysReq();
        ++sysreqs;
        return sysreq_answer;
    }
    void SetTerminalType(int model) override {
        engine.SetModel(model);
        engine.Reconfigure();
        ++model_changes;
    }

    // C3270LinkOwner
    bool SendRecord(std::span<const std::uint8_t> data) override {
        sent.emplace_back(data.begin(), data.end());
        return true;
    }
    bool SendRecordWithHeader(std::span<const std::uint8_t> header,
                              std::span<const std::uint8_t> data) override {
        Bytes record(header.begin(), header.end());
        record.insert(record.end(), data.begin(), data.end());
        sent.push_back(record);
        return true;
    }
    bool IsLineModeActive() override { return line_mode; }
    void SelectEngine(bool line) override {
        line_mode = line;
        ++engine_switches;
    }
    void LineModeReceive(std::span<const std::uint8_t> data) override {
        line_data.insert(line_data.end(), data.begin(), data.end());
    }

    struct Recorded {
        bool hidden;
        std::string characters;
    };

    // Order matters: link is built from engine, so engine must come first, and it is destroyed
    // after link.
    C3270Engine engine;
    C3270HostLink link;
    std::vector<Bytes> sent;
    std::vector<C3270DisplayCell> screen;
    int rows = 0;
    int columns = 0;
    // A linear address like CursorAddress; -1 means no cursor report yet.
    int caret = -1;
    int alarms = 0;
    int new_screens = 0;
    int breaks = 0;
    int sysreqs = 0;
    bool sysreq_answer = true;
    int resizes = 0;
    int cell_reports = 0;
    int model_changes = 0;
    int engine_switches = 0;
    bool line_mode = true;
    Bytes line_data;
    std::vector<std::uint8_t> aids;
    std::vector<std::string> recorded_keys;
    std::vector<Recorded> recorded_data;
};

}  // namespace keswin::tn3270::testing
