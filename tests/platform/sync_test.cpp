/*
 * Checks with waits of 0 ms which object a wait takes and how the two kinds of event reset, and
 * with threads how a stop token ends a blocked wait or a sleep.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/sync.h"

namespace keswin {
namespace {

using namespace std::chrono_literals;

TEST(Sync, WaitAnyTakesTheFirstSignalledObject) {
    Semaphore a(0, 4), b(0, 4);
    Waitable* const both[] = {&a, &b};
    EXPECT_EQ(WaitAny(both, 0ms), kWaitTimeout);
    ASSERT_TRUE(b.Release());
    EXPECT_EQ(WaitAny(both, 0ms), 1);
    EXPECT_EQ(b.Count(), 0);  // taken
    ASSERT_TRUE(a.Release(2));
    ASSERT_TRUE(b.Release());
    // Both are signalled, and the lower index wins.
    EXPECT_EQ(WaitAny(both), 0);
    // One of the two is left, and 1 + 4 exceeds the maximum of 4.
    EXPECT_FALSE(a.Release(4));  // past the maximum
}

TEST(Sync, EventsResetByKind) {
    Event manual(Event::Reset::Manual), automatic(Event::Reset::Auto);
    manual.Set();
    automatic.Set();
    EXPECT_TRUE(WaitOne(manual, 0ms));
    EXPECT_TRUE(WaitOne(manual, 0ms));
    EXPECT_TRUE(WaitOne(automatic, 0ms));
    EXPECT_FALSE(WaitOne(automatic, 0ms));
}

TEST(Sync, AWaitOnAnotherThreadWakesAndCanBeCancelled) {
    Semaphore items(0, 128);
    std::jthread consumer([&](std::stop_token stop) {
        int got = 0;
        while (WaitOne(items, std::nullopt, stop)) ++got;
        EXPECT_EQ(got, 100);
    });
    for (int i = 0; i < 100; ++i) {
        while (!items.Release()) std::this_thread::yield();
    }
    while (items.Count() > 0) std::this_thread::yield();
    // The count is zero by now, so the stop cannot cut off any of the 100 items.
    consumer.request_stop();  // ends the blocked wait; join follows
}

TEST(Sync, SleepEndsEarlyWhenStopped) {
    std::stop_source source;
    std::jthread stopper([&] { source.request_stop(); });
    EXPECT_FALSE(SleepFor(std::chrono::hours(1), source.get_token()));
}

}  // namespace
}  // namespace keswin
