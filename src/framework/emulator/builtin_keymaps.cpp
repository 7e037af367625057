#include "framework/emulator/builtin_keymaps.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "framework/emulator/key_record.h"
#include "framework/emulator/keymap_file.h"
#include "platform/keys.h"

namespace keswin {

namespace {

// Match masks: the virtual key, any Shift, any Ctrl, any Alt and, unless "either", the extended bit.
constexpr std::uint16_t kMask = 0x1922, kEither = 0x0922, kNoShift = 0x1902;
constexpr std::uint16_t kBothShifts = kMask | 0x8 | 0x10, kRightCtrlAlone = 0x1862;

constexpr std::uint32_t S = keyflag::Shift, C = keyflag::Ctrl, A = keyflag::Alt, X = keyflag::Extended;

// Terminal-key shift states of the actions.
constexpr std::uint32_t kShiftKey = 0x4, kCtrlKey = 0x20, kAltKey = 0x40;

struct Row {
    std::uint16_t virtual_key;
    std::uint16_t mask;
    std::uint32_t state;
    std::uint8_t kind;          // action::TerminalKey or action::Special
    std::uint32_t shift_state;  // for terminal keys
    std::uint16_t number;       // key number or special function
};

constexpr Row Key(std::uint16_t vk, std::uint32_t state, std::uint16_t number, std::uint32_t shift = 0,
                  std::uint16_t mask = kMask) {
    return {vk, mask, state, action::TerminalKey, shift, number};
}
constexpr Row Special(std::uint16_t vk, std::uint32_t state, std::uint16_t function,
                      std::uint16_t mask = kMask) {
    return {vk, mask, state, action::Special, 0, function};
}
constexpr std::uint16_t F(int n) {
    return static_cast<std::uint16_t>(vk::F1 + n - 1);
}
constexpr std::uint16_t Pad(int n) {
    return static_cast<std::uint16_t>(vk::Numpad0 + n);
}
constexpr std::uint16_t kCancel = 0x03;

// Keypad digits 0-9 and the keys they give with Num Lock off (the non-extended twins).
constexpr std::array<std::uint16_t, 10> kPadTwins = {vk::Insert, vk::End,   vk::Down, vk::Next, vk::Left,
                                                     vk::Clear,  vk::Right, vk::Home, vk::Up,   vk::Prior};

std::vector<Row> EnhancedRows() {
    std::vector<Row> rows;
    rows.push_back(Key(vk::NumLock, 0, 90, 0, kEither));
    rows.push_back(Key(vk::Divide, X, 91));
    rows.push_back(Key(vk::Multiply, 0, 92));
    rows.push_back(Key(vk::Subtract, 0, 93));
    for (int n = 1; n <= 12; ++n) rows.push_back(Key(F(n), 0, static_cast<std::uint16_t>(n)));
    for (int n = 1; n <= 10; ++n) rows.push_back(Key(F(n), A, static_cast<std::uint16_t>(10 + n)));
    rows.push_back(Key(vk::Scroll, 0, 15));
    rows.push_back(Key(vk::Pause, 0, 16));
    rows.push_back(Key(F(2), C, 2, kCtrlKey));
    rows.push_back(Key(kCancel, C | X, 5));
    rows.push_back(Key(F(5), S, 5, kShiftKey));
    rows.push_back(Key(F(5), C, 5, kCtrlKey));
    for (int n = 6; n <= 12; ++n) rows.push_back(Key(F(n), S, static_cast<std::uint16_t>(n), kShiftKey));
    for (int n = 1; n <= 10; ++n)
        rows.push_back(Key(F(n), S | A, static_cast<std::uint16_t>(10 + n), kShiftKey));
    rows.push_back(Key(vk::Back, 0, 69, 0, kNoShift));
    rows.push_back(Key(vk::Back, C, 69, kCtrlKey, kNoShift));
    rows.push_back(Key(vk::Tab, 0, 70));
    rows.push_back(Key(vk::Return, 0, 71));
    rows.push_back(Key(vk::Tab, S | keyflag::LeftShift, 78, 0, kBothShifts));
    rows.push_back(Key(vk::Tab, S | keyflag::RightShift, 79, 0, kBothShifts));
    rows.push_back(Key(vk::Home, X, 80));
    rows.push_back(Key(vk::Insert, X, 81));
    rows.push_back(Key(vk::Delete, X, 82));
    rows.push_back(Key(vk::End, X, 83));
    rows.push_back(Key(vk::Prior, X, 84));
    rows.push_back(Key(vk::Next, X, 85));
    rows.push_back(Key(vk::Prior, C | X, 84, kCtrlKey));
    rows.push_back(Key(vk::Next, C | X, 85, kCtrlKey));
    constexpr std::array<std::uint16_t, 4> arrows = {vk::Up, vk::Left, vk::Down, vk::Right};
    for (std::uint16_t i = 0; i < 4; ++i) {
        rows.push_back(Key(arrows[i], X, static_cast<std::uint16_t>(86 + i)));
        rows.push_back(Key(arrows[i], S | X, static_cast<std::uint16_t>(86 + i), kShiftKey));
        rows.push_back(Key(arrows[i], C | X, static_cast<std::uint16_t>(86 + i), kCtrlKey));
    }
    for (int n = 0; n <= 9; ++n) {
        rows.push_back(Key(Pad(n), 0, static_cast<std::uint16_t>(94 + n)));
        rows.push_back(Key(kPadTwins[n], 0, static_cast<std::uint16_t>(94 + n)));
    }
    rows.push_back(Key(vk::Decimal, 0, 104));
    rows.push_back(Key(vk::Delete, 0, 104));
    rows.push_back(Key(vk::Add, 0, 106));
    rows.push_back(Key(vk::Add, C, 105, kCtrlKey));
    rows.push_back(Key(vk::Return, X, 107));
    rows.push_back(Special(vk::NumLock, S, special::NumLock, kEither));
    rows.push_back(Special(vk::Add, A, special::Session2));
    rows.push_back(Special(vk::Subtract, A, special::Session3));
    return rows;
}

// 3270 key numbers, as the 3270 engine's key-name table gives them.
namespace k3270 {
constexpr std::uint16_t PF(int n) {
    return static_cast<std::uint16_t>(n);
}
constexpr std::uint16_t Attn = 0x19, Clear = 0x1A, CursorSel = 0x1B, ExtSel = 0x1D, EraseEof = 0x1E,
                        PA1 = 0x23, PA2 = 0x24, PA3 = 0x25, BackTab = 0x26, Insert = 0x27, Delete = 0x28,
                        Up = 0x29, Left = 0x2A, Rule = 0x2B, Right = 0x2C, Down = 0x2D, ForwardTab = 0x70,
                        Reset = 0x73, Enter = 0x77, NewLine = 0x79, Backspace = 0x7A, EraseField = 0x7C;
}  // namespace k3270

std::vector<Row> BrantixRows() {
    using namespace k3270;
    std::vector<Row> rows;
    for (int n = 1; n <= 12; ++n) rows.push_back(Key(F(n), 0, PF(n)));
    for (int n = 1; n <= 12; ++n) rows.push_back(Key(F(n), S, PF(12 + n)));
    rows.push_back(Key(F(1), C, Attn));
    rows.push_back(Key(F(2), C, Clear));
    rows.push_back(Key(F(3), C, CursorSel));
    rows.push_back(Key(F(4), C, EraseField));
    rows.push_back(Key(F(5), C, ExtSel));
    rows.push_back(Key(F(6), C, EraseEof));
    rows.push_back(Key(F(1), A, Attn, kAltKey));
    rows.push_back(Key(F(4), A, EraseField, kAltKey));
    rows.push_back(Key(F(9), A, PF(9), kAltKey));
    rows.push_back(Key(F(11), A, PF(11), kAltKey));
    rows.push_back(Key(F(12), A, PF(12), kAltKey));
    for (int n = 1; n <= 5; ++n) rows.push_back(Key(F(n), S | A, PF(12 + n), kAltKey));
    rows.push_back(Key(F(7), S | A, PF(19), kAltKey));
    rows.push_back(Key(F(8), S | A, PF(20), kAltKey));
    for (int n = 10; n <= 12; ++n) rows.push_back(Key(F(n), S | A, PF(12 + n), kAltKey));
    rows.push_back(Key(F(6), S | C, PF(18), kAltKey));
    rows.push_back(Key(vk::Back, 0, Backspace));
    rows.push_back(Key(vk::NumLock, 0, PA1, 0, kEither));
    rows.push_back(Key(vk::Divide, X, PA2));
    rows.push_back(Key(vk::Multiply, 0, PA3));
    rows.push_back(Key(vk::NumLock, S, PA1, kShiftKey, kEither));
    rows.push_back(Key(vk::Divide, S | X, PA2, kShiftKey));
    rows.push_back(Key(vk::Up, X, Up));
    rows.push_back(Key(vk::Left, X, Left));
    rows.push_back(Key(vk::Right, X, Right));
    rows.push_back(Key(vk::Down, X, Down));
    rows.push_back(Key(vk::Insert, X, Insert));
    rows.push_back(Key(vk::Delete, X, Delete));
    rows.push_back(Key(vk::Home, X, Rule, kAltKey));
    rows.push_back(Key(vk::Delete, S | X, Delete, kAltKey));
    rows.push_back(Key(vk::Delete, A | X, Delete, kAltKey));
    rows.push_back(Key(vk::Up, A | X, Up, kAltKey));
    rows.push_back(Key(vk::Left, A | X, Left, kAltKey));
    rows.push_back(Key(vk::Right, A | X, Right, kAltKey));
    rows.push_back(Key(vk::Home, A | X, Rule, kAltKey));
    rows.push_back(Key(vk::Down, A | X, Down, kAltKey));
    rows.push_back(Key(vk::Tab, 0, ForwardTab));
    rows.push_back(Key(vk::Tab, S, BackTab));
    rows.push_back(Key(vk::Subtract, 0, 51));
    rows.push_back(Key(vk::Add, 0, 49));
    rows.push_back(Key(vk::Add, S, 50));
    rows.push_back(Key(vk::Return, X, 52));
    rows.push_back(Key(vk::Delete, 0, 53));
    rows.push_back(Key(vk::Decimal, 0, 53));
    for (int n = 0; n <= 9; ++n) {
        rows.push_back(Key(kPadTwins[n], 0, static_cast<std::uint16_t>(54 + n)));
        rows.push_back(Key(Pad(n), 0, static_cast<std::uint16_t>(54 + n)));
    }
    rows.push_back(Key(vk::Key0 + 6, S, 95, kShiftKey));
    rows.push_back(Key(vk::Key0 + 4, A, 103));
    rows.push_back(Key(vk::Oem5, A, 104, kShiftKey));
    rows.push_back(Key(vk::Snapshot, A | X, Attn, kAltKey));
    rows.push_back(Key(vk::Pause, A, Attn));
    rows.push_back(Key(vk::Scroll, 0, Reset));
    rows.push_back(Key(vk::Escape, 0, Reset));
    rows.push_back(Special(vk::NumLock, A, special::NumLock, kEither));
    rows.push_back(Key(vk::Return, 0, NewLine));
    rows.push_back(Key(vk::Control, X, Enter, 0, kRightCtrlAlone));
    return rows;
}

void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}

std::vector<std::uint8_t> BuildBlock(std::string_view name, std::string_view second_name,
                                     const std::vector<Row>& rows, std::uint8_t modifier_keys,
                                     std::uint8_t independence, std::uint8_t keyboard_type = 3) {
    // Header half: offsets below are those of the file minus 128.
    std::vector<std::uint8_t> block(kbo::kHeaderHalf, 0);
    std::copy(name.begin(), name.end(), block.begin());
    std::copy(second_name.begin(), second_name.end(), block.begin() + (kbo::kLabelOffset - kbo::kHeaderHalf));
    block[kbo::kKeyboardTypeOffset - kbo::kHeaderHalf] = keyboard_type;
    block[184 - kbo::kHeaderHalf] = 1;
    block[kbo::kNumLockOffset - kbo::kHeaderHalf] = kbo::kLockLeave;
    block[kbo::kCapsLockOffset - kbo::kHeaderHalf] = kbo::kLockLeave;
    block[187 - kbo::kHeaderHalf] = 103;
    block[kbo::kModifierKeysOffset - kbo::kHeaderHalf] = modifier_keys;
    block[kbo::kIndependenceOffset - kbo::kHeaderHalf] = independence;
    block[kbo::kFormatOffset - kbo::kHeaderHalf] = 1;
    for (const Row& row : rows) {
        std::vector<std::uint8_t> act;
        act.push_back(row.kind);
        if (row.kind == action::TerminalKey) {
            PutU32(act, row.shift_state);
            PutU16(act, row.number);
            act.push_back(0);
        } else {
            act.push_back(static_cast<std::uint8_t>(row.number));
            act.push_back(0);
            act.push_back(0);
        }
        PutU16(block, static_cast<std::uint16_t>(kbo::kRecordFixedSize + act.size()));
        PutU16(block, row.mask);
        PutU16(block, 0);
        PutU16(block, row.virtual_key);
        PutU32(block, row.state);
        block.push_back(0);
        block.insert(block.end(), act.begin(), act.end());
    }
    PutU16(block, 0);
    return block;
}

}  // namespace

