#pragma once

#include <array>
#include <cstdint>

#include "platform/keys.h"

namespace keswin {

/// Keyboard message numbers as key records, keyboard map files and scripts know them.
namespace wm {
inline constexpr std::uint32_t KeyDown = 0x100, KeyUp = 0x101, Char = 0x102, DeadChar = 0x103,
                               SysKeyDown = 0x104, SysKeyUp = 0x105, SysChar = 0x106;
}  // namespace wm

/// One keyboard message on its way from a session's window to the document, its keyboard map and
/// the terminal: the message with its two words, whether a receiver consumed it, and the state of
/// every key when it was built (bit 7 of an entry: that virtual key is down; bit 0 of a lock key:
/// it is on). Built on the stack for one message; owns nothing.
class CKey {
public:
    std::uint32_t wParam = 0;  ///< virtual key, or the character of a character message
    std::int32_t lParam = 0;   ///< repeat count, scan code, extended, context and transition bits
    std::uint32_t message = 0;
    std::int32_t handled = 0;  ///< a receiver that consumes the key sets it
    std::array<std::uint8_t, 256> keyState{};

    /// The record of a platform keyboard message, of any kind. A key-down has its own key down in
    /// `keyState`, as the keyboard state is while the message is handled.
    static CKey FromMessage(const KeyMessage& message);
    /// The same for a session's window, which never turns system characters (Alt+letter, the menu
    /// bar's) into records: false for those.
    static bool FromMessage(const KeyMessage& message, CKey* out);
    /// A key-down or key-up record with the given virtual key, scan code and extended bit, and
    /// the key state that `modifiers` and `locks` describe.
    static CKey Make(std::uint32_t message, std::uint32_t wparam, std::uint16_t scan_code, bool extended,
                     const ModifierState& modifiers = {}, const LockKeyState& locks = {},
                     bool was_down = false, bool released = false);
    /// Fills `keyState` from modifier and lock state.
    void SetState(const ModifierState& modifiers, const LockKeyState& locks);

    bool IsDown(std::uint16_t virtual_key) const { return (keyState[virtual_key] & 0x80) != 0; }
    bool IsExtended() const { return (lParam & (1 << 24)) != 0; }
    bool WasDown() const { return (lParam & (1 << 30)) != 0; }
    bool IsRelease() const { return (static_cast<std::uint32_t>(lParam) & 0x80000000u) != 0; }
    int ScanCode() const { return static_cast<std::int8_t>((lParam >> 16) & 0xFF); }
};

}  // namespace keswin
