/*
 * Checks how screen cells become text: through a mouse drag, through a point that picks a word or
 * character, and through a position with a length. The fixture fills rows 5 to 7, and Drag replays
 * a press and a move through TrackMouse. Throughout, rows are joined by CR LF, and characters come
 * out as PC text rather than as the codes stored in the cells.
 */
#include "framework/textdisp/text_disp_selection.h"

#include <gtest/gtest.h>

#include "display_fixture.h"
#include "platform/files.h"
#include "temp_home.h"

namespace keswin {
namespace {

using test::Display;

class SelectionTest : public ::testing::Test {
protected:
    SelectionTest() {
        d_.Put(5, 0, "  alpha    beta  gamma");
        d_.Put(6, 0, "0123456789ABCDEFGHIJ");
        d_.Put(7, 0, "abcdefghijklmnopqrst");
    }
    /// Presses at one cell, drags to another, with Ctrl held for a block.
    void Drag(int row1, int col1, int row2, int col2, bool block) {
        auto& s = d_.buffer.GetSelection();
        // The old selection goes first, so the first TrackMouse call sets a new anchor and the
        // second extends from it.
        s.Clear(true);
        s.set_block(block);
        const auto [x1, y1] = d_.Point(row1, col1);
        const auto [x2, y2] = d_.Point(row2, col2);
        s.TrackMouse(x1, y1);
        s.TrackMouse(x2, y2);
    }
    CTextDispSelection& selection() { return d_.buffer.GetSelection(); }
    Display d_;
};

TEST_F(SelectionTest, BlockDragCopiesTheSameRectangleInAllFourDirections) {
    const std::string expected = "3456\r\ndefg";
    // The same two corners in every order. Both corner cells belong to the block, so columns 3 to
    // 6 give four characters a row.
    for (const auto& [r1, c1, r2, c2] :
         std::vector<std::array<int, 4>>{{6, 3, 7, 6}, {7, 6, 6, 3}, {6, 6, 7, 3}, {7, 3, 6, 6}}) {
        Drag(r1, c1, r2, c2, true);
        // The question mark keeps a missing selection apart from an empty text.
        EXPECT_EQ(selection().GetSelectedText(false).value_or("?"), expected)
            << r1 << "," << c1 << " to " << r2 << "," << c2;
    }
}

TEST_F(SelectionTest, StreamSelectionAndTheBlockFlagDoNotLeak) {
    d_.Put(6, 78, "XY");
    Drag(6, 78, 7, 1, false);
    EXPECT_EQ(selection().GetSelectedText(false).value_or("?"), "XY\r\nab");
    // Leaves a block selection behind on purpose; the four cells read next still run on from the
    // end of row 6 into row 7.
    Drag(6, 3, 7, 6, true);
    // A script's text from the screen is never taken as a block.
    EXPECT_EQ(selection().GetTextAt({6, 78, 0}, 4, true), "XY\r\nab");
}

TEST_F(SelectionTest, CopyTableGivesTabs) {
    // The blanks before alpha and after gamma vanish, and each run between words, four blanks or
    // two, becomes one tab.
    Drag(5, 0, 5, 30, false);
    EXPECT_EQ(selection().GetSelectedText(true).value_or("?"), "alpha\tbeta\tgamma");
}

TEST_F(SelectionTest, WordsUnderThePointer) {
    d_.Put(9, 0, "KEY=value (x)");
    d_.Put(10, 73, "    end");
    d_.Put(13, 70, "last  ");
    d_.Put(14, 76, " ab(");  // an opening delimiter in the last column
    struct Case {
        int row, column;
        std::optional<std::string> word;
    };
    // A delimiter stands for the word that follows it: the equals sign in column 3 gives value,
    // the opening bracket in column 10 gives x. The closing bracket in column 12 and the one in
    // column 79 have nothing after them on their row and give no word. Inside a word an opening
    // bracket does not end it, hence "ab(".
    for (const Case& c :
         {Case{9, 6, "value"}, Case{9, 1, "KEY"}, Case{9, 3, "value"}, Case{9, 9, std::nullopt},
          Case{9, 10, "x"}, Case{9, 11, "x"}, Case{9, 12, std::nullopt}, Case{10, 79, "end"},
          Case{10, 77, "end"}, Case{10, 76, std::nullopt}, Case{13, 79, std::nullopt}, Case{13, 73, "last"},
          Case{14, 79, std::nullopt}, Case{14, 77, "ab("}}) {
        const auto [x, y] = d_.Point(c.row, c.column);
        EXPECT_EQ(selection().GetWordAt(x, y), c.word) << c.row << "," << c.column;
    }
}

TEST_F(SelectionTest, WordsAreTranslatedToPcCharacters) {
    CTextDispCell u;
    u.character = 'M';
    d_.buffer.PutCell({11, 0, 0}, u, false);
    u.character = 0xFC - 128;  // u diaeresis in the upper half of Latin-1
    u.character_set = charset::IsoLatin1;
    d_.buffer.PutCell({11, 1, 0}, u, false);
    const auto [x, y] = d_.Point(11, 0);
    EXPECT_EQ(selection().GetWordAt(x, y), std::string("M\xFC"));
    const auto [x1, y1] = d_.Point(11, 1);
    EXPECT_EQ(selection().GetCharAt(x1, y1), 0xFC);
}

TEST_F(SelectionTest, TextAtIsClampedToTheScreen) {
    d_.Put(0, 70, "0123456789");
    d_.Put(1, 0, "abcdefghij");
    // The length counts cells: ten up to the end of row 0 and ten from row 1. The line break comes
    // on top.
    EXPECT_EQ(selection().GetTextAt({0, 70, 0}, 20, true), "0123456789\r\nabcdefghij");
    EXPECT_EQ(selection().GetTextAt({0, 70, 0}, 0, true), "");
    EXPECT_EQ(selection().GetTextAt({-1, 0, 0}, 5, true), "");
    // Only columns 78 and 79 of the last row remain, and their blanks are kept.
    EXPECT_EQ(selection().GetTextAt({23, 78, 0}, 1000, true).size(), 2u);
}

TEST_F(SelectionTest, HiddenCellsAppearInNoText) {
    d_.Put(12, 0, "pw:");
    d_.Put(12, 3, "secret", cellattr::NonDisplay);
    d_.Put(12, 9, "x", cellattr::Concealed);
    // Six hidden cells and one concealed cell read as seven blanks, so the columns after them keep
    // their places.
    EXPECT_EQ(selection().GetTextAt({12, 0, 0}, 10, false), "pw:       ");
    EXPECT_EQ(selection().GetScreenText(true).find("secret"), std::string::npos);
}

TEST_F(SelectionTest, CopyToFile) {
    keswin::testing::TempDir dir;
    const auto path = dir.Path() / "out.txt";
    EXPECT_FALSE(selection().CopyToFile(path));  // no selection: the file is not touched
    EXPECT_FALSE(std::filesystem::exists(path));
    Drag(6, 0, 6, 3, false);
    EXPECT_TRUE(selection().CopyToFile(path));
    EXPECT_EQ(files::ReadFile(path).value_or(""), "0123");
    // A path whose folder does not exist makes the copy return false.
    EXPECT_FALSE(selection().CopyToFile(dir.Path() / "no" / "such" / "folder.txt"));
}

TEST_F(SelectionTest, HostDataRemovesTheSelectionButLosesNothing) {
    Drag(6, 0, 6, 5, false);
    ASSERT_TRUE(selection().has_selection());
    // Writes into column 0 of the selected range, which drops the whole selection.
    d_.Put(6, 0, "Z");
    EXPECT_FALSE(selection().has_selection());
    EXPECT_EQ(d_.Row(6), "Z123456789ABCDEFGHIJ");
    // The write never touched this cell, so its mark can only have gone with the removal of the
    // selection.
    EXPECT_FALSE(d_.buffer.CellAt(6, 1)->attributes & cellattr::Selected);
}

}  // namespace
}  // namespace keswin
