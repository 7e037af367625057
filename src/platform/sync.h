#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <stop_token>
#include <vector>

namespace keswin {

class WaitBlock;

/// Something a thread can wait for: an event or a semaphore. One thread may wait for several
/// at once (`WaitAny`); every wait can be cancelled through a stop token and may have a time-out.
class Waitable {
public:
    Waitable() = default;
    Waitable(const Waitable&) = delete;
    Waitable& operator=(const Waitable&) = delete;
    virtual ~Waitable() = default;

protected:
    /// Takes the object when it is signalled (a semaphore's count, an auto-reset event's state).
    /// Called with `mutex_` held.
    virtual bool TryAcquireLocked() = 0;
    /// Wakes every thread waiting for this object. Called with `mutex_` held.
    void NotifyWaitersLocked();

    std::mutex mutex_;

private:
    friend class WaitBlock;
    friend int WaitAny(std::span<Waitable* const>, std::optional<std::chrono::milliseconds>, std::stop_token);
    std::vector<WaitBlock*> waiters_;
};

/// A manual-reset or auto-reset event.
class Event final : public Waitable {
public:
    enum class Reset { Manual, Auto };
    explicit Event(Reset reset = Reset::Manual, bool initially_set = false)
        : auto_reset_(reset == Reset::Auto), set_(initially_set) {}

    void Set();
    void ResetEvent();
    bool IsSet();

private:
    bool TryAcquireLocked() override;
    const bool auto_reset_;
    bool set_;
};

/// A counting semaphore with a maximum, as the data hose's flow control needs.
class Semaphore final : public Waitable {
public:
    Semaphore(std::int32_t initial, std::int32_t maximum) : count_(initial), maximum_(maximum) {}

    /// Raises the count by `n`; false (and no change) when that would pass the maximum.
    bool Release(std::int32_t n = 1);
    /// Takes one count when there is one, without waiting.
    bool TryAcquire();
    std::int32_t Count();

private:
    bool TryAcquireLocked() override;
    std::int32_t count_;
    const std::int32_t maximum_;
};

/// What a wait ended with: the index of the object taken, or one of these.
inline constexpr int kWaitTimeout = -1;
inline constexpr int kWaitCancelled = -2;

/// Waits until one of `objects` can be taken (the first in order wins), the time-out passes
/// or the stop token is asked to stop. Takes the object it reports.
int WaitAny(std::span<Waitable* const> objects,
            std::optional<std::chrono::milliseconds> timeout = std::nullopt, std::stop_token stop = {});

/// Waits for one object; true when it was taken.
bool WaitOne(Waitable& object, std::optional<std::chrono::milliseconds> timeout = std::nullopt,
             std::stop_token stop = {});

/// Sleeps for `duration` unless the stop token is asked to stop first; false when stopped.
bool SleepFor(std::chrono::milliseconds duration, std::stop_token stop = {});

}  // namespace keswin
