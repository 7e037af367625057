/*
 * Supplies a fixed table that maps Windows virtual keys to emulator key codes. A row matches on
 * the key, its modifiers and its extended flag together, so one physical key can serve several
 * rows. The table is built at compile time and handed out as a read-only view, so callers share
 * one copy.
 */
#include "emulator5250/engine/new_def_map.h"

#include <array>

#include "platform/keys.h"

namespace keswin::tn5250 {

namespace {

using binding::kAlt;
using binding::kCtrl;
using binding::kShift;

// Counts from 1: F(1) is vk::F1 and F(12) lies eleven codes above it, as Windows numbers the
// function keys consecutively. The argument is not checked.
constexpr std::uint16_t F(int n) {
    return static_cast<std::uint16_t>(vk::F1 + n - 1);
}

// The size must match the number of rows: a surplus row does not compile, while a missing one
// leaves a zeroed binding at the end. The virtual key alone does not identify a row. Return gives
// 119 plain, 121 with Shift and 153 when extended. Nor does the key number alone identify a
// function: 41 is cursor up with shift state 0 but Roll Up with 0x04, so both values must be
// delivered together.
constexpr std::array<NewDefBinding, 57> kNewDef{{
    // The function keys: F1-F12, and with Shift F13-F24.
    {F(1), 0, false, 1, 0, "F1"},
    {F(2), 0, false, 2, 0, "F2"},
    {F(3), 0, false, 3, 0, "F3"},
    {F(4), 0, false, 4, 0, "F4"},
    {F(5), 0, false, 5, 0, "F5"},
    {F(6), 0, false, 6, 0, "F6"},
    {F(7), 0, false, 7, 0, "F7"},
    {F(8), 0, false, 8, 0, "F8"},
    {F(9), 0, false, 9, 0, "F9"},
    {F(10), 0, false, 10, 0, "F10"},
    {F(11), 0, false, 11, 0, "F11"},
    {F(12), 0, false, 12, 0, "F12"},
    {F(1), kShift, false, 13, 0, "F13"},
    {F(2), kShift, false, 14, 0, "F14"},
    {F(3), kShift, false, 15, 0, "F15"},
    {F(4), kShift, false, 16, 0, "F16"},
    {F(5), kShift, false, 17, 0, "F17"},
    {F(6), kShift, false, 18, 0, "F18"},
    {F(7), kShift, false, 19, 0, "F19"},
    {F(8), kShift, false, 20, 0, "F20"},
    {F(9), kShift, false, 21, 0, "F21"},
    {F(10), kShift, false, 22, 0, "F22"},
    {F(11), kShift, false, 23, 0, "F23"},
    {F(12), kShift, false, 24, 0, "F24"},
    // The keys of the 3270 map, kept where they are.
    {vk::Return, 0, false, 119, 0, "ENTER"},
    {vk::Tab, 0, false, 112, 0, "FTAB"},
    {vk::Tab, kShift, false, 38, 0, "BTAB"},
    {vk::Back, 0, false, 122, 0, "BS"},
    {vk::Insert, 0, true, 39, 0, "INSERT"},
    {vk::Delete, 0, true, 40, 0, "DELETE"},
    {vk::Home, 0, true, 123, 0, "HOME"},
    {vk::End, 0, true, 30, 0, "ERASEEOF"},
    {vk::End, kCtrl, true, 28, 0, "ERASEINPUT"},
    {vk::Up, 0, true, 41, 0, "CURSORUP"},
    {vk::Down, 0, true, 45, 0, "CURSORDOWN"},
    {vk::Left, 0, true, 42, 0, "CURSORLEFT"},
    {vk::Right, 0, true, 44, 0, "CURSORRIGHT"},
    {vk::Left, kAlt, true, 42, 0x40, "CURSORLEFT (two cells)"},
    {vk::Right, kAlt, true, 44, 0x40, "CURSORRIGHT (two cells)"},
    {vk::Escape, 0, false, 25, 0, "ATTN"},
    {vk::Escape, kShift, false, 126, 0, "SYSREQ"},
    {vk::Pause, 0, false, 26, 0, "CLEAR"},
    {vk::LControl, 0, false, 115, 0, "RESET"},
    {vk::Insert, kShift, true, 127, 0, "DUP"},
    {vk::Home, kShift, true, 128, 0, "FM"},
    {vk::Delete, kCtrl, true, 124, 0, "ERASEFIELD"},
    {vk::Back, kCtrl, false, 125, 0, "DELETEWORD"},
    {vk::Return, kShift, false, 121, 0, "NEWLINE"},
    // The 5250 keys.
    {vk::RControl, 0, true, 153, 0, "Field Exit"},
    {vk::Return, 0, true, 153, 0, "Field Exit (keypad Enter)"},
    {vk::Add, 0, false, 154, 0, "Field+"},
    {vk::Subtract, 0, false, 152, 0, "Field-"},
    {vk::Next, 0, true, 41, 0x04, "Roll Up"},
    {vk::Prior, 0, true, 45, 0x04, "Roll Down"},
    // Help has no Ctrl: Left Ctrl is Reset as it goes down, which would clear the error first.
    {vk::Scroll, 0, false, 155, 0, "Help"},
    {F(12), kCtrl, false, 131, 0, "CLICK"},
    {F(11), kCtrl, false, 129, 0, "ALTCURSOR"},
}};

}  // namespace

// The view refers to static storage, so it stays valid for the whole run of the program.
std::span<const NewDefBinding> NewDefMap() {
    return kNewDef;
}

}  // namespace keswin::tn5250
