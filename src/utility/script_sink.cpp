#include "utility/script_sink.h"

namespace keswin {

HRESULT ScriptSink::AttachObject(IDispatch* object) {
    std::lock_guard lock(mutex_);
    object_ = ComPtr<IDispatch>(object);
    return S_OK;
}

ComPtr<IDispatch> ScriptSink::Attached() {
    std::lock_guard lock(mutex_);
    return object_;
}

HRESULT ScriptSink::GetIDOfName(std::string_view name, DispId* out) {
    const ComPtr<IDispatch> object = Attached();
    if (!object) return E_UNEXPECTED;
    return object->GetIDOfName(name, out);
}

HRESULT ScriptSink::Invoke(DispId id, DispatchKind kind, std::vector<Variant>& arguments, Variant* result) {
    const ComPtr<IDispatch> object = Attached();
    if (!object) return E_UNEXPECTED;
    return object->Invoke(id, kind, arguments, result);
}

ComPtr<IScriptSink> CreateScriptSink() {
    return MakeComObject<ScriptSink>();
}

}  // namespace keswin
