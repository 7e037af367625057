#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace keswin::osk {

/// What a key of a drawn keyboard is besides a plain key.
enum class KeyRole : std::uint8_t {
    Plain,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    AltGr,
    CapsLock,
    NumLock,
};

/// One key of a drawn keyboard: its place on a grid of quarter key widths and rows, the number it
/// reports, its key flags and the engravings (code page 1252; a second engraving is drawn above
/// the first, as on a real key cap).
struct KeySpec {
    int row = 0;
    int column = 0;  ///< in quarter key widths
    int width = 4;   ///< in quarter key widths
    int height = 1;  ///< in rows
    int key = 0;
    std::uint32_t flags = 0;
    std::string_view label;
    std::string_view upper;
    KeyRole role = KeyRole::Plain;
};

/// One keyboard layout of a kind: its own keys and a block of keys that it shares with another.
struct KeyboardLayout {
    std::string_view name;
    std::span<const KeySpec> keys;
    std::span<const KeySpec> shared;
    int rows = 0;
    int columns = 0;  ///< in quarter key widths
};

/// The layouts of a keyboard kind (0 PC, 3 3270, 4 5250); empty for another kind.
std::span<const KeyboardLayout> LayoutsOfKind(int kind);
/// Layout `id` (from 1) of a kind, or its first when the id is not one of them; null for an
/// unknown kind.
const KeyboardLayout* FindLayout(int kind, int id);
/// Calls `visit` with every key of a layout.
template <class Visit>
void ForEachKey(const KeyboardLayout& layout, Visit&& visit) {
    for (const KeySpec& key : layout.keys) visit(key);
    for (const KeySpec& key : layout.shared) visit(key);
}
/// The key at a point of the grid (column in quarter widths, row), or null.
const KeySpec* KeyAt(const KeyboardLayout& layout, double column, double row);
/// The first key with this number and these key flags, or null.
const KeySpec* FindKey(const KeyboardLayout& layout, int key, std::uint32_t flags);

}  // namespace keswin::osk
