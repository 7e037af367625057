/*
 * Builds the byte tables between EBCDIC and Windows characters and applies them. Load fills the
 * display, shown and keyboard tables in one pass and marks the inverse as out of date; the first
 * ToWindows after that derives it from the keyboard table. The conversions of whole texts work in
 * place, byte for byte, so lengths stay the same.
 */
#include "emulator3270/engine/code_page.h"

#include "framework/ibmhost/codepages/ebcdic_table.h"

namespace keswin::tn3270 {
namespace {

// Country index (CECP) to code page.
constexpr std::array<int, 18> kCecpCodePage = {273, 37,  37, 37, 277, 278, 297, 273, 280,
                                               284, 500, 37, 37, 37,  284, 278, 285, 37};

// The DUP and field-mark controls are shown as an asterisk and a semicolon.
constexpr std::uint8_t kDup = 0x1C;
constexpr std::uint8_t kFieldMark = 0x1E;
constexpr std::uint8_t kNullSymbolGlyph = 0x37;

// The symbol font holds the upper half counted from 0: 0xE9 becomes glyph 0x69 in font 4, while
// 0x41 stays 0x41 in font 1.
constexpr DisplayGlyph GlyphOf(std::uint8_t windows) {
    if (windows >= 0x80) return {static_cast<std::uint8_t>(windows - 0x80), kSymbolFont};
    return {windows, kTextFont};
}

}  // namespace

int C3270CodePage::CodePageOfCecp(int cecp) {
    if (cecp < 0 || cecp >= static_cast<int>(kCecpCodePage.size())) cecp = kDefaultCecp;
    return kCecpCodePage[cecp];
}

bool C3270CodePage::Load(int cecp, bool symbol_null) {
    const int code_page = CodePageOfCecp(cecp);
    // The page is compared, not the index: a change from index 1 to 2 keeps page 37 and rebuilds
    // nothing.
    if (code_page == loaded_ && symbol_null == symbol_null_) return false;
    const DisplayGlyph null_glyph =
        symbol_null ? DisplayGlyph{kNullSymbolGlyph, kSymbolFont} : DisplayGlyph{};

    // The characters of the page with the display exceptions; the controls have no character
    // except DUP and field mark.
    const auto table = codepages::CEbcdicTable::ForCodePage(code_page);
    for (int e = 0; e < 256; ++e) {
        // The counter serves as an EBCDIC byte for the display tables and as a Windows byte for
        // the keyboard table.
        const auto byte = static_cast<std::uint8_t>(e);
        std::uint8_t shown = table.Character(byte);
        bool has_character = e >= 0x40;
        if (e == kDup) shown = '*', has_character = true;
        if (e == kFieldMark) shown = ';', has_character = true;
        if (e == 0x41 || e == 0xFF) shown = ' ';
        if (e == 0xBE) shown = '\'';
        if (e == 0xCA) shown = '-';
        shown_[e] = has_character ? shown : ' ';
        // The null glyph stands for all controls without a character, not just for 0x00.
        display_[e] = has_character ? GlyphOf(shown) : null_glyph;
        keyboard_[e] = table.Ebcdic(byte);
    }
    inverse_built_ = false;
    loaded_ = code_page;
    symbol_null_ = symbol_null;
    return true;
}

std::uint8_t C3270CodePage::ToWindows(std::uint8_t ebcdic) {
    if (!inverse_built_) {
        inverse_.fill(0);
        // When several Windows characters share an EBCDIC byte, the highest one wins; a byte that
        // no character maps to gives 0.
        for (int w = 0; w < 256; ++w) inverse_[keyboard_[w]] = static_cast<std::uint8_t>(w);
        inverse_built_ = true;
    }
    return inverse_[ebcdic];
}

void C3270CodePage::ToEbcdic(std::span<std::uint8_t> text) const {
    for (auto& byte : text) byte = keyboard_[byte];
}

void C3270CodePage::ToWindows(std::span<std::uint8_t> text) {
    for (auto& byte : text) byte = ToWindows(byte);
}

}  // namespace keswin::tn3270
