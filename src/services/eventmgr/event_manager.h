#pragma once

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "interfaces/event_manager.h"

namespace keswin::eventmgr {

/// The event manager of one session (or one FTP frame): named events, each with its subscribers in
/// descending priority and a default handler that runs only when no subscriber marked the firing
/// handled. Sessions, connections, methods, transfer methods and the recorder bridge subscribe and
/// fire through it, from the UI thread and from worker threads.
///
/// Look-up and creation of names and changes to subscriber lists are locked; firing takes no lock and
/// allocates nothing, so the subscribers of one event must not change on one thread while it fires on
/// another (a handler may remove itself during its own call).
class CEventManager final : public ComObject<IEventManager> {
public:
    CEventManager();

    /// The module's creation rule: only `IEventManager`, without an outer object.
    static HRESULT Create(IUnknown* outer, const Guid& iid, void** out);

    int GetEvent(EventHandle* out, const std::string& name) override;
    int GetEventWithDefault(EventHandle* out, const std::string& name,
                            CEventHandler* default_handler) override;
    int AddHandler(EventHandle* out, const std::string& name, int priority, CEventHandler* handler) override;
    int ClearDefaultHandler(EventHandle event, CEventHandler* handler) override;
    int RemoveHandler(EventHandle event, CEventHandler* handler) override;
    int Fire(EventHandle event, std::uint32_t mask, void* param) override;
    int SetGlobalHandler(CEventHandler* handler) override;
    int ClearGlobalHandler(CEventHandler* handler) override;
    int HasGlobalHandler() override;
    std::uint32_t GetGlobalMask() override;

private:
    ~CEventManager() override;
    void OnFinalRelease() override;

    struct Subscription {
        int priority;
        CEventHandler* handler;
    };

    struct EventEntry {
        explicit EventEntry(std::string n, CEventHandler* proxy)
            : name(std::move(n)), default_handler(proxy) {}
        std::string name;
        std::atomic<CEventHandler*> default_handler;
        std::list<Subscription> subscriptions;  // descending priority
    };

    /// Passes a firing on to the global handler when one is set; answers 1 in every case.
    class GlobalHandlerProxy final : public CEventHandler {
    public:
        explicit GlobalHandlerProxy(CEventManager& owner) : owner_(owner) {}
        int Dispatch(EVENT_RECORD* record) override;

    private:
        CEventManager& owner_;
    };

    EventEntry* FindOrCreate(const std::string& name);
    static EventEntry* Entry(EventHandle event) { return reinterpret_cast<EventEntry*>(event); }

    std::mutex names_mutex_;
    std::unordered_map<std::string, std::unique_ptr<EventEntry>> events_;
    std::mutex handlers_mutex_;
    std::atomic<CEventHandler*> global_handler_{nullptr};
    const std::uint32_t global_mask_ = 0;
    GlobalHandlerProxy proxy_;
};

}  // namespace keswin::eventmgr
