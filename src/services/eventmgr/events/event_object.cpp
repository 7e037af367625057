#include "services/eventmgr/events/event_object.h"

namespace keswin {

CEventObject::CEventObject(IEventManager* manager) : manager_(manager) {}

CEventObject::CEventObject(IEventManager* manager, std::string_view name, CEventHandler* handler,
                           int priority)
    : manager_(manager), name_(name), handler_(handler) {
    if (!manager_) return;
    EventHandle handle = 0;
    const int result = handler_ ? manager_->AddHandler(&handle, name_, priority, handler_)
                                : manager_->GetEvent(&handle, name_);
    if (result == kEventOk) handle_ = handle;
}

CEventObject::~CEventObject() {
    if (manager_ && handler_) manager_->RemoveHandler(handle_, handler_);
}

int CEventObject::AddHandler(int priority, CEventHandler* handler) {
    if (!manager_) return kEventNoEvent;
    EventHandle handle = 0;
    const int result = manager_->AddHandler(&handle, name_, priority, handler);
    if (result == kEventOk) handle_ = handle;
    return result;
}

int CEventObject::Fire(void* block, std::uint32_t mask) {
    if (!manager_) return kEventNoEvent;
    return manager_->Fire(handle_, mask, block);
}

}  // namespace keswin
