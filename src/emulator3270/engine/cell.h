#pragma once

#include <cstdint>

namespace keswin::tn3270 {

/// Bits of the 32-bit attribute word that every presentation-space cell carries.
namespace attr {
inline constexpr std::uint32_t kMdt = 0x1;
inline constexpr std::uint32_t kProtected = 0x2;
inline constexpr std::uint32_t kNumeric = 0x4;
inline constexpr std::uint32_t kIntensified = 0x8;
inline constexpr std::uint32_t kBlink = 0x10;
inline constexpr std::uint32_t kReverse = 0x20;
inline constexpr std::uint32_t kUnderscore = 0x40;
inline constexpr std::uint32_t kHighlightMask = 0x70;
inline constexpr std::uint32_t kNonDisplay = 0x80;
inline constexpr std::uint32_t kColourMask = 0xF00;
inline constexpr int kColourShift = 8;
inline constexpr std::uint32_t kColour2Mask = 0xF000;
inline constexpr int kColour2Shift = 12;
inline constexpr std::uint32_t kColourExplicit = 1u << 22;
inline constexpr std::uint32_t kColour2Explicit = 1u << 23;
inline constexpr std::uint32_t kKeyboardCharSet = 1u << 27;
inline constexpr std::uint32_t kKeyboardHighlight = 1u << 28;
inline constexpr std::uint32_t kCharAttributes = 1u << 29;
inline constexpr std::uint32_t kPenDetectable = 1u << 30;
inline constexpr std::uint32_t kFieldAttribute = 1u << 31;

/// The bits that only the governing field decides for the cells it holds.
inline constexpr std::uint32_t kFieldOnlyMask =
    kMdt | kProtected | kNumeric | kIntensified | kNonDisplay | kPenDetectable;
}  // namespace attr

/// One position of the presentation space: the EBCDIC character, the character set chosen
/// from the keyboard (0 otherwise) and the attribute word.
struct C3270Cell {
    std::uint8_t character = 0;
    std::uint8_t char_set = 0;
    std::uint32_t attributes = 0;

    bool IsFieldAttribute() const { return (attributes & attr::kFieldAttribute) != 0; }
    friend bool operator==(const C3270Cell&, const C3270Cell&) = default;
};

/// The attribute word of a basic field attribute byte (SF, and type 0xC0 of SFE and MF).
constexpr std::uint32_t AttributeFromFieldByte(std::uint8_t byte) {
    std::uint32_t word = 0;
    if (byte & 0x01) word |= attr::kMdt;
    if (byte & 0x20) word |= attr::kProtected;
    if (byte & 0x10) word |= attr::kNumeric;
    switch (byte & 0x0C) {
        case 0x04:
            word |= attr::kPenDetectable;
            break;
        case 0x08:
            word |= attr::kIntensified | attr::kPenDetectable;
            break;
        case 0x0C:
            word |= attr::kNonDisplay;
            break;
        default:
            break;
    }
    return word;
}

/// The basic field attribute byte of an attribute word, before it is coded as a graphic.
constexpr std::uint8_t FieldByteFromAttribute(std::uint32_t word) {
    std::uint8_t byte = 0;
    if (word & attr::kProtected) byte |= 0x20;
    if (word & attr::kNumeric) byte |= 0x10;
    if (word & attr::kMdt) byte |= 0x01;
    if (word & attr::kNonDisplay) {
        byte |= 0x0C;
    } else if (word & attr::kIntensified) {
        byte |= 0x08;
    } else if (word & attr::kPenDetectable) {
        byte |= 0x04;
    }
    return byte;
}

}  // namespace keswin::tn3270
