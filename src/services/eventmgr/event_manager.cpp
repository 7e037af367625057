/*
 * Keeps named events, each with a list of handlers ordered by priority and a default handler, and
 * passes fired events through them. FindOrCreate makes an entry at the first use of a name, and
 * the entry's address serves as the EventHandle, so an entry must not move or go away while its
 * handle is in use. Fire runs the list and then the default handler, unless a handler has set bit
 * 0 of the flags. A new entry's default is proxy_, which forwards to the global handler.
 */
#include "services/eventmgr/event_manager.h"

#include <new>

#include "utility/module_frame.h"

namespace keswin::eventmgr {

CEventManager::CEventManager() : proxy_(*this) {
    events_.reserve(64);
    ThisModule().Module().ObjectCreated();
}

// A global handler that has to outlive the manager must be withdrawn with ClearGlobalHandler
// first.
CEventManager::~CEventManager() {
    // A global handler still set at the end belongs to the manager, which deletes it.
    if (CEventHandler* global = global_handler_.exchange(nullptr)) {
        std::unique_ptr<CEventHandler> owned(global);
    }
}

void CEventManager::OnFinalRelease() {
    ThisModule().Module().ObjectDestroyed();
}

HRESULT CEventManager::Create(IUnknown* outer, const Guid& iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (outer && iid != IUnknown::kIid) return E_NOINTERFACE;
    // IUnknown is refused as well, so a caller must ask for IEventManager itself, and without an
    // outer object.
    if (iid != IEventManager::kIid) return E_NOINTERFACE;
    try {
        auto manager = MakeComObject<CEventManager>();
        return manager->QueryInterface(iid, out);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

CEventManager::EventEntry* CEventManager::FindOrCreate(const std::string& name) {
    std::lock_guard lock(names_mutex_);
    auto& slot = events_[name];
    // If the allocation throws, the name keeps an empty slot, and the next call for it fills that
    // slot.
    if (!slot) slot = std::make_unique<EventEntry>(name, &proxy_);
    return slot.get();
}

int CEventManager::GetEvent(EventHandle* out, const std::string& name) {
    if (name.empty()) return kEventEmptyName;
    try {
        *out = reinterpret_cast<EventHandle>(FindOrCreate(name));
    } catch (const std::bad_alloc&) {
        *out = 0;
        return kEventOutOfMemory;
    }
    return kEventOk;
}

int CEventManager::GetEventWithDefault(EventHandle* out, const std::string& name,
                                       CEventHandler* default_handler) {
    if (name.empty()) return kEventEmptyName;
    if (!default_handler) return kEventInvalidHandler;
    const int result = GetEvent(out, name);
    if (result == kEventOk) Entry(*out)->default_handler.store(default_handler, std::memory_order_release);
    return result;
}

int CEventManager::AddHandler(EventHandle* out, const std::string& name, int priority,
                              CEventHandler* handler) {
    if (name.empty()) return kEventEmptyName;
    if (!handler) return kEventInvalidHandler;
    const int result = GetEvent(out, name);
    if (result != kEventOk) return result;
    EventEntry* entry = Entry(*out);
    std::lock_guard lock(handlers_mutex_);
    auto& list = entry->subscriptions;
    auto at = list.begin();
    for (; at != list.end(); ++at) {
        // Only the records ahead of the insertion point are checked for a duplicate.
        if (at->handler == handler) return kEventOk;
        // Keeps the list in falling priority, with equals in order of arrival: adding 5 to 10, 5,
        // 3 puts the new record between 5 and 3.
        if (at->priority < priority) break;
    }
    try {
        list.insert(at, Subscription{priority, handler});
    } catch (const std::bad_alloc&) {
        return kEventOutOfMemory;
    }
    return kEventOk;
}

int CEventManager::ClearDefaultHandler(EventHandle event, CEventHandler* handler) {
    if (!event) return kEventNoEvent;
    CEventHandler* expected = handler;
    // Succeeds only if `handler` is the current default. proxy_ takes its place instead of null,
    // so that unclaimed events still reach the global handler.
    if (!Entry(event)->default_handler.compare_exchange_strong(expected, &proxy_))
        return kEventInvalidHandler;
    return kEventOk;
}

int CEventManager::RemoveHandler(EventHandle event, CEventHandler* handler) {
    if (!handler) return kEventInvalidHandler;
    if (!event) return kEventNoEvent;
    std::lock_guard lock(handlers_mutex_);
    auto& list = Entry(event)->subscriptions;
    for (auto at = list.begin(); at != list.end(); ++at) {
        if (at->handler == handler) {
            list.erase(at);
            return kEventOk;
        }
    }
    return kEventInvalidHandler;
}

int CEventManager::Fire(EventHandle event, std::uint32_t mask, void* param) {
    EVENT_RECORD record;
    if (!event) return proxy_.Dispatch(&record);
    record.param = param;
    record.event = event;
    record.mask = mask & global_mask_;
    EventEntry* entry = Entry(event);
    auto& list = entry->subscriptions;
    for (auto at = list.begin(); at != list.end();) {
        // The next record is taken first, so that a handler may remove itself.
        const auto next = std::next(at);
        // Results add up and do not stop the loop: answers of 0, 1 and 0 leave bit 0 set, the
        // third handler still runs, and the default is skipped.
        record.flags |= static_cast<std::uint32_t>(at->handler->Dispatch(&record));
        at = next;
    }
    if ((record.flags & 1u) == 0) {
        if (CEventHandler* fallback = entry->default_handler.load(std::memory_order_acquire)) {
            fallback->Dispatch(&record);
        }
    }
    return kEventOk;
}

int CEventManager::SetGlobalHandler(CEventHandler* handler) {
    if (!handler) return kEventInvalidHandler;
    global_handler_.store(handler, std::memory_order_release);
    return kEventOk;
}

int CEventManager::ClearGlobalHandler(CEventHandler* handler) {
    // A copy is passed because a failed exchange overwrites `expected` with the handler actually
    // set.
    CEventHandler* expected = handler;
    if (!global_handler_.compare_exchange_strong(expected, nullptr)) return kEventInvalidHandler;
    return kEventOk;
}

int CEventManager::HasGlobalHandler() {
    return global_handler_.load(std::memory_order_acquire) ? 1 : 0;
}

std::uint32_t CEventManager::GetGlobalMask() {
    return global_mask_;
}

// Answers 1 whether or not a global handler is set.
int CEventManager::GlobalHandlerProxy::Dispatch(EVENT_RECORD* record) {
    if (CEventHandler* global = owner_.global_handler_.load(std::memory_order_acquire))
        global->Dispatch(record);
    return 1;
}

}  // namespace keswin::eventmgr
