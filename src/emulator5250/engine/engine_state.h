#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "emulator5250/engine/format_table_entry.h"
#include "emulator5250/engine/key_record.h"

namespace keswin::tn5250 {

inline constexpr int kKeyboardUnlocked = 0;
inline constexpr int kKeyboardLocked = 2;
inline constexpr std::size_t kTypeAheadCapacity = 32;

/// What the engine keeps while system-request mode borrows the error row for its input line.
struct SystemRequestState {
    bool active = false;
    std::vector<FormatTableEntry> fields;
    int cursor = 0;
    int keyboard_state = kKeyboardUnlocked;
    int resequence_start = 0;
};

/// The keyboard, indicator and link state of a 5250 engine that the data stream, the keyboard
/// and the refresh share. The engine owns it; the presentation space holds the screen itself.
struct C5250EngineState {
    int keyboard_state = kKeyboardUnlocked;
    std::uint32_t indicators = 0;
    int operator_error = 0;
    /// Set while the error line shows an operator error or a Write Error Code message.
    bool error_shown = false;
    std::uint8_t pending_aid = 0;
    bool insert_mode = false;
    bool key_dropped_sound = false;
    bool alternate_cursor = false;
    bool blinking_cursor = false;
    std::deque<KeyRecord> type_ahead;
    SystemRequestState system_request;
    bool alternate_mode = false;
    bool invite = false;
    bool new_screen = false;
    bool sending_enabled = true;
    int model = 42;
    int word = 0;
};

}  // namespace keswin::tn5250
