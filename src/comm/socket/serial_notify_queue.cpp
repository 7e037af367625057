/*
 * Runs tasks on one worker thread. Post and PostDelayed add to a shared State under its mutex and
 * wake the worker, which moves due entries from delayed to tasks and runs them from the front.
 * Destruction sets stopping, and tasks not yet started are dropped.
 */
#include "comm/socket/serial_notify_queue.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>

namespace keswin::comm {

struct SerialNotifyQueue::State {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> tasks;
    std::multimap<std::chrono::steady_clock::time_point, std::function<void()>> delayed;
    bool stopping = false;

    void Run() {
        std::unique_lock lock(mutex);
        while (!stopping) {
            const auto now = std::chrono::steady_clock::now();
            // Due entries go behind tasks already posted: with entries due at 10 and 20 ms and now
            // at 25, both move, the 10 first.
            while (!delayed.empty() && delayed.begin()->first <= now) {
                tasks.push_back(std::move(delayed.begin()->second));
                delayed.erase(delayed.begin());
            }
            if (!tasks.empty()) {
                auto task = std::move(tasks.front());
                tasks.pop_front();
                // Running unlocked lets the task post to this queue or destroy it, as both take
                // the mutex.
                lock.unlock();
                task();
                task = nullptr;  // what the task holds goes before the lock is taken again
                lock.lock();
                continue;
            }
            if (delayed.empty()) {
                wake.wait(lock, [this] { return stopping || !tasks.empty() || !delayed.empty(); });
            } else {
                const auto due = delayed.begin()->first;
                // An earlier entry ends the wait: while sleeping until 500 ms, one due at 100 ms
                // makes the loop work out its deadline again.
                wake.wait_until(lock, due, [this, due] {
                    return stopping || !tasks.empty() || (!delayed.empty() && delayed.begin()->first < due);
                });
            }
        }
        tasks.clear();
        delayed.clear();
    }
};

SerialNotifyQueue::SerialNotifyQueue() : state_(std::make_shared<State>()) {
    // The lambda holds its own shared_ptr, so State outlives the queue object if the thread is
    // detached.
    thread_ = std::jthread([state = state_] { state->Run(); });
}

SerialNotifyQueue::~SerialNotifyQueue() {
    {
        std::lock_guard lock(state_->mutex);
        state_->stopping = true;
    }
    state_->wake.notify_all();
    if (thread_.get_id() == std::this_thread::get_id()) {
        thread_.detach();  // the thread holds the state and ends when this task returns
    } else {
        thread_.join();
    }
}

void SerialNotifyQueue::Post(std::function<void()> task) {
    {
        std::lock_guard lock(state_->mutex);
        state_->tasks.push_back(std::move(task));
    }
    state_->wake.notify_one();
}

void SerialNotifyQueue::PostDelayed(std::chrono::milliseconds delay, std::function<void()> task) {
    {
        std::lock_guard lock(state_->mutex);
        state_->delayed.emplace(std::chrono::steady_clock::now() + delay, std::move(task));
    }
    state_->wake.notify_one();
}

bool SerialNotifyQueue::IsCurrentThread() const {
    return std::this_thread::get_id() == thread_.get_id();
}

}  // namespace keswin::comm
