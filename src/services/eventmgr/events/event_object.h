#pragma once

#include <string>
#include <string_view>

#include "interfaces/event_manager.h"
#include "platform/com.h"

namespace keswin {

/// One named event of one session's event manager, held by a client: to fire it, or to keep a handler
/// subscribed for the object's lifetime. Built with a handler it subscribes it (and unsubscribes it at
/// destruction); built without one it only finds or registers the event. Keeps a reference to the
/// manager. Not locked: each owner uses its own objects.
class CEventObject {
public:
    explicit CEventObject(IEventManager* manager);
    /// Subscribes `handler` at `priority`, or finds the event when the handler is null. A failed
    /// manager call leaves the handle 0; firing then reaches only the manager's global handler.
    CEventObject(IEventManager* manager, std::string_view name, CEventHandler* handler, int priority = 0);
    virtual ~CEventObject();
    CEventObject(const CEventObject&) = delete;
    CEventObject& operator=(const CEventObject&) = delete;

    /// Subscribes a handler to the object's event and keeps the handle; the manager's result. The
    /// handler is not recorded: set it with `SetHandler` first when the destructor should remove it.
    int AddHandler(int priority, CEventHandler* handler);
    void SetName(std::string_view name) { name_ = name; }
    void SetHandler(CEventHandler* handler) { handler_ = handler; }

    /// Fires the event with an argument block (word 0 the result, set to 0 by the caller).
    int Fire(void* block, std::uint32_t mask = 0);
    int Fire(EventBlock& block) { return Fire(&block); }

    EventHandle Handle() const { return handle_; }
    const std::string& Name() const { return name_; }
    IEventManager* Manager() const { return manager_.Get(); }
    CEventHandler* Handler() const { return handler_; }

private:
    EventHandle handle_ = 0;
    ComPtr<IEventManager> manager_;
    std::string name_;
    CEventHandler* handler_ = nullptr;
};

// The kinds of event object, one per argument shape. They behave alike; the kind documents what the
// block of the event carries.

/// Events without data or with one plain value ("XferSetXferMode", "RecordNewScreenEvent", ...).
class CSimpleEventObject final : public CEventObject {
public:
    using CEventObject::CEventObject;
};
/// Text events ("SendStringEvent", "RecordSynchKeyEvent", "RecordRawCommandEvent").
class CStringEventObject final : public CEventObject {
public:
    CStringEventObject(IEventManager* manager, std::string_view name, CEventHandler* handler = nullptr)
        : CEventObject(manager, name, handler, 0) {}
};
/// Data-buffer events ("RecordIncomingDataEvent", "RecordOutgoingDataEvent").
class CDataEventObject final : public CEventObject {
public:
    CDataEventObject(IEventManager* manager, std::string_view name, CEventHandler* handler = nullptr)
        : CEventObject(manager, name, handler, 0) {}
};
/// Settings-record events ("CommGetPaceConfig", "CommSetPaceConfig", "ConfigUsingFile", ...).
class CConfigEventObject final : public CEventObject {
public:
    CConfigEventObject(IEventManager* manager, std::string_view name, CEventHandler* handler = nullptr)
        : CEventObject(manager, name, handler, 0) {}
};
/// "XferSend", "XferReceive".
class CXferEventObject final : public CEventObject {
public:
    CXferEventObject(IEventManager* manager, std::string_view name, CEventHandler* handler = nullptr)
        : CEventObject(manager, name, handler, 0) {}
};
/// "RecordSynchOutgoingDataEvent".
class CSynchDataEventObject final : public CEventObject {
public:
    CSynchDataEventObject(IEventManager* manager, std::string_view name, CEventHandler* handler = nullptr)
        : CEventObject(manager, name, handler, 0) {}
};
/// The subscribing form that communication and transfer modules build for their handlers.
class CHandlerEventObject final : public CEventObject {
public:
    CHandlerEventObject(IEventManager* manager, std::string_view name, CEventHandler* handler)
        : CEventObject(manager, name, handler, 0) {}
};

}  // namespace keswin
