/*
 * Checks that wait cursors nest on the GUI thread and restore the normal cursor at the end, while
 * one made on another thread shows nothing.
 */
#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <thread>

#include "platform/wait_cursor.h"
#include "ui_test_app.h"

namespace keswin::testing {
namespace {

bool QtShowsWaitCursor() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

TEST(WaitCursor, ShowsOnTheGuiThreadWhileItLivesAndNests) {
    EXPECT_FALSE(QtShowsWaitCursor());
    {
        const CWaitCursor outer;
        EXPECT_TRUE(QtShowsWaitCursor());
        {
            const CWaitCursor inner;
            EXPECT_EQ(CWaitCursor::Showing(), 2);
        }
        // The inner one is gone, but the outer one still holds the cursor.
        EXPECT_TRUE(QtShowsWaitCursor());
    }
    EXPECT_FALSE(QtShowsWaitCursor());
    // Away from the window system's thread nothing shows, and nothing is taken back.
    int shown_elsewhere = -1;
    // The variable starts at -1, so a 0 afterwards proves that the thread has set it.
    std::thread([&] {
        const CWaitCursor elsewhere;
        shown_elsewhere = CWaitCursor::Showing();
    }).join();
    EXPECT_EQ(shown_elsewhere, 0);
    EXPECT_FALSE(QtShowsWaitCursor());
}

}  // namespace
}  // namespace keswin::testing
