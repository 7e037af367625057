#pragma once

#include <chrono>
#include <functional>

namespace keswin::comm {

/// Where a socket's notices run: one thread, in the order they were posted. The
/// communication methods give their sockets a queue that posts to the session's
/// user-interface thread; without one a socket makes its own serial queue.
class NotifyQueue {
public:
    virtual ~NotifyQueue() = default;
    virtual void Post(std::function<void()> task) = 0;
    virtual void PostDelayed(std::chrono::milliseconds delay, std::function<void()> task) = 0;
    /// True on the thread that runs the tasks.
    virtual bool IsCurrentThread() const = 0;
};

}  // namespace keswin::comm
