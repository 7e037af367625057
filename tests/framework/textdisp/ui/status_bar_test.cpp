/*
 * Drives one status bar through its panes and checks which text and visibility follow from a pane
 * number, a state value and an optional text. The checks share that bar, so each one starts from
 * what the earlier ones left.
 */
#include <gtest/gtest.h>

#include "framework/textdisp/ui/text_stat_bar_child.h"
#include "session_window.h"

namespace keswin {
namespace {

using TextStatusBar = CTextStatBarChild;

TEST(StatusBar, Panes) {
    test::App();
    TextStatusBar bar(nullptr);
    ASSERT_TRUE(bar.CreatePanes());
    EXPECT_EQ(bar.PaneText(TextStatusBar::Connection), QStringLiteral("Disconnected"));
    EXPECT_TRUE(bar.UpdatePane(TextStatusBar::Connection, 1));  // no text: unchanged
    EXPECT_EQ(bar.PaneText(TextStatusBar::Connection), QStringLiteral("Disconnected"));
    // The text is only the name; the pane puts it into its own sentence.
    bar.UpdatePane(TextStatusBar::Connection, 2, QStringLiteral("Telnet"));
    EXPECT_EQ(bar.PaneText(TextStatusBar::Connection), QStringLiteral("Connected to Telnet"));
    bar.UpdatePane(TextStatusBar::Printer, 4);
    EXPECT_TRUE(bar.PaneVisible(TextStatusBar::Printer));
    EXPECT_EQ(bar.PaneText(TextStatusBar::Printer), QStringLiteral("Controller"));
    bar.UpdatePane(TextStatusBar::Printer, 7);
    EXPECT_FALSE(bar.PaneVisible(TextStatusBar::Printer));
    bar.UpdatePane(TextStatusBar::Hold, 1);
    EXPECT_TRUE(bar.PaneVisible(TextStatusBar::Hold));
    bar.UpdatePane(TextStatusBar::Cursor, 0, QStringLiteral("1  1"));
    EXPECT_EQ(bar.PaneText(TextStatusBar::Cursor), QStringLiteral("1  1"));
    // With the display option off the pane keeps its dimmed label while the time runs.
    bar.UpdatePane(TextStatusBar::ConnectTime, 2);
    bar.ShowConnectTime(false);
    EXPECT_EQ(bar.PaneText(TextStatusBar::ConnectTime), QStringLiteral("Connect time"));
    bar.ShowConnectTime(true);
    // The running time differs from run to run, so the check is only that the label has gone.
    EXPECT_NE(bar.PaneText(TextStatusBar::ConnectTime), QStringLiteral("Connect time"));
    // Unknown pane numbers give false, whereas the known pane above gave true even when its text
    // stayed the same.
    EXPECT_FALSE(bar.UpdatePane(8, 0));
    EXPECT_FALSE(bar.UpdatePane(-1, 0));
}

}  // namespace
}  // namespace keswin
