#pragma once

#include "interfaces/event_manager.h"
#include "interfaces/hose.h"
#include "platform/com.h"
#include "platform/message_loop.h"

namespace keswin {

inline constexpr Guid CLSID_DataTrace = MakeGuid("{B866DE40-5E20-11CE-A0A4-0000C02C620B}");

/// The trace component that records a session's data in both directions; created on demand by the
/// session's Trace command. 0 means success.
struct IDataTrace : IUnknown {
    static constexpr Guid kIid = MakeGuid("{B866DE41-5E20-11CE-A0A4-0000C02C620B}");
    virtual int Init(IEventManager* events) = 0;
    virtual int Start(TargetId view, HOSEOB* to_host, HOSEOB* from_host) = 0;
    virtual int Stop(TargetId view) = 0;

protected:
    ~IDataTrace() = default;
};

}  // namespace keswin
