/*
 * Turns a cell's display attribute index and its extended primary and colour values into the
 * attribute word and colour to draw. ResolveDisplayAttribute starts from the display attribute
 * table and lets each extended value replace its own half, looked up in the two small tables here.
 * Nothing is stored between calls.
 */
#include "emulator5250/engine/display_attributes.h"

#include "emulator5250/engine/display_cell.h"

namespace keswin::tn5250 {

namespace {

struct ColourRow {
    std::uint8_t value;
    std::uint8_t index;
};

constexpr std::array<ColourRow, 14> kExtendedColours{{{0x82, 0},
                                                      {0x83, 12},
                                                      {0x84, 3},
                                                      {0x85, 15},
                                                      {0x86, 4},
                                                      {0x87, 16},
                                                      {0x88, 1},
                                                      {0x89, 13},
                                                      {0x8A, 2},
                                                      {0x8B, 14},
                                                      {0x8C, 5},
                                                      {0x8D, 17},
                                                      {0x8E, 6},
                                                      {0x8F, 18}}};

struct PrimaryBit {
    std::uint8_t bit;
    std::uint16_t word;
};

constexpr std::array<PrimaryBit, 5> kPrimaryBits{{{0x10, attribute_word::kColumnSeparator},
                                                  {0x08, attribute_word::kBlink},
                                                  {0x04, attribute_word::kUnderscore},
                                                  {0x02, attribute_word::kHighIntensity},
                                                  {0x01, attribute_word::kReverse}}};

}  // namespace

// Joins the words of the bits that are set; bit 0x80 has no row and adds nothing. 0x85 gives
// kUnderscore | kReverse = 0x000A.
std::uint16_t ExtendedPrimaryWord(std::uint8_t value) {
    std::uint16_t word = 0;
    for (const auto& row : kPrimaryBits)
        if (value & row.bit) word |= row.word;
    return word;
}

// A value without a row, such as 0x81, gives green.
std::uint8_t ExtendedColourIndex(std::uint8_t value) {
    for (const auto& row : kExtendedColours)
        if (row.value == value) return row.index;
    return colour_index::kGreen;
}

DisplayAttribute ResolveDisplayAttribute(std::uint8_t index, std::uint8_t primary, std::uint8_t colour) {
    DisplayAttribute result = kDisplayAttributes[index & 0x1F];
    // The extended word replaces the table's word instead of adding to it, and only the
    // non-display bit is carried over: index 7 (0x0020) with primary 0x84 gives 0x0022.
    if ((primary & kExtendedDefault) && primary != kExtendedDefault)
        result.word = ExtendedPrimaryWord(primary) | (result.word & attribute_word::kNonDisplay);
    if (colour != 0 && colour != kExtendedDefault) result.colour = ExtendedColourIndex(colour);
    return result;
}

}  // namespace keswin::tn5250
