#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace keswin::tn3270 {

/// How one EBCDIC byte is drawn: a glyph of a display font (1 text, 4 symbol).
struct DisplayGlyph {
    std::uint8_t glyph = 0x20;
    std::uint8_t font = 1;
    friend bool operator==(const DisplayGlyph&, const DisplayGlyph&) = default;
};

inline constexpr std::uint8_t kTextFont = 1;
inline constexpr std::uint8_t kSymbolFont = 4;
inline constexpr int kDefaultCecp = 17;

/// The host code page of a 3270 session, chosen by the country index CECP: the display
/// table (EBCDIC to glyph), the keyboard table (Windows code page 1252 to EBCDIC) and its
/// inverse. The engine loads it at start and on reconfiguration; the display glue, the
/// keyboard and the text conversions read it.
class C3270CodePage {
public:
    /// The host code page (CCSID) of a country index; an index outside 0-17 gets the default.
    static int CodePageOfCecp(int cecp);

    /// Builds the tables for the country index; nothing happens when its code page is the one
    /// loaded and the null representation is unchanged. Answers whether the tables were built.
    bool Load(int cecp, bool symbol_null);
    int LoadedCodePage() const { return loaded_; }

    DisplayGlyph Display(std::uint8_t ebcdic) const { return display_[ebcdic]; }
    /// The Windows character shown for an EBCDIC byte (blank for bytes without a character).
    std::uint8_t DisplayCharacter(std::uint8_t ebcdic) const { return shown_[ebcdic]; }
    std::uint8_t ToEbcdic(std::uint8_t windows) const { return keyboard_[windows]; }
    std::uint8_t ToWindows(std::uint8_t ebcdic);
    void ToEbcdic(std::span<std::uint8_t> text) const;
    void ToWindows(std::span<std::uint8_t> text);

private:
    int loaded_ = -1;
    bool symbol_null_ = false;
    std::array<DisplayGlyph, 256> display_{};
    std::array<std::uint8_t, 256> shown_{};
    std::array<std::uint8_t, 256> keyboard_{};
    std::array<std::uint8_t, 256> inverse_{};
    bool inverse_built_ = false;
};

}  // namespace keswin::tn3270
