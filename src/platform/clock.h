#pragma once

#include <atomic>
#include <chrono>
#include <functional>

namespace keswin {

/// The one clock that timers and timed waits of the message loop read. Tests replace it with a
/// `ManualClock` and advance time by hand.
class Clock {
public:
    using Duration = std::chrono::steady_clock::duration;
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~Clock() = default;
    virtual TimePoint Now() const = 0;
    /// Whether time moves by itself (a waiting loop may then sleep until a deadline).
    virtual bool IsReal() const = 0;

    /// The clock in use; the steady clock unless a test installed another.
    static Clock& Current();
    /// Installs a clock (null restores the steady clock). The caller keeps it alive while installed.
    static void Install(Clock* clock);
};

/// A clock that moves only when told to. Advancing it wakes every message loop so that timers fire.
class ManualClock final : public Clock {
public:
    ManualClock() : ticks_(std::chrono::steady_clock::now().time_since_epoch().count()) {}
    TimePoint Now() const override { return TimePoint(Duration(ticks_.load(std::memory_order_acquire))); }
    bool IsReal() const override { return false; }
    void Advance(Duration by);

private:
    std::atomic<Duration::rep> ticks_;
};

}  // namespace keswin
