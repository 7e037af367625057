#pragma once

#include <cstdint>

namespace keswin::tn5250 {

/// How one EBCDIC byte is drawn: a character of a display character set (1 text, 4 symbol).
struct DisplayGlyph {
    std::uint8_t character = 0x20;
    std::uint8_t character_set = 1;
    friend bool operator==(const DisplayGlyph&, const DisplayGlyph&) = default;
};

inline constexpr std::uint8_t kTextCharacterSet = 1;
inline constexpr std::uint8_t kSymbolCharacterSet = 4;

/// The host code page of a 5250 session: EBCDIC to display, Windows code page 1252 to EBCDIC and
/// back, and the upper-case and letter tables of the field checks. The engine loads it for the
/// code page of its character set at start and on reconfiguration; the keyboard, the field checks,
/// the error line and the automation texts read it. The tables themselves are shared with the 3270
/// module and supplied by the module that creates the engine.
class C5250CodePage {
public:
    virtual ~C5250CodePage() = default;

    /// Builds the tables for a code page (CCSID); a code page it does not know gets code page 37.
    virtual void Load(int ccsid) = 0;
    virtual int LoadedCodePage() const = 0;

    virtual DisplayGlyph Display(std::uint8_t ebcdic) const = 0;
    virtual std::uint8_t ToEbcdic(std::uint8_t windows) const = 0;
    virtual std::uint8_t ToWindows(std::uint8_t ebcdic) const = 0;
    virtual std::uint8_t ToUpper(std::uint8_t ebcdic) const = 0;
    virtual bool IsLetter(std::uint8_t ebcdic) const = 0;
};

}  // namespace keswin::tn5250
