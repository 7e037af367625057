#pragma once

#include <mutex>

#include "interfaces/script_object_owner.h"

namespace keswin {

/// The sink that `CreateScriptSink` makes: what a script holds in place of a session's (or a
/// method's) automation object. Every call goes to the object attached now; with none attached the
/// call fails with E_UNEXPECTED. It holds a reference on that object while attached, so that a
/// script never calls into an object that went away; the owner detaches it when it closes.
class ScriptSink final : public ComObject<IScriptSink, IDispatch> {
public:
    HRESULT AttachObject(IDispatch* object) override;
    HRESULT GetIDOfName(std::string_view name, DispId* out) override;
    HRESULT Invoke(DispId id, DispatchKind kind, std::vector<Variant>& arguments, Variant* result) override;

private:
    ComPtr<IDispatch> Attached();

    std::mutex mutex_;
    ComPtr<IDispatch> object_;
};

/// Makes a sink that is attached to nothing yet.
ComPtr<IScriptSink> CreateScriptSink();

}  // namespace keswin
