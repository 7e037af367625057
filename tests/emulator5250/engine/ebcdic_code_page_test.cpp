// The 5250 host code pages against glibc's iconv tables, and the engine's field checks with them.

#include <gtest/gtest.h>
#include <iconv.h>
#include <locale.h>
#include <wctype.h>

#include <optional>
#include <set>
#include <string>

#include "emulator5250/engine/ebcdic_code_page.h"
#include "emulator5250/engine/engine_fixture.h"

namespace keswin::tn5250 {
namespace {

// One byte through iconv, as a code point (to UTF-32) or a byte; nothing when it has none.
std::optional<std::uint32_t> Convert(const char* to, const char* from, std::uint8_t byte) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    char in[1] = {static_cast<char>(byte)};
    unsigned char out[8] = {};
    char* in_p = in;
    char* out_p = reinterpret_cast<char*>(out);
    size_t in_left = 1, out_left = sizeof out;
    const size_t r = iconv(cd, &in_p, &in_left, &out_p, &out_left);
    iconv_close(cd);
    const size_t written = sizeof out - out_left;
    if (r == static_cast<size_t>(-1) || in_left != 0) return std::nullopt;
    if (std::string(to) == "UTF-32LE")
        return written == 4 ? std::optional<std::uint32_t>(out[0] | (out[1] << 8) | (out[2] << 16))
                            : std::nullopt;
    return written == 1 ? std::optional<std::uint32_t>(out[0]) : std::nullopt;
}

struct Page {
    int ccsid;
    const char* iconv_name;
    std::set<int> differing_rows;  // where the shared table differs from glibc on purpose
};

const Page kPages[] = {
    {37, "IBM037", {}},  {273, "IBM273", {}}, {277, "IBM277", {}},     {278, "IBM278", {0x71, 0xE0}},
    {280, "IBM280", {}}, {284, "IBM284", {}}, {285, "IBM285", {0xA1}}, {297, "IBM297", {}},
    {500, "IBM500", {}},
};
const std::set<int> kDisplayExceptions = {0x41, 0xBE, 0xCA, 0xFF};

std::uint8_t WindowsOf(DisplayGlyph glyph) {
    return glyph.character_set == kSymbolCharacterSet ? static_cast<std::uint8_t>(glyph.character + 0x80)
                                                      : glyph.character;
}

TEST(EbcdicCodePage5250, EveryPageAgreesWithIconvInCharactersCaseAndLetters) {
    locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    ASSERT_NE(utf8, locale_t{}) << "the C.UTF-8 locale is needed for the letter classes";
    C5250EbcdicCodePage cp;
    for (const auto& page : kPages) {
        cp.Load(page.ccsid);
        ASSERT_EQ(cp.LoadedCodePage(), page.ccsid);
        for (int e = 0x40; e <= 0xFF; ++e) {
            const auto byte = static_cast<std::uint8_t>(e);
            if (page.differing_rows.count(e)) continue;
            const auto unicode = Convert("UTF-32LE", page.iconv_name, byte);
            ASSERT_TRUE(unicode.has_value()) << page.iconv_name << " " << std::hex << e;
            ASSERT_LT(*unicode, 0x100u);
            if (!kDisplayExceptions.count(e)) {
                EXPECT_EQ(WindowsOf(cp.Display(byte)), *unicode)
                    << page.iconv_name << " display " << std::hex << e;
            }
            EXPECT_EQ(cp.ToWindows(byte), *unicode) << page.iconv_name << " text " << std::hex << e;
            EXPECT_EQ(cp.ToEbcdic(static_cast<std::uint8_t>(*unicode)), e)
                << page.iconv_name << std::hex << e;

            EXPECT_EQ(cp.IsLetter(byte), iswalpha_l(static_cast<wint_t>(*unicode), utf8) != 0)
                << page.iconv_name << " letter " << std::hex << e;
            // The capital, when Latin-1 has one, through iconv back into the page.
            const auto capital = towupper_l(static_cast<wint_t>(*unicode), utf8);
            std::uint8_t expected = byte;
            if (capital != static_cast<wint_t>(*unicode) && capital < 0x100) {
                const auto back = Convert(page.iconv_name, "ISO-8859-1", static_cast<std::uint8_t>(capital));
                if (back && page.differing_rows.count(static_cast<int>(*back))) continue;
                if (back) expected = static_cast<std::uint8_t>(*back);
            }
            EXPECT_EQ(cp.ToUpper(byte), expected) << page.iconv_name << " upper " << std::hex << e;
        }
    }
    freelocale(utf8);
}

TEST(EbcdicCodePage5250, ControlsUnknownPagesAndTheNullCell) {
    C5250EbcdicCodePage cp;
    EXPECT_EQ(cp.LoadedCodePage(), 37);
    cp.Load(1047);  // not one of the nine: code page 37
    EXPECT_EQ(cp.LoadedCodePage(), 37);
    EXPECT_EQ(cp.Display(0x1C), (DisplayGlyph{'*', kTextCharacterSet}));
    EXPECT_EQ(cp.Display(0x1E), (DisplayGlyph{';', kTextCharacterSet}));
    EXPECT_EQ(cp.Display(0x22), (DisplayGlyph{' ', kTextCharacterSet}));  // a field attribute
    EXPECT_EQ(cp.Display(0x00).character, 0);  // the engine draws its null representation
    EXPECT_EQ(cp.ToWindows(0x22), ' ');
    EXPECT_EQ(cp.Display(0x4A), (DisplayGlyph{0xA2 - 0x80, kSymbolCharacterSet}));
    for (int e = 0; e < 0x40; ++e) {
        EXPECT_FALSE(cp.IsLetter(static_cast<std::uint8_t>(e)));
        EXPECT_EQ(cp.ToUpper(static_cast<std::uint8_t>(e)), e);
    }
    // Sharp s and y with diaeresis are letters without a capital on the page.
    cp.Load(273);
    EXPECT_TRUE(cp.IsLetter(cp.ToEbcdic(0xDF)));
    EXPECT_EQ(cp.ToUpper(cp.ToEbcdic(0xDF)), cp.ToEbcdic(0xDF));
    EXPECT_EQ(cp.ToUpper(cp.ToEbcdic(0xFF)), cp.ToEbcdic(0xFF));
}

// One field at row 2, column 2 of four cells with the given format word.
testing::Bytes Field(std::uint16_t ffw) {
    return {0x04,
            0x40,
            0x04,
            0x11,
            0x00,
            0x08,
            0x11,
            0x02,
            0x01,
            0x1D,
            static_cast<std::uint8_t>(ffw >> 8),
            static_cast<std::uint8_t>(ffw),
            0x20,
            0x00,
            0x04};
}

TEST(EbcdicCodePage5250Engine, GermanCharacterSetInAlphabeticAndMonocaseFields) {
    testing::RecordingHost host;
    C5250Settings settings;
    settings.cecp = 7;
    settings.auto_reset = false;
    C5250Engine engine(host, std::make_unique<C5250EbcdicCodePage>(), settings);
    engine.Init();
    ASSERT_EQ(engine.CodePage().LoadedCodePage(), 273);
    auto type = [&](std::uint8_t c) { engine.ExecuteKeyAction({c, 0, kCharacterKey, 1}); };
    auto cell = [&] { return engine.Space().Character(81); };

    engine.ProcessRecord(testing::Gds(3, Field(0x4120)));  // alphabetic only, monocase
    type(0xE4);                                            // a with diaeresis
    EXPECT_EQ(engine.State().operator_error, 0);
    EXPECT_EQ(cell(), 0x4A);  // A with diaeresis on code page 273
    engine.ProcessRecord(testing::Gds(3, Field(0x4100)));
    type(0xB5);  // micro sign: a letter
    EXPECT_EQ(engine.State().operator_error, 0);
    type(0xA7);  // section sign: not a letter
    EXPECT_EQ(engine.State().operator_error, 0x0008);

    engine.Settings().cecp = 17;  // back to United States: the tables follow, the screen stays
    engine.Reconfigure();
    EXPECT_EQ(engine.CodePage().LoadedCodePage(), 37);
    EXPECT_EQ(cell(), 0xA0);
}

TEST(EbcdicCodePage5250Engine, CaretTypesTheNotSignOnlyUnderAnEnglishLanguage) {
    for (const bool english : {true, false}) {
        testing::RecordingHost host;
        host.english = english;
        C5250Engine engine(host, std::make_unique<C5250EbcdicCodePage>(), C5250Settings{});
        engine.Init();
        engine.ProcessRecord(testing::Gds(3, Field(0x4000)));
        engine.ExecuteKeyAction({'^', 0, kCharacterKey, 1});
        // Code page 37: the not sign is 0x5F, the circumflex 0xB0.
        EXPECT_EQ(engine.Space().Character(81), english ? 0x5F : 0xB0) << english;
    }
}

}  // namespace
}  // namespace keswin::tn5250
