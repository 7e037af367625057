#pragma once

#include <functional>
#include <string>

#include "interfaces/event_manager.h"

namespace keswin::session {

/// One handler subscribed to one named event of a session's event manager, for the lifetime of
/// this object: subscribed at construction, removed at destruction. The handler gets the
/// firer's argument block and answers the handled flag.
class EventSubscription final : public CEventHandler {
public:
    using Handler = std::function<int(EventBlock* block)>;
    EventSubscription(IEventManager* manager, std::string name, Handler handler, int priority = 0);
    ~EventSubscription() override;
    EventSubscription(const EventSubscription&) = delete;
    EventSubscription& operator=(const EventSubscription&) = delete;

    /// Whether the subscription is in place.
    bool IsValid() const { return event_ != 0; }
    EventHandle Event() const { return event_; }

    int Dispatch(EVENT_RECORD* record) override;

private:
    ComPtr<IEventManager> manager_;
    EventHandle event_ = 0;
    Handler handler_;
};

/// A named event that this side fires (found or created by name).
class EventSource {
public:
    EventSource(IEventManager* manager, const std::string& name);
    bool IsValid() const { return event_ != 0; }
    /// Fires the event with a block; the block's result is the handlers' answer.
    int Fire(EventBlock& block) const;

private:
    ComPtr<IEventManager> manager_;
    EventHandle event_ = 0;
};

/// Fires a named event once with {0, arg, extra} and returns the block's result word.
std::intptr_t FireNamedEvent(IEventManager* manager, const std::string& name, std::intptr_t arg = 0,
                             std::intptr_t extra = 0);

}  // namespace keswin::session
