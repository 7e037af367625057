/*
 * Checks the conversions that other code relies on: GUID text, code pages, case folding, leading
 * numbers, wildcards and Variant integers. Each test is a pure call with fixed input and shares no
 * state with the others, and the edge cases are mostly kept in tables of input and expected
 * result.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "interfaces/comm_method.h"
#include "interfaces/config.h"
#include "interfaces/inventory.h"
#include "interfaces/kbd_map_editor.h"
#include "interfaces/transfer_method.h"
#include "platform/automation.h"
#include "platform/guid.h"
#include "platform/text.h"

namespace keswin {
namespace {

TEST(Guid, ParsesAndPrintsTheRegistryForm) {
    // Being constexpr, this value is parsed at compile time, while Guid::Parse below works at run
    // time. Hex digits may be in either case but print as capitals.
    constexpr Guid g = MakeGuid("{9d53c842-D621-11CD-A333-0000C01A734A}");
    EXPECT_EQ(g.data1, 0x9D53C842u);
    EXPECT_EQ(g.data4[7], 0x4A);
    EXPECT_EQ(g.ToString(), "{9D53C842-D621-11CD-A333-0000C01A734A}");
    EXPECT_EQ(Guid::Parse("9D53C842-D621-11CD-A333-0000C01A734A"), g);
    // Nothing at all, a missing closing brace, a wrong separator and a digit beyond F are refused.
    // Leaving out both braces is fine, as above.
    for (const char* bad :
         {"", "{9D53C842-D621-11CD-A333-0000C01A734A", "{9D53C842xD621-11CD-A333-0000C01A734A}",
          "{9D53C842-D621-11CD-A333-0000C01A734G}"}) {
        EXPECT_FALSE(Guid::Parse(bad)) << bad;
    }
}

TEST(Text, Cp1252RoundTripsThroughUtf8) {
    std::string all;
    // All 256 byte values must survive, including zero and the few that Windows-1252 leaves
    // unassigned.
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    EXPECT_EQ(text::Utf8ToCp1252(text::Cp1252ToUtf8(all)), all);
    EXPECT_EQ(text::Cp1252ToUtf8("\x80"), "\xE2\x82\xAC");  // euro sign
    // The snowman has no place in Windows-1252 and turns into a question mark.
    EXPECT_EQ(text::Utf8ToCp1252("M\xC3\xBCller \xE2\x98\x83"), "M\xFCller ?");
    EXPECT_EQ(text::Cp437ToUtf8("\xC9"), "\xE2\x95\x94");  // box corner
}

TEST(Text, CaseAndNumbers) {
    EXPECT_TRUE(text::EqualsNoCase("SendStringEvent", "sendstringevent"));
    // 0xE4 and 0xC4 are the small and capital a-umlaut, so folding reaches beyond ASCII.
    EXPECT_TRUE(text::EqualsNoCase("\xE4rger", "\xC4RGER"));
    EXPECT_TRUE(text::ContainsNoCase("C:\\Sessions\\a.vlw", ".VLW"));
    EXPECT_EQ(text::ParseLeadingInt("  -12abc"), -12);
    EXPECT_EQ(text::ParseLeadingInt("Yes"), 0);
    EXPECT_EQ(text::ParseLeadingInt("01"), 1);
}

TEST(Text, WildcardsMatchRunsAndSingleCharacters) {
    struct Case {
        const char* pattern;
        const char* name;
        bool ignore_case;
        bool matches;
    };
    // A question mark takes exactly one character, so a?c fails on ac. A star may take none, and
    // the pattern must cover the whole name: abc does not match abcd.
    constexpr Case cases[] = {
        {"*.gz", "x.tar.gz", false, true}, {"a?c", "abc", false, true},      {"a?c", "ac", false, false},
        {"*a*b", "xaxxab", false, true},   {"*a*b", "xaxxa", false, false},  {"", "", false, true},
        {"**", "", false, true},           {"*.VLW", "s.vlw", false, false}, {"*.VLW", "s.vlw", true, true},
        {"\xC4*", "\xE4rger", true, true}, {"abc", "abcd", true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text::WildcardMatch(c.pattern, c.name, c.ignore_case), c.matches)
            << c.pattern << " " << c.name;
}

TEST(Variant, NumbersConvertToIntegersWithinRange) {
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    // Fractions round to the nearest integer, so -2.6 gives -3, and true is -1 as in Automation.
    // Values out of range stop at the nearest limit, and NaN gives 0.
    const std::pair<Variant, std::int32_t> cases[] = {
        {Variant(2.4), 2},
        {Variant(-2.6), -3},
        {Variant(true), -1},
        {Variant("12abc"), 12},
        {Variant(1e20), kMax},
        {Variant(-1e20), kMin},
        {Variant(2147483647.4), kMax},
        {Variant(std::numeric_limits<double>::quiet_NaN()), 0},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(value.ToInt(), expected) << value.ToString();
}

}  // namespace
}  // namespace keswin
