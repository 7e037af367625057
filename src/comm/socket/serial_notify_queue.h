#pragma once

#include <chrono>
#include <memory>
#include <thread>

#include "comm/socket/notify_queue.h"

namespace keswin::comm {

/// A notify queue with a thread of its own: runs tasks one at a time in the order
/// posted, and delayed tasks when they fall due. The thread sleeps on a condition
/// while nothing is due. Used by sockets whose owner has no thread to offer, and by
/// tests. It may be destroyed from one of its own tasks (a socket closed and deleted
/// in its last notice): the thread then ends after that task.
class SerialNotifyQueue : public NotifyQueue {
public:
    SerialNotifyQueue();
    ~SerialNotifyQueue() override;
    SerialNotifyQueue(const SerialNotifyQueue&) = delete;
    SerialNotifyQueue& operator=(const SerialNotifyQueue&) = delete;

    void Post(std::function<void()> task) override;
    void PostDelayed(std::chrono::milliseconds delay, std::function<void()> task) override;
    bool IsCurrentThread() const override;

private:
    struct State;
    std::shared_ptr<State> state_;
    std::jthread thread_;
};

}  // namespace keswin::comm
