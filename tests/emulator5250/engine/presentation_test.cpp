// The presentation space as the display and the automation members see it.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "emulator5250/engine/engine_fixture.h"
#include "emulator5250/engine/self_check.h"
#include "emulator5250/engine/session_queries.h"

namespace keswin::tn5250::testing {
namespace {

using Presentation5250Test = EngineTest;

// Presentation tests write host data and read the result back as display cells, raw cells, fields
// or automation answers. Here each field starts after an attribute in column 1, and the data byte
// 0xC1 ("A") gives it a cell to examine.
TEST_F(Presentation5250Test, FieldAttributesBecomeDisplayWordsAndColours) {
    // Green underscore, turquoise column separator, a non-display field with an extended
    // primary attribute of 0x80, and a red field with an extended reverse image.
    Host(0, {0x04, 0x11, 0x00, 0x00, 0x11, 0x02, 0x01, 0x1D, 0x40, 0x00, 0x24, 0x00, 0x03,
             0xC1, 0x11, 0x03, 0x01, 0x1D, 0x40, 0x00, 0x30, 0x00, 0x03, 0xC1, 0x11, 0x04,
             0x01, 0x1D, 0x40, 0x00, 0x27, 0x00, 0x03, 0x12, 0x01, 0x80, 0xC1, 0x11, 0x05,
             0x01, 0x1D, 0x40, 0x00, 0x28, 0x00, 0x03, 0x12, 0x01, 0x81, 0xC1});
    const auto at = [&](int row, int column) { return engine.DisplayCellAt((row - 1) * 80 + column - 1); };
    EXPECT_EQ(at(2, 2).attribute, 0x0002);
    EXPECT_EQ(at(2, 2).colour, 3);
    EXPECT_EQ(at(2, 2).character, 'A');
    EXPECT_EQ(at(3, 2).attribute, 0x1000);
    EXPECT_EQ(at(3, 2).colour, 4);
    // The extended attribute 0x80 must not make the field visible. The cell holds an A but shows a
    // blank.
    EXPECT_TRUE(at(4, 2).attribute & 0x0020);
    EXPECT_EQ(at(4, 2).character, ' ');
    EXPECT_EQ(at(5, 2).attribute, 0x0008);
    EXPECT_EQ(at(5, 2).colour, 1);
    EXPECT_EQ(at(2, 1).character, ' ');  // an attribute cell shows blank
}

TEST_F(Presentation5250Test, OverwritingAnAttributeTakesTheAttributeBeforeIt) {
    // Attribute 0x28 stands at address 9 and 0x24 is later written at 4. The 0x24 first reaches as
    // far as address 8; when 0xC3 replaces the 0x28, it must spread over 9, 10 and 11. The index
    // is the low five bits, so 0x24 reads as 0x04.
    Host(0, {0x04, 0x11, 0x00, 0x00, 0x11, 0x01, 0x0A, 0x28, 0xC1, 0xC2, 0x11, 0x01, 0x05, 0x24, 0x11, 0x01,
             0x0A, 0xC3});
    auto& ps = engine.Space();
    EXPECT_EQ(ps.AttributeIndex(9), 0x04);
    EXPECT_EQ(ps.AttributeIndex(10), 0x04);
    EXPECT_EQ(ps.AttributeIndex(11), 0x04);
}

// A run of data written in one pass leaves every cell, attribute, dirty range and address as
// writing its bytes one at a time does: runs mixing attribute bytes and characters, from
// several starts, some running past the last cell.
TEST(PresentationSpace5250, ARunOfDataWritesAsItsBytesOneByOne) {
    std::uint32_t seed = 12345;
    // The comma operator steps the seed and then returns 15 of its bits. The start value is fixed,
    // so a failing round can be repeated.
    const auto next = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF; };
    for (int round = 0; round < 200; ++round) {
        C5250PresentationSpace whole(80, 24), single(80, 24);
        const int start = static_cast<int>(next() % 1920);
        whole.write_address = single.write_address = start;
        std::vector<std::uint8_t> run(1 + next() % 300);
        // About a quarter of the bytes are attributes, 0x20 to 0x3F; the rest are characters from
        // 0x40 up.
        for (auto& c : run)
            c = static_cast<std::uint8_t>(next() % 4 == 0 ? 0x20 + next() % 32 : 0x40 + next() % 0xC0);
        // Both dirty ranges are reset just before the writes, so they cover this run alone.
        whole.ResetDirty();
        single.ResetDirty();
        whole.WriteCharacters(run);
        for (const std::uint8_t c : run) single.WriteCharacter(c);
        ASSERT_TRUE(std::equal(whole.Cells().begin(), whole.Cells().end(), single.Cells().begin())) << round;
        EXPECT_EQ(whole.write_address, single.write_address);
        EXPECT_EQ(whole.Dirty().first, single.Dirty().first);
        EXPECT_EQ(whole.Dirty().last, single.Dirty().last);
        EXPECT_TRUE(whole.written);
    }
}

TEST_F(Presentation5250Test, ColourValue81ReadsAsTheDefault) {
    engine.Space().SetColour(5, 0x81);
    EXPECT_EQ(engine.Space().Extended(5).colour_set, 0x80);
    EXPECT_EQ(engine.Space().Extended(5).colour, 0x80);
}

TEST_F(Presentation5250Test, FormatTableHoldsAtMost256Fields) {
    Bytes data{0x04, 0x11, 0x00, 0x00};
    // Sixteen fields per row on rows 1 to 16, five columns apart. An attribute and two cells take
    // three columns, so no field overlaps the next; the last one starts at row 16, column 76.
    for (int i = 0; i < 256; ++i) {
        data.insert(data.end(),
                    {0x11, static_cast<std::uint8_t>(1 + i / 16), static_cast<std::uint8_t>(1 + (i % 16) * 5),
                     0x1D, 0x40, 0x00, 0x20, 0x00, 0x02});
    }
    Host(0, data);
    EXPECT_TRUE(host.sent.empty());
    EXPECT_EQ(engine.Space().Fields().size(), 256u);
    Host(0, {0x04, 0x11, 0x00, 0x00, 0x11, 0x18, 0x01, 0x1D, 0x40, 0x00, 0x20, 0x00, 0x02});
    ASSERT_FALSE(host.sent.empty());
    // The 257th field is refused with a negative response that carries this code.
    EXPECT_EQ(Bytes(host.sent[0].begin() + 10, host.sent[0].end()), (Bytes{0x10, 0x05, 0x01, 0x26}));
}

TEST_F(Presentation5250Test, RollUpMovesRowsAndKeepsTheVacatedOnes) {
    // The last order rolls rows 2 to 4 up by one. Row 4 has no row below it to copy from and keeps
    // its own 0xC3.
    Host(0, {0x04, 0x11, 0x00, 0x00, 0x11, 0x02, 0x01, 0xC1, 0x11, 0x03, 0x01,
             0xC2, 0x11, 0x04, 0x01, 0xC3, 0x04, 0x23, 0x01, 0x02, 0x04});
    EXPECT_TRUE(host.sent.empty());
    EXPECT_EQ(CellAt(2, 1), 0xC2);
    EXPECT_EQ(CellAt(3, 1), 0xC3);
    EXPECT_EQ(CellAt(4, 1), 0xC3);
}

TEST(SelfCheck5250, ModulusTenAndEleven) {
    // Doubling every second digit, starting with the 1 beside the check digit, and adding the
    // digits of each product gives 67. The check digit 3 brings that to 70, a multiple of 10.
    const Bytes good10{0xF7, 0xF9, 0xF9, 0xF2, 0xF7, 0xF3, 0xF9, 0xF8, 0xF7, 0xF1, 0xF3};
    Bytes bad10 = good10;
    bad10.back() = 0xF4;
    EXPECT_TRUE(Modulus10Valid(good10));
    EXPECT_FALSE(Modulus10Valid(bad10));
    // 0 3 6 5: weights 2, 3, 4 from the right: 6*2 + 3*3 + 0*4 = 21, 21 mod 11 = 10, check 1.
    EXPECT_TRUE(Modulus11Valid(Bytes{0xF0, 0xF3, 0xF6, 0xF1}));
    EXPECT_FALSE(Modulus11Valid(Bytes{0xF0, 0xF3, 0xF6, 0xF2}));
    // A sum of 0 leaves remainder 0, and the check digit is then 0, not 11.
    EXPECT_TRUE(Modulus11Valid(Bytes{0xF0, 0xF0}));
}

TEST_F(Presentation5250Test, SelfCheckFieldSendsTheCursorBack) {
    Host(0, {0x04, 0x11, 0x00, 0x08, 0x11, 0x02, 0x01, 0x1D, 0x40, 0x00, 0xB1, 0xA0,
             0x20, 0x00, 0x03, 0x11, 0x03, 0x01, 0x1D, 0x40, 0x00, 0x20, 0x00, 0x03});
    // For 1 and 2 the sum is 2 * 2 + 1 = 5, and 5 more makes 10. The third digit fills the field,
    // so the check runs before the cursor can move on to row 3.
    Type("124");  // 1 2 -> check digit 5 would be right
    EXPECT_EQ(engine.State().operator_error, 0x0015);
    EXPECT_EQ(engine.Space().cursor, 81);
}

TEST_F(Presentation5250Test, AutomationAnswersFromTheScreen) {
    Host(0, {0x04, 0x11, 0x00, 0x08, 0x11, 0x02, 0x01, 0x1D, 0x45, 0x00, 0x20, 0x00, 0x04,
             0xF1, 0xF2, 0x11, 0x03, 0x01, 0x1D, 0x60, 0x00, 0x20, 0x00, 0x03, 0xC1});
    C5250SessionQueries q(engine);
    EXPECT_FALSE(q.In3270());
    EXPECT_TRUE(q.BufferFormatted());
    EXPECT_EQ(q.FieldStartRow(), 2);
    EXPECT_EQ(q.FieldStartCol(), 2);
    EXPECT_EQ(q.FieldEndCol(), 5);
    // A position inside the field returns the whole field from its start, with unwritten cells as
    // blanks.
    EXPECT_EQ(q.FieldText(2, 3), "12  ");
    EXPECT_TRUE(q.IsNumeric(2, 2));
    EXPECT_FALSE(q.IsProtected(2, 2));
    EXPECT_TRUE(q.IsProtected(3, 2));  // bypass field
    // A cell outside every field counts as protected.
    EXPECT_TRUE(q.IsProtected(10, 10));
    // The mark is reported on the field's first cell, column 2, and not on the attribute cell
    // before it.
    EXPECT_TRUE(q.IsFieldMark(3, 2));
    EXPECT_FALSE(q.IsFieldMark(3, 3));
    // The text comes back as EBCDIC bytes; a row past the screen gives no value, which differs
    // from empty text.
    EXPECT_EQ(q.NativeScreenText(2, 2, 2, 3), std::optional<std::string>("\xF1\xF2"));
    EXPECT_FALSE(q.NativeScreenText(25, 1, 25, 2));
    EXPECT_FALSE(q.KeyboardLocked());
    Key(119);
    EXPECT_TRUE(q.KeyboardLocked());
}

}  // namespace
}  // namespace keswin::tn5250::testing
