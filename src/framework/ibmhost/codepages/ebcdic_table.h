#pragma once

#include <array>
#include <cstdint>

namespace keswin::codepages {

/// The host code pages that the IBM terminals of the suite speak: 37, 273, 277, 278, 280, 284,
/// 285, 297 and 500. One base table and a patch list per page give, for a page, the character
/// of every EBCDIC byte (code page 1252), the EBCDIC byte of every character, and the upper-case
/// form and letter flag of every byte. The 3270 and 5250 engines build their display and keyboard
/// tables from it; the data lives only here.
class CEbcdicTable {
public:
    /// The tables of a code page; one it does not know gets code page 37.
    static CEbcdicTable ForCodePage(int code_page);

    int CodePage() const { return code_page_; }

    /// The code-page-1252 character of an EBCDIC byte (the control bytes below 0x40 map to the
    /// control characters of ISO 8859-1, as the base table has them).
    std::uint8_t Character(std::uint8_t ebcdic) const { return character_[ebcdic]; }
    /// The EBCDIC byte of a code-page-1252 character.
    std::uint8_t Ebcdic(std::uint8_t character) const { return ebcdic_[character]; }
    /// The upper-case form of a byte 0x40-0xFF on this page; the byte itself when it has none
    /// here (not a lower-case letter, or its capital is not on the page). Bytes below 0x40 stay.
    std::uint8_t Upper(std::uint8_t ebcdic) const { return upper_[ebcdic]; }
    /// Whether a byte 0x40-0xFF is a letter on this page (of either case); never below 0x40.
    bool IsLetter(std::uint8_t ebcdic) const { return letter_[ebcdic]; }

private:
    int code_page_ = 37;
    std::array<std::uint8_t, 256> character_{};
    std::array<std::uint8_t, 256> ebcdic_{};
    std::array<std::uint8_t, 256> upper_{};
    std::array<bool, 256> letter_{};
};

}  // namespace keswin::codepages
