/*
 * Checks that the program's message loop and Qt's event loop serve each other: posted messages and
 * timers arrive while Qt's loop runs, and Qt's timers fire while the message loop waits.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <thread>

#include "platform/ui/qt_message_pump.h"
#include "ui_test_app.h"

namespace keswin::testing {
namespace {

using namespace std::chrono_literals;

struct Counter final : MessageTarget {
    int posted = 0;
    int ticks = 0;
    std::intptr_t HandleMessage(Message& m) override {
        if (m.id == WM_TIMER) {
            ++ticks;
        } else {
            ++posted;
        }
        return 0;
    }
};

// Runs Qt's own loop until `done` holds (or a generous time passes).
bool RunQtUntil(const std::function<bool()>& done) {
    QEventLoop loop;
    QTimer check;
    // Polls the condition every millisecond. The final call to done gives the result, so running
    // into the 5 second limit shows as false.
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done()) loop.quit();
    });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    check.start(1);
    loop.exec();
    return done();
}

TEST(QtMessagePump, QtsLoopDeliversPostsFromOtherThreadsAndTimers) {
    UiLoop();
    Counter target;
    const MessageId id = RegisterMessage("PUMP_TEST");
    std::jthread poster([&] {
        for (int i = 0; i < 100; ++i) PostMessage(target.Id(), Message{id, 0, 0, nullptr});
    });
    // All 100 messages are posted before Qt's loop starts, and they must still be delivered.
    poster.join();
    ASSERT_TRUE(RunQtUntil([&] { return target.posted == 100; }));

    ASSERT_TRUE(SetTimer(target.Id(), 7, 5ms));
    ASSERT_TRUE(RunQtUntil([&] { return target.ticks >= 3; }));
    KillTimer(target.Id(), 7);
}

TEST(QtMessagePump, ANestedWaitKeepsQtRunning) {
    MessageLoop& loop = UiLoop();
    // A Qt timer stands for painting: it must fire while the nested wait waits for a message.
    int qt_ticks = 0;
    QTimer paint;
    QObject::connect(&paint, &QTimer::timeout, [&] { ++qt_ticks; });
    paint.start(2);
    Counter target;
    std::jthread late([&] {
        std::this_thread::sleep_for(100ms);
        PostMessage(target.Id(), Message{RegisterMessage("PUMP_LATE"), 0, 0, nullptr});
    });
    EXPECT_TRUE(loop.RunUntil([&] { return target.posted == 1; }, 5000ms));
    // A 2 ms timer could fire some 50 times within the 100 ms before the message; more than 5
    // leaves room for a slow machine.
    EXPECT_GT(qt_ticks, 5);
}

}  // namespace
}  // namespace keswin::testing
