#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace keswin::tn5250 {

/// What an emulator key code does on a 5250 keyboard.
enum class KeyFunction : std::uint8_t {
    kNone,
    kCharacter,
    kAid,
    kAttention,
    kEraseInput,
    kEraseToEnd,
    kFieldBackspace,
    kInsert,
    kDelete,
    kCursorMove,
    kFieldAdvance,
    kReset,
    kNewLine,
    kErase,
    kHome,
    kEraseField,
    kDeleteWord,
    kSystemRequest,
    kDup,
    kFieldMark,
    kAlternateCursor,
    kBlinkingCursor,
    kClick,
    kFieldMinus,
    kFieldExit,
    kFieldPlus,
    kHelp,
};

/// One row of a key bank: the function, its argument (AID, character or cursor step) and the
/// name that the macro recorder writes for it (empty for none).
struct KeyRow {
    KeyFunction function = KeyFunction::kNone;
    int argument = 0;
    std::string_view name;
};

inline constexpr int kKeyCodes = 200;
using KeyBank = std::array<KeyRow, kKeyCodes>;

/// Emulator key codes with a fixed meaning elsewhere in the engine.
namespace key_code {
inline constexpr int kCursorUp = 41;
inline constexpr int kCursorLeft = 42;
inline constexpr int kCursorRight = 44;
inline constexpr int kCursorDown = 45;
inline constexpr int kReset = 115;
inline constexpr int kEnter = 119;
inline constexpr int kHelp = 155;
}  // namespace key_code

enum class Bank { kPlain, kSecond, kThird, kNone };

const KeyBank& PlainBank();
const KeyBank& SecondBank();
const KeyBank& ThirdBank();

/// The bank that a key record's modifier bits select.
Bank SelectBank(int modifiers);
/// The row of a key code in a bank; an empty row for codes outside 0-199 or Bank::kNone.
const KeyRow& LookUpKey(Bank bank, int key_code);

}  // namespace keswin::tn5250
