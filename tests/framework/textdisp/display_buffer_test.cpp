/*
 * Checks a display buffer with no window behind it: a test builds its own Display, writes cells,
 * scrolls or changes options, then reads back text, colours, timers and history counts. Put, Row
 * and CellAt count rows from the top of the screen, while the selection, CellAtAbsolute and the
 * last argument of GetCellColors count from the oldest history row; page().top converts between
 * the two. Both counts agree while the history is empty, so several tests pass plain row numbers.
 * A new scroll-back size goes into options() first and reaches the page through ApplyOptions.
 */
#include <gtest/gtest.h>

#include "display_fixture.h"
#include "framework/textdisp/text_disp_selection.h"

namespace keswin {
namespace {

using test::Display;

TEST(DisplayBuffer, Model4ShowsFortyThreeDistinctRowsWithoutHistory) {
    Display d(23, /*history=*/false);
    // Success returns the row count that was in force before the call, here 24; a refusal returns
    // 0.
    EXPECT_EQ(d.buffer.SetScreenSize(43, 80), 24);
    // All 43 rows are written before any is read: if two screen rows shared storage, the later
    // text would show in both.
    for (int r = 0; r < 43; ++r) d.Put(r, 0, "row " + std::to_string(r));
    for (int r = 0; r < 43; ++r) EXPECT_EQ(d.Row(r), "row " + std::to_string(r));
    // A default region stands for the whole screen. With history off, the row scrolled out is
    // dropped, so the history count stays 0.
    d.buffer.ScrollRegion(CTextDispRegion{}, 1);
    EXPECT_EQ(d.Row(0), "row 1");
    EXPECT_EQ(d.Row(41), "row 42");
    EXPECT_EQ(d.Row(42), "");
    EXPECT_EQ(d.buffer.page().history_rows(), 0);
}

TEST(DisplayBuffer, ScreenSizeBeyondTheModelIsRefused) {
    Display d(21);
    EXPECT_EQ(d.buffer.SetScreenSize(25, 80), 0);
    EXPECT_EQ(d.buffer.SetScreenSize(24, 81), 0);
    // A refused size must leave the old one in place, not a half-applied mixture.
    EXPECT_EQ(d.buffer.visible_rows(), 24);
}

TEST(DisplayBuffer, PutCellRefusals) {
    Display d;
    CTextDispCell cell;
    cell.character = 'X';
    EXPECT_FALSE(d.buffer.PutCell({24, 0, 0}, cell, false));  // below the screen
    EXPECT_FALSE(d.buffer.PutCell({-1, 0, 0}, cell, false));
    EXPECT_FALSE(d.buffer.PutCell({0, 80, 0}, cell, false));
    // True means that the cell changed, so writing the same cell again returns false although the
    // position is valid.
    EXPECT_TRUE(d.buffer.PutCell({0, 0, 0}, cell, false));
    EXPECT_FALSE(d.buffer.PutCell({0, 0, 0}, cell, false));  // unchanged
    CTextDispCell guarded = cell;
    guarded.attributes = cellattr::Protected;
    ASSERT_TRUE(d.buffer.PutCell({0, 1, 0}, guarded, false));
    cell.character = 'Y';
    // The last argument makes the write respect protection: the same call with false stored the
    // protected X just above.
    EXPECT_FALSE(d.buffer.PutCell({0, 1, 0}, cell, true));
    EXPECT_EQ(d.buffer.CellAt(0, 1)->character, 'X');
    // Shows that the refused write to row 24 was not moved up to the last row.
    EXPECT_EQ(d.Row(23), "");
}

TEST(DisplayBuffer, FillRegionProtectionAndCharacterOnly) {
    Display d;
    d.Put(0, 0, "AB", 0);
    d.Put(0, 2, "CD", cellattr::Protected);
    CTextDispCell dot;
    dot.character = '.';
    // The end column is exclusive: columns 0 to 3 are covered. Protection is respected here, so C
    // and D survive.
    d.buffer.FillRegion({0, 0, 0}, {0, 4, 0}, true, nullptr, &dot, false);
    EXPECT_EQ(d.Row(0), "..CD");
    // Now protection is ignored, and the Protected bit disappears along with the old characters.
    d.buffer.FillRegion({0, 0, 0}, {0, 4, 0}, false, nullptr, &dot, true);
    EXPECT_EQ(d.Row(0), "....");
    EXPECT_FALSE(d.buffer.CellAt(0, 2)->attributes & cellattr::Protected);
}

TEST(DisplayBuffer, HistoryRowsFormula) {
    // The results are whole screens: 2184 is 91 x 24 and 1320 is 55 x 24. Both come to about
    // 174,000 cells, so wider rows mean fewer of them. At size 1 that share is some 2,700 cells,
    // about 20 rows of 132 columns, less than one screen of 27, hence 0.
    EXPECT_EQ(CTextDispBuffer::HistoryRows(64, 80, 24), 2184);
    EXPECT_EQ(CTextDispBuffer::HistoryRows(64, 132, 24), 1320);
    EXPECT_EQ(CTextDispBuffer::HistoryRows(1, 132, 27), 0);
}

TEST(DisplayBuffer, NegativeOrAbsurdScrollBackSizeMeansTheLimit) {
    for (const int size : {-1, 100000}) {
        Display d;
        d.buffer.options().scroll_back_size = size;
        d.buffer.ApplyOptions();
        // Both sizes must give the history of size 1024, the upper limit.
        EXPECT_EQ(d.buffer.page().scroll_back.history_rows, CTextDispBuffer::HistoryRows(1024, 80, 24))
            << size;
    }
}

TEST(DisplayBuffer, ScrollingBackHoldsTheSessionAndReturningReleasesIt) {
    Display d;
    for (int i = 0; i < 30; ++i) {
        d.Put(23, 0, "line " + std::to_string(i));
        d.buffer.ScrollRegion(CTextDispRegion{}, 1);
    }
    EXPECT_EQ(d.buffer.page().history_rows(), 30);
    // The result is the absolute row now at the top of the view: the screen starts at 30, and one
    // line back is 29.
    EXPECT_EQ(d.buffer.OnVScroll(0, 0), 29);
    EXPECT_TRUE(d.site.held);
    d.buffer.OnVScroll(7, 0);
    EXPECT_FALSE(d.site.held);
    // History rows paint in the History pair.
    const auto colours = d.buffer.GetCellColors(0, 0, 7, d.buffer.page().top - 1);
    // top - 1 is the newest history row. The cell's own colour pair, 0, is not used there.
    EXPECT_EQ(colours.background, Rgb(128, 128, 128));
}

TEST(DisplayBuffer, ClearHistoryReleasesTheHold) {
    Display d;
    for (int i = 0; i < 5; ++i) d.buffer.ScrollRegion(CTextDispRegion{}, 1);
    d.Put(0, 0, "keep");
    auto& selection = d.buffer.GetSelection();
    selection.SetSelection({d.buffer.page().top, 0, 0}, {d.buffer.page().top, 3, 0});
    // The hold is set by hand, so only a call from ClearHistory to the site can clear it.
    d.site.held = true;
    d.buffer.ClearHistory();
    EXPECT_FALSE(d.site.held);
    // The selection goes even though it lay on screen text that is kept.
    EXPECT_FALSE(selection.has_selection());
    EXPECT_EQ(d.buffer.page().history_rows(), 0);
    EXPECT_EQ(d.Row(0), "keep");
}

TEST(DisplayBuffer, CopyScreenToScrollBack) {
    Display d;
    d.buffer.ClearScreen();  // a blank screen adds nothing
    EXPECT_EQ(d.buffer.page().history_rows(), 0);
    d.Put(0, 0, "first screen");
    auto& selection = d.buffer.GetSelection();
    // With no history yet, absolute row 0 is also the first screen row. After the copy that number
    // belongs to the history, so the selection has to move by 24.
    selection.SetSelection({0, 0, 0}, {0, 4, 0});
    d.buffer.CopyScreenToScrollBack();
    EXPECT_EQ(d.buffer.page().history_rows(), 24);
    EXPECT_EQ(d.Row(0), "first screen");
    // The history copy is not selected; the selection moved with the screen.
    EXPECT_FALSE(d.buffer.CellAtAbsolute(0, 0)->attributes & cellattr::Selected);
    EXPECT_EQ(selection.start().row, d.buffer.page().top);
    d.buffer.CopyScreenToScrollBack();  // the same screen again is not copied twice
    EXPECT_EQ(d.buffer.page().history_rows(), 24);
}

TEST(DisplayBuffer, BlinkTimerAndPhase) {
    Display d;
    d.Put(2, 5, "ab", cellattr::Blink);
    EXPECT_EQ(d.surface.timers.at(viewtimer::Blink), 1000);
    EXPECT_EQ(d.buffer.blinking_cells(), 2);
    // Forgets the areas invalidated by Put, so that the rectangle below comes from the timer tick
    // alone.
    d.surface.invalid = {};
    EXPECT_TRUE(d.buffer.OnTimer(viewtimer::Blink));
    EXPECT_EQ(d.buffer.blink_phase(), 1);
    const auto [x, y] = d.buffer.CellToPoint(2, 5);
    // Only the blinking cells are repainted: two cells of 10 x 20 pixels make one area of 20 x 20.
    EXPECT_EQ(d.surface.invalid,
              (PixelRect{x, y, x + 2 * d.buffer.cell_width(), y + d.buffer.cell_height()}));
    EXPECT_TRUE(d.buffer.GetCellColors(cellattr::Blink, 0, 7, 2).hidden);
    // Switching blinking off in the off phase shows the text again.
    d.buffer.colors().enable_blink = false;
    // Without the return to phase 0 the text would stay hidden, as no later tick would bring it
    // back.
    d.buffer.ApplyOptions();
    EXPECT_EQ(d.buffer.blink_phase(), 0);
    EXPECT_FALSE(d.buffer.GetCellColors(cellattr::Blink, 0, 7, 2).hidden);
    // Overwriting the last blinking cells with plain ones takes them off the list and stops the
    // timer.
    d.Put(2, 5, "ab", 0);
    EXPECT_EQ(d.buffer.blinking_cells(), 0);
    EXPECT_FALSE(d.surface.timers.count(viewtimer::Blink));
}

TEST(DisplayBuffer, EngineGlueStoresCellsAndRegistersBlinkingItself) {
    Display d;
    CTextDispCell cell;
    cell.character = 'Z';
    cell.attributes = cellattr::Blink;
    EXPECT_TRUE(d.buffer.StoreCell({1, 1, 0}, cell));
    // Unlike PutCell, StoreCell leaves the blink list alone; its caller has to add and remove the
    // position.
    EXPECT_EQ(d.buffer.blinking_cells(), 0);
    d.buffer.AddBlinkingCell({1, 1, 0});
    EXPECT_TRUE(d.buffer.blink_timer_running());
    d.buffer.RemoveBlinkingCell({1, 1, 0});
    EXPECT_FALSE(d.buffer.blink_timer_running());
    EXPECT_FALSE(d.buffer.StoreCell({30, 1, 0}, cell));
}

TEST(DisplayBuffer, CellColours) {
    Display d;
    const auto& colours = d.buffer.colors();
    // A colour pair outside the block paints with pair 0.
    auto outside = d.buffer.GetCellColors(0, 0xFF, 7, 0);
    EXPECT_EQ(outside.foreground, colours.pair(0).foreground);
    auto green = d.buffer.GetCellColors(0, 6, 7, 0);
    EXPECT_EQ(green.foreground, Rgb(0, 255, 0));
    auto inverse = d.buffer.GetCellColors(cellattr::Inverse, 6, 7, 0);
    EXPECT_EQ(inverse.background, Rgb(0, 255, 0));
    // The option is read when colours are asked for, without ApplyOptions. It cancels the cell's
    // Inverse, so green is the foreground again.
    d.buffer.options().reverse_video = true;
    auto both = d.buffer.GetCellColors(cellattr::Inverse, 6, 7, 0);
    EXPECT_EQ(both.foreground, Rgb(0, 255, 0));
    d.buffer.options().reverse_video = false;
    auto link = d.buffer.GetCellColors(cellattr::InternetLink, 6, 7, 0);
    EXPECT_TRUE(link.underline);
    EXPECT_EQ(link.foreground, Rgb(0, 255, 255));
    auto selected = d.buffer.GetCellColors(cellattr::Selected, 6, 7, -1);
    EXPECT_EQ(selected.background, Rgb(0, 128, 128));
    // With ExplicitForeground the colour comes from the third argument: 0x01 gives red and the
    // green of pair 6 is ignored.
    auto palette = d.buffer.GetCellColors(cellattr::ExplicitForeground | cellattr::Intensified, 6, 0x01, 0);
    EXPECT_EQ(palette.foreground, Rgb(255, 0, 0));
}

TEST(DisplayBuffer, FixedRowsStayWhenTheScreenScrolls) {
    Display d;
    d.buffer.SetFixedRow(23, true);
    d.Put(22, 0, "moving");
    d.Put(23, 0, "status");
    // The region includes row 23, yet the fixed row is passed over and only the rows around it
    // move.
    d.buffer.ScrollRegion(CTextDispRegion{}, 1);
    EXPECT_EQ(d.Row(23), "status");
    EXPECT_EQ(d.Row(21), "moving");
}

TEST(DisplayBuffer, ResizingRefitsTheCells) {
    Display d;
    EXPECT_EQ(d.buffer.cell_width(), 10);
    EXPECT_EQ(d.buffer.cell_height(), 20);
    d.surface.client = {0, 0, 1600, 960};
    // The new client size counts only from this call: 1600 / 80 gives 20 and 960 / 24 gives 40.
    d.buffer.RecalcLayout(false);
    EXPECT_EQ(d.buffer.cell_width(), 20);
    EXPECT_EQ(d.buffer.cell_height(), 40);
    EXPECT_EQ(d.buffer.text_rect(), (PixelRect{0, 0, 1600, 960}));
}

TEST(DisplayBuffer, CellRatioStaysInRange) {
    struct Case {
        int width, height, rows, columns;
    };
    for (const Case c : {Case{300, 600, 27, 132}, Case{300, 600, 24, 80}, Case{2000, 100, 24, 80}}) {
        int w = 0, h = 0;
        CalcDisplayCellSize(c.width, c.height, c.rows, c.columns, 5, 6, &w, &h);
        // Height as a percentage of width. In the 300 x 600 case with 80 columns, a width of 5
        // allows a height of at most 12, although 600 / 24 would give 25.
        const int ratio = h * 100 / w;
        EXPECT_LE(ratio, c.columns < 91 ? 240 : 350) << c.width << "x" << c.height;
        EXPECT_GE(w, 5);
        // The minimum wins over fitting the window: 100 pixels for 24 rows would leave only 4 per
        // row.
        EXPECT_GE(h, 6);
    }
}

TEST(DisplayBuffer, HotLinkMarks) {
    Display d;
    d.Put(3, 0, "see http://x.org now");
    // Both column bounds are inclusive: 4 to 15 are the twelve characters of the address.
    EXPECT_GT(d.buffer.MarkHotLinks(1, 3, 4, 15), 0);
    int row = -1, column = -1;
    const auto [x, y] = d.Point(3, 6);
    EXPECT_EQ(d.buffer.HotLinkAt(x, y, &row, &column), 1);
    EXPECT_EQ(row, 3);
    EXPECT_EQ(column, 6);
    const auto [x2, y2] = d.Point(3, 1);
    EXPECT_EQ(d.buffer.HotLinkAt(x2, y2, &row, &column), 0);
    // A call with all zeros removes the marks, and the point that hit before no longer does.
    EXPECT_GT(d.buffer.MarkHotLinks(0, 0, 0, 0), 0);
    EXPECT_EQ(d.buffer.HotLinkAt(x, y, &row, &column), 0);
}

}  // namespace
}  // namespace keswin

