/*
 * Exercises posting, sending, timers and nested waits of the message loop. The test's own thread
 * owns both the loop and the target, while helper threads post or send by target id, and messages
 * reach HandleMessage only when that thread runs the loop or sends directly. Timer and stop tests
 * replace the global clock and must take it out again before their local clock goes away.
 */
#include <gtest/gtest.h>

#include <stop_token>
#include <thread>
#include <vector>

#include "platform/clock.h"
#include "platform/message_loop.h"
#include "platform/sync.h"

namespace keswin {
namespace {

using namespace std::chrono_literals;

struct Recorder final : MessageTarget {
    std::vector<std::pair<MessageId, std::uintptr_t>> seen;
    // The result shows which message was answered: a string payload gives its length, anything
    // else gives 7.
    std::intptr_t HandleMessage(Message& m) override {
        seen.emplace_back(m.id, m.wparam);
        if (auto* text = m.Get<std::string>()) return static_cast<std::intptr_t>(text->size());
        return 7;
    }
};

// Every constructor counts up and the destructor down, so alive also covers copies and moved-from
// objects that still exist.
struct Counted {
    static inline int alive = 0;
    Counted() { ++alive; }
    Counted(const Counted&) { ++alive; }
    Counted(Counted&&) noexcept { ++alive; }
    ~Counted() { --alive; }
};

TEST(MessageLoop, RegisteredNamesGiveStableNumbers) {
    const MessageId a = RegisterMessage("WM_COMMRECEIVE");
    EXPECT_EQ(RegisterMessage("WM_COMMRECEIVE"), a);
    EXPECT_NE(RegisterMessage("WM_NOTIFY_CONNECTED"), a);
    EXPECT_GE(a, 0xC000u);
}

TEST(MessageLoop, PostedMessagesArriveInOrderFromAnyThread) {
    MessageLoop loop;
    Recorder target;
    std::jthread producer([id = target.Id()] {
        for (std::uintptr_t i = 0; i < 50; ++i) PostMessage(id, Message{WM_USER, i, 0, nullptr});
    });
    // Joining first puts all 50 messages in the queue before the loop runs, so the order seen does
    // not depend on timing.
    producer.join();
    loop.RunUntil([&] { return target.seen.size() == 50; });
    for (std::uintptr_t i = 0; i < 50; ++i) EXPECT_EQ(target.seen[i].second, i);
}

TEST(MessageLoop, AMessageForAGoneTargetIsDroppedWithItsPayload) {
    MessageLoop loop;
    TargetId id;
    {
        Recorder target;
        id = target.Id();
        ASSERT_TRUE(PostMessage(id, MakeMessage(WM_USER, 0, Counted{})));
        // The temporaries are gone by now, and the one object left is the payload waiting in the
        // queue.
        EXPECT_EQ(Counted::alive, 1);
    }
    EXPECT_EQ(Counted::alive, 0);
    // A refused post must destroy its payload as well.
    EXPECT_FALSE(PostMessage(id, MakeMessage(WM_USER, 0, Counted{})));
    EXPECT_EQ(Counted::alive, 0);
    EXPECT_FALSE(loop.ProcessPending());
}

TEST(MessageLoop, SendWaitsForTheTargetsThreadAndCanBeStopped) {
    MessageLoop loop;
    Recorder target;
    EXPECT_EQ(SendMessage(target.Id(), Message{WM_USER, 1, 0, nullptr}), 7);  // same thread: direct

    std::optional<std::intptr_t> answer;
    std::jthread sender(
        [&, id = target.Id()] { answer = SendMessage(id, MakeMessage(WM_USER, 2, std::string("abc"))); });
    // The sender stays blocked until this thread handles the message, so the loop has to run
    // before the join; the other way round both would wait forever. The count is 2 because the
    // direct send was recorded too.
    loop.RunUntil([&] { return target.seen.size() == 2; });
    sender.join();
    EXPECT_EQ(answer, 3);

    std::stop_source stop;
    std::jthread blocked([&, id = target.Id()] {
        // Nobody runs the loop now, so only the stop can end this send. The empty result replaces
        // the 3 left from before.
        answer = SendMessage(id, Message{WM_USER, 3, 0, nullptr}, stop.get_token());
    });
    stop.request_stop();
    blocked.join();
    EXPECT_FALSE(answer.has_value());
}

TEST(MessageLoop, TimersFollowTheInstalledClock) {
    ManualClock clock;
    Clock::Install(&clock);
    MessageLoop loop;
    Recorder target;
    ASSERT_TRUE(SetTimer(target.Id(), 6, 20ms));
    loop.ProcessPending();
    // The manual clock has not moved, so the timer is not yet due.
    EXPECT_TRUE(target.seen.empty());
    clock.Advance(20ms);
    loop.ProcessPending();
    ASSERT_EQ(target.seen.size(), 1u);
    EXPECT_EQ(target.seen[0], std::make_pair(WM_TIMER, std::uintptr_t{6}));
    EXPECT_TRUE(KillTimer(target.Id(), 6));
    clock.Advance(1s);
    loop.ProcessPending();
    EXPECT_EQ(target.seen.size(), 1u);
    Clock::Install(nullptr);
}

// A clock that asks a nested wait to stop while the wait reads it, just before the loop goes to sleep.
class StoppingClock final : public Clock {
public:
    explicit StoppingClock(std::stop_source& source) : source_(source) {}
    TimePoint Now() const override {
        // Time stands still, so the one-hour limit never runs out; the third reading asks for the
        // stop.
        if (++calls_ >= 3) source_.request_stop();
        return TimePoint{};
    }
    bool IsReal() const override { return false; }

private:
    std::stop_source& source_;
    mutable int calls_ = 0;
};

TEST(MessageLoop, AStopJustBeforeTheNestedWaitSleepsIsNotLost) {
    MessageLoop loop;
    Recorder target;
    std::stop_source source;
    StoppingClock clock(source);
    Clock::Install(&clock);
    // Should the stop be lost, only this late message ends the wait.
    std::jthread rescue([&, id = target.Id()](std::stop_token done) {
        if (SleepFor(2s, done)) PostMessage(id, Message{WM_USER, 0, 0, nullptr});
    });
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(loop.RunUntil([] { return false; }, 1h, source.get_token()));
    // Measured with the real clock. The rescue message comes after 2 s, so a wait that needed it
    // fails the 1 s limit.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 1s);
    rescue.request_stop();
    rescue.join();
    Clock::Install(nullptr);
}

TEST(MessageLoop, NestedWaitEndsOnTimeOut) {
    MessageLoop loop;
    EXPECT_FALSE(loop.RunUntil([] { return false; }, 30ms));
}

}  // namespace
}  // namespace keswin
