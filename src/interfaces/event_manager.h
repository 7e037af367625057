#pragma once

#include <cstdint>
#include <string>

#include "platform/com.h"

namespace keswin {

/// The opaque handle of one named event of a manager; 0 is no event. Valid while the manager lives.
using EventHandle = std::uintptr_t;

/// Built on the firing thread's stack for one firing and handed to every handler.
struct EVENT_RECORD {
    void* param = nullptr;  ///< the firer's argument block (`EventBlock`, as a rule)
    EventHandle event = 0;  ///< the event being fired
    std::uint32_t reserved = 0;
    std::uint32_t mask = 0;   ///< the firer's mask ANDed with the global mask (always 0)
    std::uint32_t flags = 0;  ///< handler results ORed together; bit 0 = handled
};

/// The argument block that firers pass as the record's param: word 0 the result (the firer sets it
/// to 0, a handler stores its result there), word 1 the argument (a value or a pointer to a record),
/// word 2 for the few events that need a further one.
struct EventBlock {
    std::intptr_t result = 0;
    std::intptr_t arg = 0;
    std::intptr_t extra = 0;
};

/// The root of every handler interface: the manager calls `Dispatch` with the record and ORs the
/// result into the record's flags.
class CEventHandler {
public:
    virtual ~CEventHandler() = default;
    virtual int Dispatch(EVENT_RECORD* record) = 0;
};

inline constexpr Guid CLSID_EventManager = MakeGuid("{9D53C842-D621-11CD-A333-0000C01A734A}");

/// Results of `IEventManager` operations.
enum EventManagerResult : int {
    kEventOk = 0,
    kEventOutOfMemory = 2,
    kEventNoEvent = 3,
    kEventEmptyName = 5,
    kEventInvalidHandler = 6,
};

/// The publish-and-subscribe switchboard of one session: named events, handlers in priority order,
/// a default handler per event and one global handler.
struct IEventManager : IUnknown {
    static constexpr Guid kIid = MakeGuid("{9D53C843-D621-11CD-A333-0000C01A734A}");

    virtual int GetEvent(EventHandle* out, const std::string& name) = 0;
    virtual int GetEventWithDefault(EventHandle* out, const std::string& name,
                                    CEventHandler* default_handler) = 0;
    virtual int AddHandler(EventHandle* out, const std::string& name, int priority,
                           CEventHandler* handler) = 0;
    virtual int ClearDefaultHandler(EventHandle event, CEventHandler* handler) = 0;
    virtual int RemoveHandler(EventHandle event, CEventHandler* handler) = 0;
    virtual int Fire(EventHandle event, std::uint32_t mask, void* param) = 0;
    virtual int SetGlobalHandler(CEventHandler* handler) = 0;
    virtual int ClearGlobalHandler(CEventHandler* handler) = 0;
    virtual int HasGlobalHandler() = 0;
    virtual std::uint32_t GetGlobalMask() = 0;

protected:
    ~IEventManager() = default;
};

}  // namespace keswin
