// The host code pages against glibc's iconv tables, and the rows where ours differ on purpose.

#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>
#include <set>
#include <string>

#include "emulator3270/engine/code_page.h"

namespace keswin::tn3270 {
namespace {

// One byte through iconv; nothing when it has no conversion.
std::optional<std::uint32_t> Convert(const char* to, const char* from, std::uint8_t byte) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    char in[1] = {static_cast<char>(byte)};
    unsigned char out[8] = {};
    char* in_p = in;
    char* out_p = reinterpret_cast<char*>(out);
    size_t in_left = 1;
    size_t out_left = sizeof out;
    const size_t r = iconv(cd, &in_p, &in_left, &out_p, &out_left);
    iconv_close(cd);
    if (r == static_cast<size_t>(-1) || in_left != 0) return std::nullopt;
    const size_t written = sizeof out - out_left;
    if (std::string(to) == "UTF-32LE") {
        if (written != 4) return std::nullopt;
        return out[0] | (out[1] << 8) | (out[2] << 16) | (static_cast<std::uint32_t>(out[3]) << 24);
    }
    if (written != 1) return std::nullopt;
    return out[0];
}

struct Page {
    int cecp;
    int code_page;
    const char* iconv_name;
    std::set<int> differing_rows;
};

// Display exceptions of every page: 0x41 and 0xFF show a blank, 0xBE an apostrophe, 0xCA a hyphen.
const std::set<int> kDisplayExceptions = {0x41, 0xBE, 0xCA, 0xFF};

TEST(CodePages, AgreeWithIconvButForTheListedRows) {
    const Page pages[] = {
        {17, 37, "IBM037", {}},           {7, 273, "IBM273", {}}, {4, 277, "IBM277", {}},
        {5, 278, "IBM278", {0x71, 0xE0}}, {8, 280, "IBM280", {}}, {9, 284, "IBM284", {}},
        {16, 285, "IBM285", {0xA1}},      {6, 297, "IBM297", {}}, {10, 500, "IBM500", {}},
    };
    for (const auto& page : pages) {
        C3270CodePage cp;
        cp.Load(page.cecp, false);
        ASSERT_EQ(cp.LoadedCodePage(), page.code_page);
        for (int e = 0x40; e <= 0xFE; ++e) {
            if (kDisplayExceptions.count(e) || page.differing_rows.count(e)) continue;
            const auto expected = Convert("UTF-32LE", page.iconv_name, static_cast<std::uint8_t>(e));
            ASSERT_TRUE(expected.has_value()) << page.iconv_name << " " << std::hex << e;
            EXPECT_EQ(cp.DisplayCharacter(static_cast<std::uint8_t>(e)), *expected)
                << page.iconv_name << " display 0x" << std::hex << e;
        }
        for (int c = 0x20; c <= 0xFF; ++c) {
            if (c >= 0x7F && c < 0xA0) continue;
            const auto expected = Convert(page.iconv_name, "ISO-8859-1", static_cast<std::uint8_t>(c));
            const int ours = cp.ToEbcdic(static_cast<std::uint8_t>(c));
            if (page.differing_rows.count(ours) ||
                (expected && page.differing_rows.count(static_cast<int>(*expected)))) {
                continue;
            }
            ASSERT_TRUE(expected.has_value()) << page.iconv_name << " " << std::hex << c;
            EXPECT_EQ(ours, static_cast<int>(*expected))
                << page.iconv_name << " keyboard 0x" << std::hex << c;
        }
        // The listed rows really are where we differ from the outside table.
        for (const int e : page.differing_rows) {
            const auto outside = Convert("UTF-32LE", page.iconv_name, static_cast<std::uint8_t>(e));
            EXPECT_NE(outside,
                      std::optional<std::uint32_t>(cp.DisplayCharacter(static_cast<std::uint8_t>(e))));
        }
    }
}

TEST(CodePages, EdgeCases) {
    C3270CodePage cp;
    cp.Load(17, false);  // United States
    EXPECT_EQ(cp.ToEbcdic('['), 0xBA);
    EXPECT_EQ(cp.DisplayCharacter(0xBA), '[');
    EXPECT_EQ(cp.ToEbcdic(0xA2), 0x4A);
    cp.Load(10, false);  // Multinational
    EXPECT_EQ(cp.ToEbcdic('['), 0x4A);
    EXPECT_EQ(cp.DisplayCharacter(0xBA), 0xAC);
    cp.Load(7, false);  // Germany
    EXPECT_EQ(cp.ToEbcdic('@'), 0xB5);
    EXPECT_EQ(cp.DisplayCharacter(0xB5), '@');
    EXPECT_EQ(cp.ToEbcdic(0xA7), 0x7C);
    cp.Load(16, false);
    EXPECT_EQ(cp.ToEbcdic('~'), 0xBC);
    cp.Load(6, false);
    EXPECT_EQ(cp.ToEbcdic(0xA8), 0xA1);
    // Belgium and Brazil share code page 37: no rebuild.
    cp.Load(1, false);
    EXPECT_FALSE(cp.Load(2, false));
    // The controls: DUP shows an asterisk, field mark a semicolon; null is a blank or the symbol glyph.
    EXPECT_EQ(cp.Display(0x1C), (DisplayGlyph{'*', kTextFont}));
    EXPECT_EQ(cp.Display(0x1E), (DisplayGlyph{';', kTextFont}));
    EXPECT_EQ(cp.Display(0x00), (DisplayGlyph{' ', kTextFont}));
    EXPECT_TRUE(cp.Load(2, true));
    EXPECT_EQ(cp.Display(0x00), (DisplayGlyph{0x37, kSymbolFont}));
    // Characters above 0x7F are drawn from the symbol font.
    EXPECT_EQ(cp.Display(0x4A), (DisplayGlyph{0xA2 - 0x80, kSymbolFont}));
    // A country index outside 0-17 gets the default.
    EXPECT_EQ(C3270CodePage::CodePageOfCecp(99), 37);
    EXPECT_EQ(C3270CodePage::CodePageOfCecp(-1), 37);
    // The inverse table converts back.
    std::uint8_t text[] = {0xC1, 0x81, 0xF0, 0x4A};
    cp.ToWindows(text);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(text), 4), "Aa0\xA2");
}

}  // namespace
}  // namespace keswin::tn3270
