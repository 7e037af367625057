#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace keswin::tn3270 {

/// What a row of the key tables does.
enum class KeyFunction : std::uint8_t {
    None,
    Character,  // types the row's Windows character
    Aid,        // argument: the AID byte
    Attention,
    AttentionOnline,
    Clear,
    CursorSelect,
    EraseInput,
    AttributeSelect,
    ColourSelect,
    EraseEof,
    BackTab,
    Insert,
    Delete,
    Up,
    Left,   // argument: positions
    Right,  // argument: positions
    Down,
    Tab,
    Reset,
    Enter,
    NewLine,
    Backspace,
    Home,
    EraseField,
    DeleteWord,
    SysReq,
    Dup,
    FieldMark,
    AltCursor,
    BlinkCursor,
    Click,
    InputColour,     // argument: the letter R P G Y B T W D or H
    InputHighlight,  // argument: the letter I U or H
};

struct KeyRow {
    KeyFunction function = KeyFunction::None;
    int argument = 0;
    std::uint8_t recorder_code = 0;
};

inline constexpr int kKeyCodes = 200;
using KeyTable = std::array<KeyRow, kKeyCodes>;

/// The three key tables: plain, shifted and the third state.
const KeyTable& PlainKeyTable();
const KeyTable& ShiftedKeyTable();
const KeyTable& ThirdKeyTable();

/// The table that a key action's shift state selects, or null when it selects none.
const KeyTable* SelectKeyTable(std::int32_t shift_state);

/// The key code of a name that the macro recorder writes down, so that a recorded macro replays
/// its keys: a name of the key-name table, or else the recorded name of a plain key.
std::optional<int> FindKeyCodeOfRecordedName(std::string_view name);

/// Emulator key codes that other parts of the engine run by number.
namespace key {
inline constexpr int kClear = 0x1A;
inline constexpr int kEraseInput = 0x1C;
inline constexpr int kUp = 0x29;
inline constexpr int kLeft = 0x2A;
inline constexpr int kRight = 0x2C;
inline constexpr int kDown = 0x2D;
inline constexpr int kTab = 0x70;
inline constexpr int kReset = 0x73;
inline constexpr int kEnter = 0x77;
inline constexpr int kNewLine = 0x79;
}  // namespace key

}  // namespace keswin::tn3270
