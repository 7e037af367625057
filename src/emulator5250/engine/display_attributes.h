#pragma once

#include <array>
#include <cstdint>

namespace keswin::tn5250 {

/// Colour indexes of the 5250 colour scheme.
namespace colour_index {
inline constexpr std::uint8_t kBlue = 0;
inline constexpr std::uint8_t kRed = 1;
inline constexpr std::uint8_t kPink = 2;
inline constexpr std::uint8_t kGreen = 3;
inline constexpr std::uint8_t kTurquoise = 4;
inline constexpr std::uint8_t kYellow = 5;
inline constexpr std::uint8_t kWhite = 6;
}  // namespace colour_index

/// The value of an extended attribute that means "use the display attribute table".
inline constexpr std::uint8_t kExtendedDefault = 0x80;

/// How one 5250 field attribute byte (0x20-0x3F) shows: colour index and text-display word.
struct DisplayAttribute {
    std::uint8_t colour;
    std::uint16_t word;
};

inline constexpr std::array<DisplayAttribute, 32> kDisplayAttributes{{
    {3, 0x0000}, {3, 0x0008}, {6, 0x0000}, {6, 0x0008}, {3, 0x0002}, {3, 0x000A}, {6, 0x0002}, {6, 0x0020},
    {1, 0x0000}, {1, 0x0008}, {1, 0x0004}, {1, 0x000C}, {1, 0x0002}, {1, 0x000A}, {1, 0x0006}, {6, 0x0020},
    {4, 0x1000}, {4, 0x1008}, {5, 0x1000}, {5, 0x1008}, {4, 0x0002}, {4, 0x000A}, {5, 0x0002}, {6, 0x0020},
    {2, 0x0000}, {2, 0x0008}, {0, 0x0000}, {0, 0x0008}, {2, 0x0002}, {2, 0x000A}, {0, 0x0002}, {6, 0x0020},
}};

/// Text-display word of an extended primary attribute (a value with bit 0x80 and further bits).
std::uint16_t ExtendedPrimaryWord(std::uint8_t value);
/// Colour index of an extended colour attribute; 12-18 are the extended colours of the scheme.
std::uint8_t ExtendedColourIndex(std::uint8_t value);

/// The attribute word and colour of a cell with the display attribute index `index` (0-31) and the
/// extended attributes in effect. The default value 0x80 leaves the table in charge; a field that
/// the table makes non-display stays hidden whatever its extended attribute.
DisplayAttribute ResolveDisplayAttribute(std::uint8_t index, std::uint8_t primary, std::uint8_t colour);

}  // namespace keswin::tn5250
