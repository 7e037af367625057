#include "comm/socket/serial_notify_queue.h"

namespace keswin::comm {

SerialNotifyQueue::SerialNotifyQueue() : thread_([this](std::stop_token stop) { Run(stop); }) {}

SerialNotifyQueue::~SerialNotifyQueue() {
    thread_.request_stop();
    thread_.join();
}

void SerialNotifyQueue::Post(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
}

void SerialNotifyQueue::PostDelayed(std::chrono::milliseconds delay, std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        delayed_.emplace(std::chrono::steady_clock::now() + delay, std::move(task));
    }
    wake_.notify_one();
}

bool SerialNotifyQueue::IsCurrentThread() const {
    return std::this_thread::get_id() == thread_.get_id();
}

void SerialNotifyQueue::Run(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        const auto now = std::chrono::steady_clock::now();
        while (!delayed_.empty() && delayed_.begin()->first <= now) {
            tasks_.push_back(std::move(delayed_.begin()->second));
            delayed_.erase(delayed_.begin());
        }
        if (!tasks_.empty()) {
            auto task = std::move(tasks_.front());
            tasks_.pop_front();
            lock.unlock();
            task();
            lock.lock();
            continue;
        }
        if (delayed_.empty()) {
            wake_.wait(lock, stop, [this] { return !tasks_.empty() || !delayed_.empty(); });
        } else {
            const auto due = delayed_.begin()->first;
            wake_.wait_until(lock, stop, due, [this, due] {
                return !tasks_.empty() || (!delayed_.empty() && delayed_.begin()->first < due);
            });
        }
    }
}

}  // namespace keswin::comm
