#pragma once

#include "interfaces/script_object_owner.h"

namespace keswin::xfer {

/// Makes the sink that an automation object of a transfer method hands to scripts: a dispatch
/// object that passes every call on to the object it is attached to, and fails the calls while it
/// is attached to none.
ComPtr<IScriptSink> CreateScriptSink();

/// The script sink of one automation object: made on first request and attached to the object;
/// while attached it keeps the object alive, and taking it away (a null sink) lets the object go.
/// Serves `IScriptObjectOwner::GetSink` and `SetSink` of the transfer objects.
class ScriptSinkSlot {
public:
    HRESULT Get(IDispatch* owner, IScriptSink** out);
    HRESULT Set(IDispatch* owner, IScriptSink* sink);

private:
    ComPtr<IScriptSink> sink_;
};

}  // namespace keswin::xfer
