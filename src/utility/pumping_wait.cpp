#include "utility/pumping_wait.h"

#include <atomic>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/message_loop.h"

namespace keswin {

namespace {

constexpr int kPending = -100;
constexpr int kMaximumNesting = 16;

thread_local int t_nesting = 0;
std::atomic<bool> g_suppressed{false};

// Receives the message that tells a pumping loop that its helper's wait ended.
class WakeTarget final : public MessageTarget {
public:
    std::intptr_t HandleMessage(Message&) override { return 0; }
};

MessageId WakeMessage() {
    static const MessageId id = RegisterMessage("KeswinPumpingWaitDone");
    return id;
}

struct AbortHandles {
    std::mutex mutex;
    std::map<const void*, std::shared_ptr<Event>> by_owner;
};

AbortHandles& A() {
    static AbortHandles handles;
    return handles;
}

}  // namespace

int PumpingWait(std::span<Waitable* const> objects, std::optional<std::chrono::milliseconds> timeout,
                std::stop_token stop) {
    MessageLoop* loop = MessageLoop::Current();
    if (!loop) {
        if (objects.empty()) {
            if (!timeout) return kWaitCancelled;
            return SleepFor(*timeout, stop) ? kWaitTimeout : kWaitCancelled;
        }
        return WaitAny(objects, timeout, stop);
    }
    ++t_nesting;
    struct Unnest {
        ~Unnest() { --t_nesting; }
    } unnest;

    if (objects.empty()) {
        loop->RunUntil([] { return false; }, timeout, stop);
        return stop.stop_requested() ? kWaitCancelled : kWaitTimeout;
    }

    // A helper thread does the wait itself and wakes this loop when it ends; the loop meanwhile
    // handles messages. Whatever the helper took is reported, even when the time-out came at once.
    WakeTarget wake;
    std::atomic<int> result{kPending};
    const std::vector<Waitable*> list(objects.begin(), objects.end());
    std::jthread helper([&, target = wake.Id()](std::stop_token helper_stop) {
        result.store(WaitAny(list, std::nullopt, helper_stop), std::memory_order_release);
        PostMessage(target, Message{WakeMessage(), 0, 0, nullptr});
    });
    loop->RunUntil([&] { return result.load(std::memory_order_acquire) != kPending; }, timeout, stop);
    helper.request_stop();
    helper.join();
    const int taken = result.load(std::memory_order_acquire);
    if (taken >= 0) return taken;
    return stop.stop_requested() ? kWaitCancelled : kWaitTimeout;
}

int WaitWithMessages(std::size_t count, Waitable* const* objects, int reserved,
                     std::optional<std::chrono::milliseconds> timeout) {
    return PumpingWait(std::span<Waitable* const>(objects, objects ? count : 0), timeout);
}

std::shared_ptr<Event> GetScriptAbortHandle(const void* owner) {
    std::lock_guard lock(A().mutex);
    auto& handle = A().by_owner[owner];
    if (!handle) handle = std::make_shared<Event>(Event::Reset::Manual);
    return handle;
}

void AbortScript(const void* owner) {
    GetScriptAbortHandle(owner)->Set();
}

void ResetScriptAbort(const void* owner) {
    GetScriptAbortHandle(owner)->ResetEvent();
}

void ReleaseScriptAbortHandle(const void* owner) {
    std::lock_guard lock(A().mutex);
    A().by_owner.erase(owner);
}

bool IsScriptWaitSuppressed(int reserved) {
    return g_suppressed.load(std::memory_order_acquire) || t_nesting >= kMaximumNesting;
}

void SuppressScriptWaits(bool suppress) {
    g_suppressed.store(suppress, std::memory_order_release);
}

}  // namespace keswin
