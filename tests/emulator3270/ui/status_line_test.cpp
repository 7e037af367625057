// The 3270 status line's text follows the size of the screen's cells.
#include <gtest/gtest.h>

#include <QWidget>

#include "emulator3270/ui/status_line.h"

namespace keswin::tn3270 {
namespace {

TEST(StatusLine, FollowsTheCellsButNotASwingBackInAFrameThatStayed) {
    QWidget frame;
    frame.resize(800, 600);
    auto* line = new C3270StatusLine(&frame);
    EXPECT_TRUE(line->SizeTextToCells(10, 20));
    EXPECT_EQ(line->font().pixelSize(), 20);
    EXPECT_FALSE(line->SizeTextToCells(10, 20));
    // Smaller cells: the line follows. Going back at once, with the frame as it was, is the swing
    // between the line's height and the room it leaves the cells: the line keeps its size.
    EXPECT_TRUE(line->SizeTextToCells(10, 19));
    EXPECT_FALSE(line->SizeTextToCells(10, 20));
    EXPECT_EQ(line->font().pixelSize(), 19);
    EXPECT_TRUE(line->SizeTextToCells(10, 18));
    // A frame of another size is followed whatever the cells were before.
    frame.resize(900, 700);
    EXPECT_TRUE(line->SizeTextToCells(10, 19));
    EXPECT_EQ(line->font().pixelSize(), 19);
}

}  // namespace
}  // namespace keswin::tn3270
