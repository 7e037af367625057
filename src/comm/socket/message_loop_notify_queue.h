#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "comm/socket/notify_queue.h"
#include "platform/message_loop.h"

namespace keswin::comm {

/// Runs a socket's notices on the thread of a message loop, as a hidden window would
/// receive them: each notice is a message posted to a target of that thread, and a
/// delayed one a timer of it. The communication methods and the FTP client give their
/// sockets one of these, made on the user-interface thread, so that connects, closes
/// and time-outs reach them there. Made and destroyed on the loop's thread.
class MessageLoopNotifyQueue : public NotifyQueue, private MessageTarget {
public:
    MessageLoopNotifyQueue();
    ~MessageLoopNotifyQueue() override;

    void Post(std::function<void()> task) override;
    void PostDelayed(std::chrono::milliseconds delay, std::function<void()> task) override;
    bool IsCurrentThread() const override;

private:
    std::intptr_t HandleMessage(Message& message) override;

    const MessageId notice_message_;
    const std::thread::id thread_;
    std::mutex mutex_;
    std::map<std::uintptr_t, std::function<void()>> delayed_;
    std::uintptr_t next_timer_ = 0;
};

}  // namespace keswin::comm
