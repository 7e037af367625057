// The history ring makes a row's cells when the row is first written. These tests fill the ring
// past its end, resize it, copy screens into it and clear it, and check every row that it keeps.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display_fixture.h"
#include "framework/textdisp/text_disp_selection.h"

namespace keswin {
namespace {

using test::Display;

/// The rows of history and screen as the copy of the whole screen and history gives them, each
/// with its trailing blanks removed.
std::vector<std::string> AllRows(CTextDispBuffer& buffer) {
    const std::string text = buffer.GetSelection().GetScreenText(true);
    std::vector<std::string> rows;
    std::size_t from = 0;
    while (from <= text.size()) {
        const std::size_t to = std::min(text.find("\r\n", from), text.size());
        std::string row = text.substr(from, to - from);
        row.erase(row.find_last_not_of(' ') + 1);
        rows.push_back(row);
        from = to + 2;
    }
    return rows;
}

/// A display with the smallest history, 24 rows, so that the ring wraps soon.
struct SmallHistory : Display {
    SmallHistory() {
        buffer.options().scroll_back_size = 1;
        buffer.ApplyOptions();
    }
    /// Writes a line at the foot of the screen and scrolls it up, as a line-mode host does.
    void Line(const std::string& text) {
        Put(23, 0, text);
        buffer.ScrollRegion(CTextDispRegion{}, 1);
    }
};

std::string Label(int i) {
    return "line " + std::to_string(i);
}

TEST(HistoryRing, LayingOutMakesNoRowsAndWritingMakesOnlyThoseWritten) {
    Display d;  // the default history: over two thousand rows
    const CTextDispPage& p = d.buffer.page();
    ASSERT_GT(p.capacity(), 2000);
    EXPECT_EQ(p.written_slots(), 0);
    EXPECT_EQ(d.Row(10), "");
    d.Put(3, 0, "three");
    EXPECT_EQ(p.written_slots(), 1);
    for (int i = 0; i < 100; ++i) {
        d.Put(23, 0, Label(i));
        d.buffer.ScrollRegion(CTextDispRegion{}, 1);
    }
    EXPECT_EQ(p.history_rows(), 100);
    EXPECT_EQ(p.written_slots(), 101);
    // Reading all of the history, as copying, printing and the scroll bar do, makes nothing.
    const auto rows = AllRows(d.buffer);
    EXPECT_EQ(p.written_slots(), 101);
    ASSERT_EQ(rows.size(), 124u);
    EXPECT_EQ(rows[3], "three");
    EXPECT_EQ(rows[23], Label(0));
    EXPECT_EQ(rows[122], Label(99));
    EXPECT_EQ(rows[123], "");
}

TEST(HistoryRing, WrappingKeepsTheLatestRowsInOrderAndNewRowsStartBlank) {
    SmallHistory d;
    const CTextDispPage& p = d.buffer.page();
    ASSERT_EQ(p.scroll_back.history_rows, 24);
    const int lines = 3 * p.capacity() + 5;
    for (int i = 0; i < lines; ++i) d.Line(Label(i));
    EXPECT_EQ(p.history_rows(), 24);
    auto rows = AllRows(d.buffer);
    ASSERT_EQ(rows.size(), 48u);
    // History and screen hold the last 47 lines, then the blank row that came in last.
    for (int r = 0; r < 47; ++r) EXPECT_EQ(rows[static_cast<std::size_t>(r)], Label(lines - 47 + r)) << r;
    EXPECT_EQ(rows[47], "");
    // Rows that come in now reuse slots that held old lines: they must read blank.
    d.buffer.ScrollRegion(CTextDispRegion{}, 5);
    rows = AllRows(d.buffer);
    for (int r = 0; r < 42; ++r) EXPECT_EQ(rows[static_cast<std::size_t>(r)], Label(lines - 42 + r)) << r;
    for (int r = 42; r < 48; ++r) EXPECT_EQ(rows[static_cast<std::size_t>(r)], "") << r;
    EXPECT_LE(p.written_slots(), p.capacity());
}

TEST(HistoryRing, CopyScreenToHistoryAcrossTheWrapKeepsWholeScreens) {
    SmallHistory d;
    d.buffer.options().copy_clear_screen = true;
    const CTextDispPage& p = d.buffer.page();
    const int screens = p.capacity() / 24 * 2 + 1;
    for (int s = 0; s < screens; ++s) {
        for (int r = 0; r < 24; ++r) d.Put(r, 0, "screen " + std::to_string(s) + " row " + std::to_string(r));
        d.buffer.CopyScreenToScrollBack();
    }
    const auto rows = AllRows(d.buffer);
    ASSERT_EQ(rows.size(), 48u);
    // The history holds the last screen copied; the screen above it is that same screen.
    const std::string last = "screen " + std::to_string(screens - 1) + " row ";
    for (int r = 0; r < 24; ++r) {
        EXPECT_EQ(rows[static_cast<std::size_t>(r)], last + std::to_string(r)) << r;
        EXPECT_EQ(rows[static_cast<std::size_t>(24 + r)], last + std::to_string(r)) << r;
    }
}

TEST(HistoryRing, ResizingTheHistoryKeepsTheScreenAndStartsAnEmptyHistory) {
    SmallHistory d;
    for (int i = 0; i < 100; ++i) d.Line(Label(i));
    d.Put(0, 40, "top");
    const auto before = AllRows(d.buffer);
    d.buffer.options().scroll_back_size = 4;
    d.buffer.ApplyOptions();
    const CTextDispPage& p = d.buffer.page();
    EXPECT_GT(p.scroll_back.history_rows, 24);
    EXPECT_EQ(p.history_rows(), 0);
    EXPECT_EQ(p.written_slots(), 24);  // the screen, copied into the new ring
    const auto after = AllRows(d.buffer);
    ASSERT_EQ(after.size(), 24u);
    for (int r = 0; r < 24; ++r)
        EXPECT_EQ(after[static_cast<std::size_t>(r)], before[static_cast<std::size_t>(24 + r)]) << r;
    // The new ring takes history past its old size, in order.
    for (int i = 100; i < 160; ++i) d.Line(Label(i));
    const auto rows = AllRows(d.buffer);
    ASSERT_EQ(rows.size(), 84u);
    EXPECT_EQ(rows[22], Label(99));
    EXPECT_EQ(rows[23], Label(100));
    EXPECT_EQ(rows[82], Label(159));
}

TEST(HistoryRing, ATallerScreenTakesBlankRowsAndLosesOnlyTheOldestHistory) {
    Display d(23);  // a model that goes up to 43 rows
    d.buffer.options().scroll_back_size = 1;
    d.buffer.ApplyOptions();
    const CTextDispPage& p = d.buffer.page();
    const int history = p.scroll_back.history_rows;
    ASSERT_GT(history, 0);
    const int lines = 2 * p.capacity() + 3;
    for (int i = 0; i < lines; ++i) {
        d.Put(23, 0, Label(i));
        d.buffer.ScrollRegion(CTextDispRegion{}, 1);
    }
    ASSERT_EQ(d.buffer.SetScreenSize(43, 80), 24);
    const auto rows = AllRows(d.buffer);
    ASSERT_EQ(static_cast<int>(rows.size()), p.history_rows() + 43);
    // The first 23 screen rows hold the last 23 lines; the 20 rows added below are blank although
    // their slots held lines before.
    const int first_screen = p.history_rows();
    for (int r = 0; r < 23; ++r)
        EXPECT_EQ(rows[static_cast<std::size_t>(first_screen + r)], Label(lines - 23 + r)) << r;
    for (int r = 23; r < 43; ++r) EXPECT_EQ(rows[static_cast<std::size_t>(first_screen + r)], "") << r;
    for (int r = 0; r < first_screen; ++r)
        EXPECT_EQ(rows[static_cast<std::size_t>(r)], Label(lines - 23 - first_screen + r)) << r;
}

TEST(HistoryRing, ClearingKeepsTheScreenAndNoOldRowComesBack) {
    SmallHistory d;
    for (int i = 0; i < 200; ++i) d.Line(Label(i));
    d.Put(23, 0, "kept");
    d.buffer.ClearHistory();
    const CTextDispPage& p = d.buffer.page();
    EXPECT_EQ(p.history_rows(), 0);
    auto rows = AllRows(d.buffer);
    ASSERT_EQ(rows.size(), 24u);
    EXPECT_EQ(rows[0], Label(177));
    EXPECT_EQ(rows[22], Label(199));
    EXPECT_EQ(rows[23], "kept");
    // Scrolling the cleared ring round once shows only what was written since.
    for (int i = 0; i < p.capacity(); ++i) d.buffer.ScrollRegion(CTextDispRegion{}, 1);
    rows = AllRows(d.buffer);
    for (const auto& row : rows) EXPECT_EQ(row, "");
}

TEST(HistoryRing, ANewTerminalModelReleasesTheRows) {
    SmallHistory d;
    for (int i = 0; i < 60; ++i) d.Line(Label(i));
    ASSERT_GT(d.buffer.page().written_slots(), 24);
    d.buffer.SetTerminalModel(FindTerminalModel(23));
    EXPECT_EQ(d.buffer.page().written_slots(), 0);
    EXPECT_EQ(d.buffer.page().history_rows(), 0);
    EXPECT_EQ(d.Row(0), "");
}

}  // namespace
}  // namespace keswin
