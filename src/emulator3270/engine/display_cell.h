#pragma once

#include <cstdint>

namespace keswin::tn3270 {

/// A cell as the text display stores it: the character to draw, the display attribute
/// word, the font, the colour pair and the explicit colours. The display glue computes
/// these from the presentation space; the text display copies them as they are.
struct C3270DisplayCell {
    std::uint8_t character = ' ';
    std::uint16_t attributes = 0;
    std::uint8_t char_set = 1;
    std::uint8_t colour = 0;
    std::uint8_t explicit_colours = 0x07;

    friend bool operator==(const C3270DisplayCell&, const C3270DisplayCell&) = default;
};

/// Display attribute bits that the 3270 engine produces.
namespace display_attr {
inline constexpr std::uint16_t kUnderline = 0x0002;
inline constexpr std::uint16_t kBlink = 0x0004;
inline constexpr std::uint16_t kInverse = 0x0008;
inline constexpr std::uint16_t kConcealed = 0x0020;
inline constexpr std::uint16_t kIntensified = 0x0040;
}  // namespace display_attr

}  // namespace keswin::tn3270
