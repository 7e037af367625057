#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "comm/socket/notify_queue.h"

namespace keswin::comm {

/// A notify queue with a thread of its own: runs tasks one at a time in the order
/// posted, and delayed tasks when they fall due. The thread sleeps on a condition
/// while nothing is due. Used by sockets whose owner has no thread to offer, and by tests.
class SerialNotifyQueue : public NotifyQueue {
public:
    SerialNotifyQueue();
    ~SerialNotifyQueue() override;

    void Post(std::function<void()> task) override;
    void PostDelayed(std::chrono::milliseconds delay, std::function<void()> task) override;
    bool IsCurrentThread() const override;

private:
    void Run(std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::function<void()>> tasks_;
    std::multimap<std::chrono::steady_clock::time_point, std::function<void()>> delayed_;
    std::jthread thread_;
};

}  // namespace keswin::comm
