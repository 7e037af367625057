// The 5250 operator information line: which indicator shows in which pane, the error number and
// the cursor position, and when a change asks for a repaint.

#include "emulator5250/ui/status_line.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "emulator5250/engine/sense_codes.h"

namespace keswin::tn5250 {
namespace {

TEST(StatusLine5250, IndicatorsShowInTheirPanesAndIndicatorTwoInNone) {
    C5250StatusLine line;
    struct Case {
        int indicator;
        int pane;
    };
    for (const Case& c :
         {Case{indicator::kOperatorError, 2}, Case{indicator::kInhibited, 2}, Case{indicator::kSystemWait, 2},
          Case{indicator::kKeyboardLocked, 2}, Case{indicator::kInsert, 5}, Case{indicator::kShift, 4},
          Case{indicator::kSystemAvailable, 0}, Case{indicator::kMessageWaiting, 1}}) {
        SCOPED_TRACE(c.indicator);
        line.SetIndicator(c.indicator, true);
        EXPECT_NE(line.PaneText(c.pane).trimmed(), "");
        line.SetIndicator(c.indicator, false);
        EXPECT_EQ(line.PaneText(c.pane).trimmed(), "");
    }
    EXPECT_EQ(line.PaneText(2), " ");
    const int requests = line.RepaintRequests();
    line.SetIndicator(indicator::kInhibitedQuiet, true);
    EXPECT_EQ(line.RepaintRequests(), requests);
    for (int pane = 0; pane < C5250StatusLine::kPanes; ++pane) EXPECT_EQ(line.PaneText(pane).trimmed(), "");
}

TEST(StatusLine5250, ErrorNumberCursorAndColours) {
    C5250StatusLine line;
    line.SetErrorNumber(0x0019);
    EXPECT_EQ(line.PaneText(3), "0019");
    const int requests = line.RepaintRequests();
    line.SetErrorNumber(0x0019);
    EXPECT_EQ(line.RepaintRequests(), requests);
    line.SetErrorNumber(0);
    EXPECT_EQ(line.PaneText(3), "    ");
    line.SetCursorPosition(4, 10);
    EXPECT_EQ(line.PaneText(6), "5,11");
    const int before = line.RepaintRequests();
    line.SetColors(0x00FFFF, 0);
    line.SetColors(0x00FFFF, 0);
    EXPECT_EQ(line.RepaintRequests(), before + 1);
    line.SizedText(9, 18);
    line.SizedText(9, 18);
    EXPECT_EQ(line.RepaintRequests(), before + 2);
}

}  // namespace
}  // namespace keswin::tn5250
