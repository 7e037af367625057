#pragma once

#include <cstdint>

namespace keswin {

/// Bits of a key record's flags; map records store the same values as their state bits.
namespace keyflag {
inline constexpr std::uint32_t Char = 0x1, VirtualKey = 0x2, ScanCode = 0x4, LeftShift = 0x8,
                               RightShift = 0x10, Shift = 0x20, CapsLock = 0x40, LeftCtrl = 0x80,
                               RightCtrl = 0x100, Ctrl = 0x200, LeftAlt = 0x400, RightAlt = 0x800,
                               Alt = 0x1000, Release = 0x2000, Repeat = 0x4000, Extended = 0x10000,
                               AltGr = 0x20000, NumLock = 0x40000;
}  // namespace keyflag

/// A keyboard message translated for the keyboard map: the character of a character message or
/// the virtual key of a key message, the flags above, the repeat count and the scan code.
struct KeyRecord {
    std::int32_t character = 0;
    std::int32_t virtual_key = 0;
    std::uint32_t flags = 0;
    std::int32_t repeat = 0;
    std::int32_t scan_code = 0;
    friend bool operator==(const KeyRecord&, const KeyRecord&) = default;
};

/// Kinds of keyboard map actions (first byte of an action).
namespace action {
inline constexpr std::uint8_t Nothing = 0, TypeCharacter = 1, TerminalKey = 2, KeyPathCharacter = 3,
                              SendText = 4, Special = 5, OldScript = 6, OldCommands = 7, OldPalette = 8,
                              RunMacro = 9, Toolbar = 10;
}  // namespace action

/// Special functions of action kind 5.
namespace special {
inline constexpr std::uint8_t NumLock = 1, Session2 = 2, Session3 = 3, LoadMap = 4;
}  // namespace special

}  // namespace keswin
