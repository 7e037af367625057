#include "framework/session/event_subscription.h"

namespace keswin::session {

EventSubscription::EventSubscription(IEventManager* manager, std::string name, Handler handler, int priority)
    : manager_(manager), handler_(std::move(handler)) {
    if (manager_ && manager_->AddHandler(&event_, name, priority, this) != kEventOk) event_ = 0;
}

EventSubscription::~EventSubscription() {
    if (manager_ && event_) manager_->RemoveHandler(event_, this);
}

int EventSubscription::Dispatch(EVENT_RECORD* record) {
    if (!handler_ || !record) return 0;
    return handler_(static_cast<EventBlock*>(record->param));
}

EventSource::EventSource(IEventManager* manager, const std::string& name) : manager_(manager) {
    if (manager_ && manager_->GetEvent(&event_, name) != kEventOk) event_ = 0;
}

int EventSource::Fire(EventBlock& block) const {
    if (!manager_ || !event_) return 0;
    return manager_->Fire(event_, 0, &block);
}

std::intptr_t FireNamedEvent(IEventManager* manager, const std::string& name, std::intptr_t arg,
                             std::intptr_t extra) {
    EventSource source(manager, name);
    EventBlock block{0, arg, extra};
    source.Fire(block);
    return block.result;
}

}  // namespace keswin::session
