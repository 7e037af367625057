#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "emulator5250/engine/code_page.h"
#include "emulator5250/engine/data_stream.h"
#include "emulator5250/engine/display_cell.h"
#include "emulator5250/engine/engine_host.h"
#include "emulator5250/engine/engine_settings.h"
#include "emulator5250/engine/engine_state.h"
#include "emulator5250/engine/key_record.h"
#include "emulator5250/engine/keyboard.h"
#include "emulator5250/engine/presentation_space.h"
#include "emulator5250/engine/record_assembler.h"

namespace keswin {
struct IConfigReadWrite;
}

namespace keswin::tn5250 {

/// The 5250 terminal engine of a session. The host stream creates it and hands it host records
/// and keys; it keeps the presentation space, interprets the 5250 data stream, runs the keyboard
/// and its type-ahead, and reports back through its C5250EngineHost: records for the host, the
/// changed cells, the cursor, indicators and the macro-recorder events. The data stream and the
/// keyboard are its two working parts; this class owns the state they share and the operations
/// that both use (lock and unlock, cursor moves, screen clears, refresh).
class C5250Engine {
public:
    C5250Engine(C5250EngineHost& host, std::unique_ptr<C5250CodePage> code_page, C5250Settings settings = {});
    ~C5250Engine();

    // Operations of the shared engine interface.
    void Init();
    void Reconfigure();
    /// Telnet bytes after option negotiation; complete records are processed. Answers 0 when the
    /// last record processed went through without a negative response.
    int ReceiveHostData(std::span<const std::uint8_t> bytes);
    void ExecuteKeyAction(const KeyRecord& key);
    void SendText(std::string_view text, bool block_mode);
    int ReadWriteConfig(IConfigReadWrite* config);
    int GetModel() const { return settings_.oper_level; }
    void SetModel(int model) { settings_.oper_level = model; }
    void ResetKey();
    void EraseInput();
    void Clear();
    void ResetRecordBuffer() { assembler_.Reset(); }
    void SetWord(int value) { state_.word = value; }
    /// Kind 0 left, 1 right, 2 up, 3 down, `count` times.
    void RepeatCursorKey(int kind, int count);
    void SetSendingEnabled(int enabled) { state_.sending_enabled = enabled == 1; }

    /// One complete GDS record (the APPC framing calls this directly).
    bool ProcessRecord(std::span<const std::uint8_t> record);

    // State.
    C5250PresentationSpace& Space() { return *space_; }
    const C5250PresentationSpace& Space() const { return *space_; }
    C5250EngineState& State() { return state_; }
    const C5250EngineState& State() const { return state_; }
    C5250Settings& Settings() { return settings_; }
    const C5250Settings& Settings() const { return settings_; }
    const C5250CodePage& CodePage() const { return *code_page_; }
    C5250EngineHost& Host() { return host_; }
    C5250DataStream& DataStream() { return data_stream_; }
    C5250Keyboard& Keyboard() { return keyboard_; }
    const std::vector<bool>& TabStops() const { return tab_stops_; }
    /// The column tab stops (index 0 is column 1), for the Tabs page.
    std::vector<bool>& MutableTabStops() { return tab_stops_; }

    bool KeyboardLocked() const { return state_.keyboard_state != kKeyboardUnlocked; }
    bool IndicatorOn(int number) const { return (state_.indicators >> number) & 1u; }
    bool AppcLink() const { return host_.LinkMode() == kLinkAppc; }

    // Operations that the data stream and the keyboard share.
    void SetIndicator(int number, bool on);
    void SetOperatorError(int code);
    /// Locks the keyboard (or reports an error with it): `indicator` -1 for none, `code` 0 for none.
    void Lock(bool lock, int indicator, bool save_error_line, int code);
    void Unlock();
    /// An operator error from a key: lock with indicator 0, the message, and the alarm unless silent.
    void OperatorError(int code, bool silent);
    void Alarm() { host_.SoundAlarm(); }
    /// Rebuilds the presentation space at a size and resizes the display.
    void RebuildSpace(int columns, int rows);
    void ClearScreen();
    /// Moves the cursor (wrapping); an operator's move runs the highlight and self-check rules.
    /// Answers false when a self-check sent the cursor back.
    bool MoveCursor(int address, bool operator_move);
    /// Control character 2's cursor placement.
    void PlaceCursor();
    void EnterSystemRequest();
    void LeaveSystemRequest();
    /// Pushes the cursor and the changed cells to the host.
    void Refresh();
    C5250DisplayCell DisplayCellAt(int address) const;
    /// Converts Windows text to EBCDIC through the code page.
    std::vector<std::uint8_t> ToEbcdic(std::string_view text) const;

private:
    void LoadCodePage();
    void ApplyNullHandling();
    void UpdateHighlight(int from, int to);

    C5250EngineHost& host_;
    std::unique_ptr<C5250CodePage> code_page_;
    C5250Settings settings_;
    C5250EngineState state_;
    std::unique_ptr<C5250PresentationSpace> space_;
    C5250DataStream data_stream_;
    C5250Keyboard keyboard_;
    Tn5250RecordAssembler assembler_;
    std::vector<C5250DisplayCell> shown_;
    std::vector<bool> tab_stops_;
    bool null_representation_ = false;
    std::array<DisplayGlyph, 256> glyphs_{};
    int highlighted_field_ = -1;
    int last_cursor_row_ = -1;
    int last_cursor_column_ = -1;
};

}  // namespace keswin::tn5250
