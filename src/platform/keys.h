#pragma once

#include <cstdint>

namespace keswin {

/// Windows virtual-key numbers, because keyboard map files store them.
namespace vk {
inline constexpr std::uint16_t Back = 0x08, Tab = 0x09, Clear = 0x0C, Return = 0x0D, Shift = 0x10,
                               Control = 0x11, Menu = 0x12, Pause = 0x13, Capital = 0x14, Escape = 0x1B,
                               Space = 0x20, Prior = 0x21, Next = 0x22, End = 0x23, Home = 0x24, Left = 0x25,
                               Up = 0x26, Right = 0x27, Down = 0x28, Snapshot = 0x2C, Insert = 0x2D,
                               Delete = 0x2E, Key0 = 0x30, KeyA = 0x41, LWin = 0x5B, RWin = 0x5C, Apps = 0x5D,
                               Numpad0 = 0x60, Multiply = 0x6A, Add = 0x6B, Separator = 0x6C, Subtract = 0x6D,
                               Decimal = 0x6E, Divide = 0x6F, F1 = 0x70, F24 = 0x87, NumLock = 0x90,
                               Scroll = 0x91, LShift = 0xA0, RShift = 0xA1, LControl = 0xA2, RControl = 0xA3,
                               LMenu = 0xA4, RMenu = 0xA5, Oem1 = 0xBA, OemPlus = 0xBB, OemComma = 0xBC,
                               OemMinus = 0xBD, OemPeriod = 0xBE, Oem2 = 0xBF, Oem3 = 0xC0, Oem4 = 0xDB,
                               Oem5 = 0xDC, Oem6 = 0xDD, Oem7 = 0xDE, Oem102 = 0xE2;
}  // namespace vk

/// The kind of a keyboard message, as the window system of the map files knew them.
enum class KeyMessageKind : std::uint8_t { KeyDown, KeyUp, Char, SysKeyDown, SysKeyUp, SysChar };

/// Which modifier keys are down, left and right apart.
struct ModifierState {
    bool left_shift = false, right_shift = false;
    bool left_ctrl = false, right_ctrl = false;
    bool left_alt = false, right_alt = false;

    bool Shift() const { return left_shift || right_shift; }
    bool Ctrl() const { return left_ctrl || right_ctrl; }
    bool Alt() const { return left_alt || right_alt; }
    friend bool operator==(const ModifierState&, const ModifierState&) = default;
};

/// The state of the lock keys, kept by the platform rather than read from the window system.
struct LockKeyState {
    bool num_lock = true;
    bool caps_lock = false;
    bool scroll_lock = false;
    friend bool operator==(const LockKeyState&, const LockKeyState&) = default;
};

/// One keyboard message: a key going down or up, or a character typed.
struct KeyMessage {
    KeyMessageKind kind = KeyMessageKind::KeyDown;
    std::uint16_t virtual_key = 0;  ///< for key-down and key-up
    std::uint16_t scan_code = 0;
    bool extended = false;  ///< the grey keys, right Ctrl and Alt, keypad Enter and /
    std::uint16_t repeat = 1;
    bool was_down = false;       ///< auto-repeat of a held key
    std::uint8_t character = 0;  ///< for character messages: a code page 1252 byte
    ModifierState modifiers;
    LockKeyState locks;
};

}  // namespace keswin
