#pragma once

#include <QObject>
#include <QTimer>
#include <atomic>
#include <memory>
#include <mutex>

#include "platform/message_loop.h"

namespace keswin::ui {

/// Lets Qt's event loop drive the platform's message loop of the UI thread. The loop's wake hook
/// posts one queued Qt event that runs `ProcessPending`; a single-shot Qt timer stands for the
/// loop's next due timer; the pump hook lets nested waits (`RunUntil` in dialogs, macro waits and
/// transfers) wait inside Qt, so that windows keep painting. Made once by the program (and by
/// tests that show windows) on the thread that owns the `MessageLoop`.
class QtMessagePump final : public QObject {
    Q_OBJECT
public:
    /// Drives `loop`, which must belong to the calling thread and outlive the pump.
    explicit QtMessagePump(MessageLoop& loop, QObject* parent = nullptr);
    ~QtMessagePump() override;

    MessageLoop& Loop() { return loop_; }

protected:
    bool event(QEvent* event) override;

private:
    void RunPending();
    void ScheduleTimer();

    MessageLoop& loop_;
    QTimer timer_;
    /// Set while a wake event is queued, so that a flood of posts queues one Qt event.
    std::shared_ptr<std::atomic<bool>> wake_queued_;
    std::shared_ptr<std::mutex> post_order_;
};

}  // namespace keswin::ui
