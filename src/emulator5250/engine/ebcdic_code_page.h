#pragma once

#include <array>
#include <cstdint>

#include "emulator5250/engine/code_page.h"

namespace keswin::tn5250 {

/// The host code page of a 5250 session over the suite's one EBCDIC table (the same data the
/// 3270 module draws with): display glyphs, keyboard and text conversion, and the upper-case and
/// letter tables of the field checks. The module that creates the engine hands it one; the engine
/// loads it by CCSID at start and when the character set changes.
class C5250EbcdicCodePage : public C5250CodePage {
public:
    C5250EbcdicCodePage() { Load(37); }

    void Load(int ccsid) override;
    int LoadedCodePage() const override { return loaded_; }

    DisplayGlyph Display(std::uint8_t ebcdic) const override { return display_[ebcdic]; }
    std::uint8_t ToEbcdic(std::uint8_t windows) const override { return to_ebcdic_[windows]; }
    std::uint8_t ToWindows(std::uint8_t ebcdic) const override { return to_windows_[ebcdic]; }
    std::uint8_t ToUpper(std::uint8_t ebcdic) const override { return upper_[ebcdic]; }
    bool IsLetter(std::uint8_t ebcdic) const override { return letter_[ebcdic]; }

private:
    int loaded_ = -1;
    std::array<DisplayGlyph, 256> display_{};
    std::array<std::uint8_t, 256> to_ebcdic_{};
    std::array<std::uint8_t, 256> to_windows_{};
    std::array<std::uint8_t, 256> upper_{};
    std::array<bool, 256> letter_{};
};

}  // namespace keswin::tn5250
