#include "emulator5250/engine/ebcdic_code_page.h"

#include "framework/ibmhost/codepages/ebcdic_table.h"

namespace keswin::tn5250 {
namespace {

// DUP and field mark are shown as an asterisk and a semicolon; the other controls as blanks.
constexpr std::uint8_t kDup = 0x1C;
constexpr std::uint8_t kFieldMark = 0x1E;

// Characters above 0x7F are drawn from the symbol character set, one row of 128 lower.
constexpr DisplayGlyph GlyphOf(std::uint8_t windows) {
    if (windows >= 0x80) return {static_cast<std::uint8_t>(windows - 0x80), kSymbolCharacterSet};
    return {windows, kTextCharacterSet};
}

}  // namespace

void C5250EbcdicCodePage::Load(int ccsid) {
    const auto table = codepages::CEbcdicTable::ForCodePage(ccsid);
    for (int e = 0; e < 256; ++e) {
        const auto byte = static_cast<std::uint8_t>(e);
        std::uint8_t shown = table.Character(byte);
        // The same display exceptions as the 3270 module: 0x41 and 0xFF show a blank, 0xBE an
        // apostrophe, 0xCA a hyphen.
        if (e == 0x41 || e == 0xFF) shown = ' ';
        if (e == 0xBE) shown = '\'';
        if (e == 0xCA) shown = '-';
        if (e < 0x40) shown = e == kDup ? '*' : e == kFieldMark ? ';' : e == 0 ? 0 : ' ';
        display_[e] = GlyphOf(shown);
        to_ebcdic_[e] = table.Ebcdic(byte);
        to_windows_[e] = e == 0 ? 0 : e < 0x40 ? ' ' : table.Character(byte);
        upper_[e] = table.Upper(byte);
        letter_[e] = table.IsLetter(byte);
    }
    loaded_ = table.CodePage();
}

}  // namespace keswin::tn5250
