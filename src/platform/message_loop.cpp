#include "platform/message_loop.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/clock.h"
#include "platform/sync.h"
#include "platform/text.h"

namespace keswin {

namespace {

struct SendCompletion {
    Event done{Event::Reset::Manual};
    std::optional<std::intptr_t> result;
};

struct QueuedMessage {
    TargetId target = 0;
    Message message;
    std::shared_ptr<SendCompletion> completion;  ///< set for a sent message
};

struct Timer {
    TargetId target = 0;
    std::uintptr_t id = 0;
    Clock::Duration interval{};
    Clock::TimePoint due{};
};

}  // namespace

struct MessageLoop::State {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<QueuedMessage> queue;
    std::vector<Timer> timers;
    std::function<void()> wake_hook;
    std::function<void(std::optional<std::chrono::milliseconds>)> pump_hook;
    std::thread::id thread;
    bool quit = false;

    void Notify() {
        std::function<void()> hook;
        {
            std::lock_guard lock(mutex);
            hook = wake_hook;
        }
        wake.notify_all();
        if (hook) hook();
    }
};

namespace {

struct TargetEntry {
    MessageTarget* target = nullptr;
    std::weak_ptr<MessageLoop::State> loop;
};

struct Globals {
    std::mutex mutex;
    std::unordered_map<TargetId, TargetEntry> targets;
    TargetId next_target = 1;
    std::vector<std::weak_ptr<MessageLoop::State>> loops;
    std::unordered_map<std::string, MessageId> names;
    MessageId next_name = 0xC000;
};

Globals& G() {
    static Globals globals;
    return globals;
}

thread_local MessageLoop* t_current = nullptr;

std::shared_ptr<MessageLoop::State> LoopOf(TargetId target, MessageTarget** out_target = nullptr) {
    std::lock_guard lock(G().mutex);
    const auto it = G().targets.find(target);
    if (it == G().targets.end()) return nullptr;
    if (out_target) *out_target = it->second.target;
    return it->second.loop.lock();
}

/// The target, when it exists and belongs to the calling thread's loop.
MessageTarget* LocalTarget(TargetId target, const std::shared_ptr<MessageLoop::State>& state) {
    std::lock_guard lock(G().mutex);
    const auto it = G().targets.find(target);
    if (it == G().targets.end()) return nullptr;
    if (it->second.loop.lock() != state) return nullptr;
    return it->second.target;
}

void Deliver(QueuedMessage& entry, const std::shared_ptr<MessageLoop::State>& state) {
    std::optional<std::intptr_t> result;
    if (MessageTarget* target = LocalTarget(entry.target, state))
        result = target->HandleMessage(entry.message);
    if (entry.completion) {
        entry.completion->result = result;
        entry.completion->done.Set();
    }
}

}  // namespace

MessageId RegisterMessage(std::string_view name) {
    const std::string key = text::ToUpper(name);
    std::lock_guard lock(G().mutex);
    auto [it, added] = G().names.try_emplace(key, G().next_name);
    if (added) ++G().next_name;
    return it->second;
}

MessageTarget::MessageTarget() {
    std::lock_guard lock(G().mutex);
    id_ = G().next_target++;
    TargetEntry entry;
    entry.target = this;
    if (t_current) entry.loop = t_current->state_;
    G().targets.emplace(id_, entry);
}

MessageTarget::~MessageTarget() {
    std::shared_ptr<MessageLoop::State> loop;
    {
        std::lock_guard lock(G().mutex);
        const auto it = G().targets.find(id_);
        if (it != G().targets.end()) {
            loop = it->second.loop.lock();
            G().targets.erase(it);
        }
    }
    if (!loop) return;
    std::deque<QueuedMessage> dropped;
    {
        std::lock_guard lock(loop->mutex);
        auto& timers = loop->timers;
        timers.erase(
            std::remove_if(timers.begin(), timers.end(), [&](const Timer& t) { return t.target == id_; }),
            timers.end());
        auto& queue = loop->queue;
        for (auto it = queue.begin(); it != queue.end();) {
            if (it->target == id_) {
                dropped.push_back(std::move(*it));
                it = queue.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto& entry : dropped) {
        if (entry.completion) entry.completion->done.Set();
    }
}

bool PostMessage(TargetId target, Message message) {
    const auto loop = LoopOf(target);
    if (!loop) return false;
    {
        std::lock_guard lock(loop->mutex);
        loop->queue.push_back(QueuedMessage{target, std::move(message), nullptr});
    }
    loop->Notify();
    return true;
}

std::optional<std::intptr_t> SendMessage(TargetId target, Message message, std::stop_token stop) {
    MessageTarget* direct = nullptr;
    const auto loop = LoopOf(target, &direct);
    if (!loop) return std::nullopt;
    if (loop->thread == std::this_thread::get_id()) return direct->HandleMessage(message);

    auto completion = std::make_shared<SendCompletion>();
    {
        std::lock_guard lock(loop->mutex);
        loop->queue.push_back(QueuedMessage{target, std::move(message), completion});
    }
    loop->Notify();
    if (!WaitOne(completion->done, std::nullopt, stop)) return std::nullopt;
    return completion->result;
}

bool SetTimer(TargetId target, std::uintptr_t timer_id, std::chrono::milliseconds interval) {
    const auto loop = LoopOf(target);
    if (!loop) return false;
    const auto now = Clock::Current().Now();
    {
        std::lock_guard lock(loop->mutex);
        auto it = std::find_if(loop->timers.begin(), loop->timers.end(),
                               [&](const Timer& t) { return t.target == target && t.id == timer_id; });
        const Timer timer{target, timer_id, interval, now + interval};
        if (it == loop->timers.end()) {
            loop->timers.push_back(timer);
        } else {
            *it = timer;
        }
    }
    loop->Notify();
    return true;
}

bool KillTimer(TargetId target, std::uintptr_t timer_id) {
    const auto loop = LoopOf(target);
    if (!loop) return false;
    std::lock_guard lock(loop->mutex);
    auto& timers = loop->timers;
    const auto before = timers.size();
    timers.erase(std::remove_if(timers.begin(), timers.end(),
                                [&](const Timer& t) { return t.target == target && t.id == timer_id; }),
                 timers.end());
    return timers.size() != before;
}

MessageLoop::MessageLoop() : state_(std::make_shared<State>()) {
    state_->thread = std::this_thread::get_id();
    t_current = this;
    std::lock_guard lock(G().mutex);
    G().loops.push_back(state_);
}

MessageLoop::~MessageLoop() {
    if (t_current == this) t_current = nullptr;
    std::lock_guard lock(G().mutex);
    auto& loops = G().loops;
    loops.erase(
        std::remove_if(loops.begin(), loops.end(),
                       [&](const std::weak_ptr<State>& w) { return w.expired() || w.lock() == state_; }),
        loops.end());
}

MessageLoop* MessageLoop::Current() {
    return t_current;
}

void MessageLoop::SetWakeHook(std::function<void()> hook) {
    std::lock_guard lock(state_->mutex);
    state_->wake_hook = std::move(hook);
}

void MessageLoop::SetPumpHook(std::function<void(std::optional<std::chrono::milliseconds>)> hook) {
    std::lock_guard lock(state_->mutex);
    state_->pump_hook = std::move(hook);
}

bool MessageLoop::ProcessPending() {
    bool handled = false;
    // Messages queued while this pass runs wait for the next pass, so a handler that posts to
    // itself cannot starve the timers.
    std::size_t budget;
    {
        std::lock_guard lock(state_->mutex);
        budget = state_->queue.size();
    }
    while (budget-- > 0) {
        QueuedMessage entry;
        {
            std::lock_guard lock(state_->mutex);
            if (state_->queue.empty()) break;
            entry = std::move(state_->queue.front());
            state_->queue.pop_front();
        }
        Deliver(entry, state_);
        handled = true;
    }

    const auto now = Clock::Current().Now();
    std::vector<std::pair<TargetId, std::uintptr_t>> due;
    {
        std::lock_guard lock(state_->mutex);
        for (auto& timer : state_->timers) {
            if (timer.due > now) continue;
            due.emplace_back(timer.target, timer.id);
            timer.due = now + timer.interval;
        }
    }
    for (const auto& [target, id] : due) {
        QueuedMessage entry{target, Message{WM_TIMER, id, 0, nullptr}, nullptr};
        Deliver(entry, state_);
        handled = true;
    }
    return handled;
}

std::optional<std::chrono::milliseconds> MessageLoop::TimeToNextTimer() const {
    std::lock_guard lock(state_->mutex);
    if (state_->timers.empty()) return std::nullopt;
    const auto now = Clock::Current().Now();
    auto next = state_->timers.front().due;
    for (const auto& timer : state_->timers) next = std::min(next, timer.due);
    if (next <= now) return std::chrono::milliseconds(0);
    return std::chrono::ceil<std::chrono::milliseconds>(next - now);
}

void MessageLoop::Run() {
    {
        std::lock_guard lock(state_->mutex);
        state_->quit = false;
    }
    for (;;) {
        ProcessPending();
        std::unique_lock lock(state_->mutex);
        if (state_->quit) return;
        if (!state_->queue.empty()) continue;
        lock.unlock();
        const auto next = TimeToNextTimer();
        lock.lock();
        if (!state_->queue.empty() || state_->quit) continue;
        if (next && Clock::Current().IsReal()) {
            state_->wake.wait_for(lock, *next);
        } else {
            state_->wake.wait(lock);
        }
    }
}

void MessageLoop::Quit() {
    {
        std::lock_guard lock(state_->mutex);
        state_->quit = true;
    }
    state_->Notify();
}

bool MessageLoop::RunUntil(const std::function<bool()>& done,
                           std::optional<std::chrono::milliseconds> timeout, std::stop_token stop) {
    const auto start = Clock::Current().Now();
    // The lock orders the wake-up after a waiter's last look at the stop token, so it is not lost.
    std::stop_callback on_stop(stop, [state = state_] {
        { std::lock_guard lock(state->mutex); }
        state->wake.notify_all();
    });
    for (;;) {
        if (done()) return true;
        if (ProcessPending()) continue;
        if (done()) return true;
        if (stop.stop_requested()) return false;
        std::optional<Clock::Duration> wait;
        if (timeout) {
            const auto elapsed = Clock::Current().Now() - start;
            if (elapsed >= *timeout) return false;
            wait = *timeout - elapsed;
        }
        if (const auto next = TimeToNextTimer())
            wait = wait ? std::min<Clock::Duration>(*wait, *next) : *next;
        std::unique_lock lock(state_->mutex);
        if (!state_->queue.empty()) continue;
        if (stop.stop_requested()) return false;
        if (state_->pump_hook) {
            // The window system's own loop waits, so that windows keep painting meanwhile.
            auto pump = state_->pump_hook;
            lock.unlock();
            std::optional<std::chrono::milliseconds> pump_wait;
            if (wait && Clock::Current().IsReal())
                pump_wait = std::chrono::ceil<std::chrono::milliseconds>(*wait);
            pump(pump_wait);
            continue;
        }
        if (wait && Clock::Current().IsReal()) {
            state_->wake.wait_for(lock, *wait);
        } else {
            state_->wake.wait(lock);
        }
    }
}

// ---- the clock -------------------------------------------------------------------------------

namespace {

class SteadyClock final : public Clock {
public:
    TimePoint Now() const override { return std::chrono::steady_clock::now(); }
    bool IsReal() const override { return true; }
};

std::atomic<Clock*> g_clock{nullptr};

}  // namespace

Clock& Clock::Current() {
    static SteadyClock steady;
    Clock* installed = g_clock.load(std::memory_order_acquire);
    return installed ? *installed : steady;
}

void Clock::Install(Clock* clock) {
    g_clock.store(clock, std::memory_order_release);
}

void ManualClock::Advance(Duration by) {
    ticks_.fetch_add(by.count(), std::memory_order_acq_rel);
    std::vector<std::shared_ptr<MessageLoop::State>> loops;
    {
        std::lock_guard lock(G().mutex);
        for (const auto& weak : G().loops) {
            if (auto loop = weak.lock()) loops.push_back(loop);
        }
    }
    for (const auto& loop : loops) loop->Notify();
}

}  // namespace keswin
