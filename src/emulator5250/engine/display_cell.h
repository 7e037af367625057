#pragma once

#include <cstdint>

namespace keswin::tn5250 {

/// Attribute-word bits of a display cell, as the text display draws them.
namespace attribute_word {
inline constexpr std::uint16_t kUnderscore = 0x0002;
inline constexpr std::uint16_t kBlink = 0x0004;
inline constexpr std::uint16_t kReverse = 0x0008;
inline constexpr std::uint16_t kNonDisplay = 0x0020;
inline constexpr std::uint16_t kHighIntensity = 0x0800;
inline constexpr std::uint16_t kColumnSeparator = 0x1000;
}  // namespace attribute_word

/// One cell as the engine hands it to the text display: the character in its character set, the
/// attribute word, the colour index of the 5250 colour scheme and the fixed flags nibble.
struct C5250DisplayCell {
    std::uint8_t character = 0x20;
    std::uint8_t character_set = 1;
    std::uint16_t attribute = 0;
    std::uint8_t colour = 3;
    std::uint8_t flags = 7;
    friend bool operator==(const C5250DisplayCell&, const C5250DisplayCell&) = default;
};

}  // namespace keswin::tn5250