std::vector<std::uint8_t> BuildBuiltInKeymap(std::string_view name, std::span<const BuiltInBinding> bindings,
                                             int keyboard_type, std::uint8_t modifier_keys,
                                             std::uint8_t independence) {
    std::vector<Row> rows;
    rows.reserve(bindings.size());
    for (const BuiltInBinding& b : bindings)
        rows.push_back(Key(b.virtual_key, b.state, b.key_number, b.shift_state, b.mask));
    return BuildBlock(name, "", rows, modifier_keys, independence, static_cast<std::uint8_t>(keyboard_type));
}

const BuiltInKeymap& EnhancedKeyboardMap() {
    static const std::vector<std::uint8_t> block =
        BuildBlock("Enhanced keyboard", "ENHANCED", EnhancedRows(), 0, 0);
    static const BuiltInKeymap map{block, "Enhanced keyboard"};
    return map;
}

const BuiltInKeymap& Brantix3270DefaultMap() {
    // Right Ctrl is a mappable key and the Ctrl keys work independently, so that the map editor
    // keeps the right-Ctrl Enter record of this map.
    static const std::vector<std::uint8_t> block =
        BuildBlock("Brantix Default Map", "", BrantixRows(), 0x04, 0x04);
    static const BuiltInKeymap map{block, "Brantix Default Map"};
    return map;
}

}  // namespace keswin