namespace keswin {
namespace {

TEST(DisplayBuffer, EngineRowsWithBlinkAndHistoryCapture) {
    test::Display d;
    std::vector<CTextDispCell> row(80);
    row[3].character = 'A';
    row[4].character = 'B';
    row[4].attributes = cellattr::Blink;
    // The result counts changed cells: A and B differ from the blank row, the other 78 do not. The
    // last argument, when true, writes and counts every cell regardless.
    EXPECT_EQ(d.buffer.WriteCells(5, 0, row), 2);
    EXPECT_EQ(d.buffer.WriteCells(5, 0, row), 0);  // nothing changed
    EXPECT_EQ(d.buffer.WriteCells(5, 0, row, true), 80);
    // The forced rewrite of the same blinking cell must not enter it in the blink list twice.
    EXPECT_EQ(d.buffer.blinking_cells(), 1);
    row[4].attributes = 0;
    d.buffer.WriteCells(5, 0, row);
    d.buffer.EndCellUpdate();
    EXPECT_EQ(d.buffer.blinking_cells(), 0);
    EXPECT_EQ(d.buffer.WriteCells(24, 0, row), 0);
    // Only 10 of the 80 cells given fit between column 70 and the edge.
    EXPECT_EQ(d.buffer.WriteCells(5, 70, row, true), 10);  // cut at the row's end

    d.buffer.CaptureScreenToHistory(true);
    EXPECT_EQ(d.buffer.page().history_rows(), 24);
    d.buffer.CaptureScreenToHistory(true);  // the same screen again
    EXPECT_EQ(d.buffer.page().history_rows(), 24);
    // True skips a screen that equals the last one captured; false captures it anyway, so 24 rows
    // become 48.
    d.buffer.CaptureScreenToHistory(false);
    EXPECT_EQ(d.buffer.page().history_rows(), 48);
    EXPECT_EQ(d.Row(5).substr(3, 2), "AB");
}

}  // namespace
}  // namespace keswin
