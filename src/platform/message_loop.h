#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string_view>

namespace keswin {

using MessageId = std::uint32_t;
/// Identifies a message target (a window of the suite). 0 is no target.
using TargetId = std::uint64_t;

inline constexpr MessageId WM_TIMER = 0x0113;
inline constexpr MessageId WM_USER = 0x0400;

/// Gives the process-wide number of a named message; the same name always gives the same number,
/// in the range 0xC000 to 0xFFFF.
MessageId RegisterMessage(std::string_view name);

/// Data that travels with a message and belongs to it: freed with the message, also when the
/// message is dropped because its target has gone.
struct Payload {
    virtual ~Payload() = default;
};

template <class T>
struct PayloadOf final : Payload {
    explicit PayloadOf(T v) : value(std::move(v)) {}
    T value;
};

struct Message {
    MessageId id = 0;
    std::uintptr_t wparam = 0;
    std::intptr_t lparam = 0;
    std::unique_ptr<Payload> payload;

    /// The payload as a `T`, or null when there is none of that type.
    template <class T>
    T* Get() const {
        auto* typed = dynamic_cast<PayloadOf<T>*>(payload.get());
        return typed ? &typed->value : nullptr;
    }
};

template <class T>
Message MakeMessage(MessageId id, std::uintptr_t wparam, T value, std::intptr_t lparam = 0) {
    Message m{id, wparam, lparam, nullptr};
    m.payload = std::make_unique<PayloadOf<T>>(std::move(value));
    return m;
}

class MessageLoop;

/// Something that receives messages, as a window does. It belongs to the message loop of the
/// thread that made it and must be destroyed on that thread; messages still queued for it then
/// are dropped with their payloads.
class MessageTarget {
public:
    MessageTarget();
    virtual ~MessageTarget();
    MessageTarget(const MessageTarget&) = delete;
    MessageTarget& operator=(const MessageTarget&) = delete;

    TargetId Id() const { return id_; }
    /// Handles one message on the target's thread; the result answers a sent message.
    virtual std::intptr_t HandleMessage(Message& message) = 0;

private:
    TargetId id_;
};

/// Queues a message for a target; false when the target is gone (the message is dropped).
bool PostMessage(TargetId target, Message message);
/// Runs the target's handler and returns its result: at once on the target's own thread, else
/// through its loop, waiting until it ran. nullopt when the target is gone or the wait was stopped.
std::optional<std::intptr_t> SendMessage(TargetId target, Message message, std::stop_token stop = {});

/// Sends WM_TIMER with wparam `timer_id` to the target every `interval` (replacing a timer of the
/// same id). Timers run on the target's loop and read the installed clock.
bool SetTimer(TargetId target, std::uintptr_t timer_id, std::chrono::milliseconds interval);
bool KillTimer(TargetId target, std::uintptr_t timer_id);

/// The message loop of one thread: queued messages, sent messages and timers. The loop is plain
/// C++; the program lets Qt drive it (a wake hook tells Qt that work is waiting).
class MessageLoop {
public:
    MessageLoop();
    ~MessageLoop();
    MessageLoop(const MessageLoop&) = delete;
    MessageLoop& operator=(const MessageLoop&) = delete;

    /// The loop of the calling thread, or null.
    static MessageLoop* Current();

    /// Runs until `Quit`.
    void Run();
    void Quit();
    /// Handles every queued message and due timer; true when anything was handled.
    bool ProcessPending();
    /// A nested loop: handles messages until `done` answers true (true), the time-out passes or the
    /// stop token stops (false). Dialogs, macro waits and transfers wait this way; the caller must
    /// check afterwards that what it worked on still exists.
    bool RunUntil(const std::function<bool()>& done,
                  std::optional<std::chrono::milliseconds> timeout = std::nullopt, std::stop_token stop = {});
    /// Called, from any thread, whenever a message is queued or the clock moves; the program
    /// uses it to schedule `ProcessPending` on its own event loop.
    void SetWakeHook(std::function<void()> hook);
    /// Lets a nested loop wait in the window system's own loop (at most the given time) instead of
    /// sleeping, so that windows keep painting while a dialog, macro or transfer waits.
    void SetPumpHook(std::function<void(std::optional<std::chrono::milliseconds>)> hook);
    /// How long until the next timer is due (zero when one is overdue), or nullopt.
    std::optional<std::chrono::milliseconds> TimeToNextTimer() const;

    struct State;

private:
    friend class MessageTarget;
    friend bool PostMessage(TargetId, Message);
    friend std::optional<std::intptr_t> SendMessage(TargetId, Message, std::stop_token);
    friend bool SetTimer(TargetId, std::uintptr_t, std::chrono::milliseconds);
    friend bool KillTimer(TargetId, std::uintptr_t);
    friend class ManualClock;
    std::shared_ptr<State> state_;
};

}  // namespace keswin
