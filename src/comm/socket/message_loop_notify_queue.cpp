/*
 * Turns tasks into messages for this target. Post carries the task inside the message, while
 * PostDelayed keeps it in delayed_ under a timer number that HandleMessage looks up on WM_TIMER.
 * mutex_ guards that map and its counter.
 */
#include "comm/socket/message_loop_notify_queue.h"

#include <utility>

namespace keswin::comm {

MessageLoopNotifyQueue::MessageLoopNotifyQueue()
    : notice_message_(RegisterMessage("WM_SOCKETMSG")), thread_(std::this_thread::get_id()) {}

MessageLoopNotifyQueue::~MessageLoopNotifyQueue() {
    std::lock_guard lock(mutex_);
    for (const auto& [timer, task] : delayed_) KillTimer(Id(), timer);
}

void MessageLoopNotifyQueue::Post(std::function<void()> task) {
    PostMessage(Id(), MakeMessage(notice_message_, 0, std::move(task)));
}

void MessageLoopNotifyQueue::PostDelayed(std::chrono::milliseconds delay, std::function<void()> task) {
    std::uintptr_t timer;
    {
        std::lock_guard lock(mutex_);
        timer = ++next_timer_;
        delayed_.emplace(timer, std::move(task));
    }
    // The task is stored before its timer starts, so even a zero delay finds the entry.
    SetTimer(Id(), timer, delay);
}

bool MessageLoopNotifyQueue::IsCurrentThread() const {
    return std::this_thread::get_id() == thread_;
}

std::intptr_t MessageLoopNotifyQueue::HandleMessage(Message& message) {
    if (message.id == notice_message_) {
        if (auto* task = message.Get<std::function<void()>>(); task && *task) (*task)();
        return 0;
    }
    if (message.id == WM_TIMER) {
        // A delayed notice runs once.
        KillTimer(Id(), message.wparam);
        // The task leaves the map under the lock but runs after its release, so it can call
        // PostDelayed without deadlocking on mutex_.
        std::function<void()> task;
        {
            std::lock_guard lock(mutex_);
            const auto it = delayed_.find(message.wparam);
            if (it == delayed_.end()) return 0;
            task = std::move(it->second);
            delayed_.erase(it);
        }
        if (task) task();
    }
    return 0;
}

}  // namespace keswin::comm
