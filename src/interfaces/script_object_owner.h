#pragma once

#include "platform/automation.h"
#include "platform/com.h"

namespace keswin {

/// The script side of an automation object: a dispatch object that scripts hold and that passes
/// every call on to the object it is attached to. A session attaches the same sink to the next
/// object when it replaces one (a new transfer method), so scripts keep working.
struct IScriptSink : IUnknown {
    static constexpr Guid kIid = MakeGuid("{F29E5D01-E15D-11CE-907F-0000C0B0840D}");
    /// Attaches the sink to `object` (null detaches it; calls then fail).
    virtual HRESULT AttachObject(IDispatch* object) = 0;

protected:
    ~IScriptSink() = default;
};

/// An automation object that hands scripts a sink instead of itself.
struct IScriptObjectOwner : IUnknown {
    static constexpr Guid kIid = MakeGuid("{F29E5D00-E15D-11CE-907F-0000C0B0840D}");
    /// The sink, made on first request; a reference for the caller.
    virtual HRESULT GetSink(IScriptSink** out) = 0;
    /// Replaces the sink (null removes it).
    virtual HRESULT SetSink(IScriptSink* sink) = 0;

protected:
    ~IScriptObjectOwner() = default;
};

}  // namespace keswin
