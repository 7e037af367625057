#pragma once

#include <array>
#include <cstdint>

#include "emulator5250/engine/code_page.h"

namespace keswin::tn5250::testing {

/// A host code page for tests: the letters, digits and common punctuation of code page 37,
/// written out by hand; every other byte has no character.
class TestCodePage : public C5250CodePage {
public:
    TestCodePage();
    void Load(int ccsid) override { loaded_ = ccsid; }
    int LoadedCodePage() const override { return loaded_; }
    DisplayGlyph Display(std::uint8_t ebcdic) const override;
    std::uint8_t ToEbcdic(std::uint8_t windows) const override { return to_ebcdic_[windows]; }
    std::uint8_t ToWindows(std::uint8_t ebcdic) const override { return to_windows_[ebcdic]; }
    std::uint8_t ToUpper(std::uint8_t ebcdic) const override;
    bool IsLetter(std::uint8_t ebcdic) const override;

private:
    int loaded_ = 0;
    std::array<std::uint8_t, 256> to_ebcdic_{};
    std::array<std::uint8_t, 256> to_windows_{};
};

}  // namespace keswin::tn5250::testing
