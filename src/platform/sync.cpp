/*
 * Lets a thread wait for several events and semaphores at once. WaitAny puts a WaitBlock on its
 * stack, attaches it to each object, then alternates between trying to take an object and sleeping
 * on the block. A notification only makes the thread try again; the taking itself happens under
 * the object's own mutex. Locks nest in one order, object before block, and changes must keep it.
 */
#include "platform/sync.h"

#include <algorithm>

namespace keswin {

/// The rendezvous of one waiting thread: every object it waits for points here while it waits.
class WaitBlock {
public:
    void Notify() {
        std::lock_guard lock(mutex_);
        notified_ = true;
        wake_.notify_one();
    }

    /// Waits until notified or the deadline passes; false on time-out.
    bool Wait(std::optional<std::chrono::steady_clock::time_point> deadline) {
        std::unique_lock lock(mutex_);
        if (deadline) {
            if (!wake_.wait_until(lock, *deadline, [&] { return notified_; })) return false;
        } else {
            wake_.wait(lock, [&] { return notified_; });
        }
        // Notifications that arrive before a wait collapse into this one flag, so the caller must
        // try all its objects again.
        notified_ = false;
        return true;
    }

    void Attach(Waitable& object) {
        std::lock_guard lock(object.mutex_);
        object.waiters_.push_back(this);
    }

    void Detach(Waitable& object) {
        std::lock_guard lock(object.mutex_);
        auto& list = object.waiters_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }

    static bool TryAcquire(Waitable& object) {
        std::lock_guard lock(object.mutex_);
        return object.TryAcquireLocked();
    }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    bool notified_ = false;
};

void Waitable::NotifyWaitersLocked() {
    for (WaitBlock* waiter : waiters_) waiter->Notify();
}

void Event::Set() {
    std::lock_guard lock(mutex_);
    set_ = true;
    NotifyWaitersLocked();
}

void Event::ResetEvent() {
    std::lock_guard lock(mutex_);
    set_ = false;
}

bool Event::IsSet() {
    std::lock_guard lock(mutex_);
    return set_;
}

bool Event::TryAcquireLocked() {
    if (!set_) return false;
    if (auto_reset_) set_ = false;
    return true;
}

bool Semaphore::Release(std::int32_t n) {
    std::lock_guard lock(mutex_);
    // Compared by subtraction because count_ + n could overflow. With a maximum of 10 and a count
    // of 8, n = 3 gives 8 > 7 and is refused.
    if (n <= 0 || count_ > maximum_ - n) return false;
    count_ += n;
    NotifyWaitersLocked();
    return true;
}

bool Semaphore::TryAcquire() {
    std::lock_guard lock(mutex_);
    return TryAcquireLocked();
}

std::int32_t Semaphore::Count() {
    std::lock_guard lock(mutex_);
    return count_;
}

bool Semaphore::TryAcquireLocked() {
    if (count_ <= 0) return false;
    --count_;
    return true;
}

int WaitAny(std::span<Waitable* const> objects, std::optional<std::chrono::milliseconds> timeout,
            std::stop_token stop) {
    std::optional<std::chrono::steady_clock::time_point> deadline;
    if (timeout) deadline = std::chrono::steady_clock::now() + *timeout;

    WaitBlock block;
    // Attached before the first try: a Set that comes in between leaves notified_ true, so the
    // wait below returns at once instead of missing it.
    for (Waitable* object : objects) block.Attach(*object);
    std::stop_callback on_stop(stop, [&] { block.Notify(); });

    int result = kWaitTimeout;
    for (;;) {
        // A ready object wins over a stop request, and a zero time-out still gets this one try.
        auto taken = std::find_if(objects.begin(), objects.end(),
                                  [](Waitable* object) { return WaitBlock::TryAcquire(*object); });
        if (taken != objects.end()) {
            result = static_cast<int>(taken - objects.begin());
            break;
        }
        if (stop.stop_requested()) {
            result = kWaitCancelled;
            break;
        }
        if (!block.Wait(deadline)) {
            result = kWaitTimeout;
            break;
        }
    }
    // The block lives on this stack, so it must leave each list before the return; a later Set
    // would otherwise notify a dead block.
    for (Waitable* object : objects) block.Detach(*object);
    return result;
}

bool WaitOne(Waitable& object, std::optional<std::chrono::milliseconds> timeout, std::stop_token stop) {
    Waitable* const objects[] = {&object};
    return WaitAny(objects, timeout, std::move(stop)) == 0;
}

bool SleepFor(std::chrono::milliseconds duration, std::stop_token stop) {
    Event never;
    // Nothing sets this event, so the wait ends by time-out or by a stop.
    WaitOne(never, duration, stop);
    return !stop.stop_requested();
}

}  // namespace keswin
