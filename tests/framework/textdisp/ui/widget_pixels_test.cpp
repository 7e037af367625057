/*
 * Paints a live SessionWindow into an image and counts pixels of exact colours inside single cells
 * to check text colours, blinking, selection, borders, links and line drawing. Grab takes the
 * picture, CellRect finds the cell in it and CountColour does the counting; they fit together only
 * while one image pixel is one widget pixel. Other tests resize the window, or copy a selection
 * and read the clipboard.
 */
#include <gtest/gtest.h>
#include <QClipboard>
#include <QImage>

#include "framework/textdisp/text_disp_selection.h"
#include "session_window.h"

namespace keswin {
namespace {

using test::SessionWindow;

/// How many pixels of a cell have exactly this colour.
int CountColour(const QImage& image, const QRect& cell, QColor colour) {
    int n = 0;
    // The bounds are inclusive, because bottom() and right() of a QRect are its last pixels.
    // Smoothed glyph edges have mixed colours and do not count, which is why the tests ask for
    // only a few pixels.
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            if (image.pixelColor(x, y) == colour) ++n;
    return n;
}

// Adds page().top as SessionWindow::Centre does, so a click and a pixel check given the same row
// and column meet in the same cell.
QRect CellRect(const SessionWindow& s, int row, int column) {
    const auto* b = s.host->display();
    const auto [x, y] = b->CellToPoint(b->page().top + row, column);
    return QRect(x, y, b->cell_width(), b->cell_height());
}

QImage Grab(SessionWindow& s) {
    // Paints at once, so a change made just before is in the picture.
    s.widget.repaint();
    return s.widget.grab().toImage();
}

TEST(WidgetPixels, ColoursBlinkAndSelection) {
    SessionWindow s;
    s.Put(0, 0, "X", 2);                   // red
    s.Put(1, 0, "B", 6, cellattr::Blink);  // green, blinking
    s.Put(2, 0, "SEL", 6);
    QImage image = Grab(s);
    const double dpr = image.devicePixelRatio();
    // With any other ratio the widget coordinates from CellRect would point to the wrong image
    // pixels.
    ASSERT_EQ(dpr, 1.0);
    EXPECT_GT(CountColour(image, CellRect(s, 0, 0), QColor(255, 0, 0)), 3);
    EXPECT_GT(CountColour(image, CellRect(s, 1, 0), QColor(0, 255, 0)), 3);
    // The off phase shows blinking text in its background colour.
    s.host->display()->OnTimer(viewtimer::Blink);
    image = Grab(s);
    EXPECT_EQ(CountColour(image, CellRect(s, 1, 0), QColor(0, 255, 0)), 0);
    // Each call to OnTimer flips the phase without waiting for a real timer, so the second call
    // brings the text back.
    s.host->display()->OnTimer(viewtimer::Blink);
    image = Grab(s);
    EXPECT_GT(CountColour(image, CellRect(s, 1, 0), QColor(0, 255, 0)), 3);
    // Selected cells paint in the Text Selection colours.
    auto& selection = s.host->display()->GetSelection();
    selection.SetSelection({2, 0, 0}, {2, 2, 0});
    image = Grab(s);
    const QRect cell = CellRect(s, 2, 1);
    // More than half of the cell, since the background covers more of it than the letter does.
    // Column 1 is the middle of the three selected cells.
    EXPECT_GT(CountColour(image, cell, QColor(0, 128, 128)), cell.width() * cell.height() / 2);
}

TEST(WidgetPixels, TheBorderOptionFramesTheTextInTheWindowsFaceColour) {
    SessionWindow s;
    // 80 columns of 10 and 24 rows of 20 need 800 x 480, which leaves 40 pixels of width and 20 of
    // height.
    s.widget.resize(840, 500);  // 10 x 20 cells leave a margin all round
    QApplication::processEvents();
    const PixelRect& text = s.host->display()->text_rect();
    ASSERT_GT(text.left, 8);
    ASSERT_GT(text.top, 8);
    const QColor face = s.widget.palette().color(QPalette::Button);
    const QColor screen(0, 0, 0);  // pair 0's background
    // If both colours were the same, the comparisons below could not tell a frame from none.
    ASSERT_NE(face, screen);
    struct Case {
        int border_shading;
        QColor corner, band;
    };
    // With the option on, only the outer edge takes the face colour and the band next to the text
    // keeps the screen background; with it off, both show the background.
    for (const Case c : {Case{1, face, screen}, Case{0, screen, screen}}) {
        s.host->display()->options().border_shading = c.border_shading;
        const QImage image = Grab(s);
        EXPECT_EQ(image.pixelColor(2, 2), c.corner) << c.border_shading;
        EXPECT_EQ(image.pixelColor(text.left - 4, text.top + 40), c.band) << c.border_shading;
        EXPECT_EQ(image.pixelColor(text.left + 4, text.bottom + 3), c.band) << c.border_shading;
    }
}

TEST(WidgetPixels, ResizingRefitsTheCells) {
    SessionWindow s;
    const int before = s.host->display()->cell_width();
    s.widget.resize(1600, 960);
    QApplication::processEvents();
    // 1600 pixels over 80 columns give cells of 20, twice the 10 of the 800-pixel window; the row
    // count stays the same.
    EXPECT_EQ(s.host->display()->cell_width(), 2 * before);
    EXPECT_EQ(s.host->display()->visible_rows(), 24);
}

TEST(WidgetPixels, ModelFourShowsFortyThreeRowsWithHistoryOff) {
    SessionWindow s;
    s.host->display()->options().scroll_back_enabled = false;
    s.engine->model = 23;
    s.host->ApplySettings();
    ASSERT_EQ(s.host->display()->SetScreenSize(43, 80), 24);
    for (int r = 0; r < 43; ++r) s.Put(r, 0, "R" + std::to_string(r), 2);
    const QImage image = Grab(s);
    for (int r = 0; r < 43; ++r) {
        // Column 1 holds the first digit of the row number: row 10 reads "R10", so '1' is
        // expected.
        ASSERT_EQ(s.host->display()->CellAt(r, 1)->character, std::to_string(r)[0]) << r;
        EXPECT_GT(CountColour(image, CellRect(s, r, 0), QColor(255, 0, 0)), 0) << r;
    }
}

TEST(WidgetPixels, CtrlDragCopiesTheSameRectangleInAllFourDirections) {
    SessionWindow s;
    s.Put(3, 0, "0123456789");
    s.Put(4, 0, "abcdefghij");
    s.Put(5, 0, "ABCDEFGHIJ");
    // The same two corners, rows 3 and 5 and columns 2 and 5, in each order of start and end.
    const std::array<std::array<int, 4>, 4> drags = {
        {{3, 2, 5, 5}, {5, 5, 3, 2}, {3, 5, 5, 2}, {5, 2, 3, 5}}};
    for (const auto& [r1, c1, r2, c2] : drags) {
        // A press inside a selection would drag its text away; start each from a fresh click.
        QTest::mouseClick(&s.widget, Qt::LeftButton, Qt::NoModifier, s.Centre(10, 40));
        QTest::mousePress(&s.widget, Qt::LeftButton, Qt::ControlModifier, s.Centre(r1, c1));
        EXPECT_TRUE(s.document.held);  // selecting holds the host data
        QMouseEvent move(QEvent::MouseMove, s.Centre(r2, c2), s.widget.mapToGlobal(s.Centre(r2, c2)),
                         Qt::NoButton, Qt::LeftButton, Qt::ControlModifier);
        QApplication::sendEvent(&s.widget, &move);
        QTest::mouseRelease(&s.widget, Qt::LeftButton, Qt::ControlModifier, s.Centre(r2, c2));
        ASSERT_TRUE(s.widget.CopySelection(false));
        // A rectangle, not running text: columns 2 to 5 of each row, joined by CR LF with none
        // after the last row.
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("2345\r\ncdef\r\nCDEF"))
            << r1 << c1 << r2 << c2;
        // The first copy left the selection in place, so it can be copied again as a table.
        ASSERT_TRUE(s.widget.CopySelection(true));
    }
    // Releasing the selection (a key) releases the host data.
    QTest::keyClick(&s.widget, Qt::Key_F1);
    EXPECT_FALSE(s.document.held);
}

TEST(WidgetPixels, ACopyTableGivesTabs) {
    SessionWindow s;
    s.Put(7, 0, "  one   two  three");
    auto& selection = s.host->display()->GetSelection();
    selection.SetSelection({7, 0, 0}, {7, 79, 0});
    ASSERT_TRUE(s.widget.CopySelection(true));
    // Each run of blanks between words becomes one tab, whatever its length; the blanks before the
    // first word and after the last give none.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("one\ttwo\tthree"));
}

TEST(WidgetPixels, ClickOnALinkHandsExactlyThatUrlToTheDesktop) {
    SessionWindow s;
    std::vector<QUrl> opened;
    s.widget.SetLinkOpener([&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    s.Put(0, 0, "see http://example.org/a?b=1 or --x://y and ann@x.org");
    s.widget.ScanHotLinksNow();
    ASSERT_EQ(s.widget.hot_links().size(), 3u);
    QTest::mouseClick(&s.widget, Qt::LeftButton, Qt::NoModifier, s.Centre(0, 10));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].toString(), QStringLiteral("http://example.org/a?b=1"));
    QTest::mouseClick(&s.widget, Qt::LeftButton, Qt::NoModifier, s.Centre(0, 34));  // --x://y
    // The text was found as a link, yet the click on it hands nothing to the opener.
    EXPECT_EQ(opened.size(), 1u);
    QTest::mouseClick(&s.widget, Qt::LeftButton, Qt::NoModifier, s.Centre(0, 48));
    ASSERT_EQ(opened.size(), 2u);
    // The screen shows the bare address; the mailto: scheme is added on the way to the opener.
    EXPECT_EQ(opened[1].toString(), QStringLiteral("mailto:ann@x.org"));
    // The link cells paint underlined in the link colours.
    const QImage image = Grab(s);
    EXPECT_GT(CountColour(image, CellRect(s, 0, 10), QColor(0, 255, 255)), 3);
}

TEST(WidgetPixels, ScanLinesOfTheLineDrawingSetAreLinesAcrossTheCell) {
    SessionWindow s;
    // Scan lines 1, 3, 7 and 9 of the line-drawing set, drawn green.
    for (int c = 0; c < 4; ++c) {
        CTextDispCell cell;
        // Gives 0x6F, 0x70, 0x72 and 0x73, leaving out 0x71.
        cell.character = static_cast<std::uint8_t>(c < 2 ? 0x6F + c : 0x70 + c);
        cell.character_set = 2;
        cell.colour_pair = 6;
        s.host->display()->PutCell({0, c, 0}, cell, false);
    }
    s.host->display()->InvalidateCells(s.host->display()->page().top, 0, 3, false);
    const QImage image = Grab(s);
    const QColor green(0, 255, 0);
    int previous_y = -1;
    for (int c = 0; c < 4; ++c) {
        const QRect cell = CellRect(s, 0, c);
        // One horizontal stroke over the whole width, lower for each later scan line.
        int stroke_y = -1, rows_with_ink = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            const int ink = CountColour(image, QRect(cell.left(), y, cell.width(), 1), green);
            if (ink) ++rows_with_ink;
            // The stroke is the first pixel row that is green over the full cell width; -1 is left
            // if there is none.
            if (ink == cell.width() && stroke_y < 0) stroke_y = y;
        }
        EXPECT_GE(stroke_y, 0) << "column " << c;
        EXPECT_GT(stroke_y, previous_y) << "column " << c;
        // Limits the thickness: in a cell 20 pixels high, 20 / 8 is 2, so at most two rows may
        // have ink.
        EXPECT_LE(rows_with_ink, std::max(2, cell.height() / 8)) << "column " << c;
        previous_y = stroke_y;
    }
}

}  // namespace
}  // namespace keswin
