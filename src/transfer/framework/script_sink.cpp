#include "transfer/framework/script_sink.h"

#include <mutex>

namespace keswin::xfer {
namespace {

/// Forwards a script's calls to the automation object it is attached to.
class CScriptSink final : public ComObject<IDispatch, IScriptSink> {
public:
    HRESULT GetIDOfName(std::string_view name, DispId* out) override {
        ComPtr<IDispatch> target = Target();
        if (!target) return E_UNEXPECTED;
        return target->GetIDOfName(name, out);
    }
    HRESULT Invoke(DispId id, DispatchKind kind, std::vector<Variant>& arguments, Variant* result) override {
        ComPtr<IDispatch> target = Target();
        if (!target) return E_UNEXPECTED;
        return target->Invoke(id, kind, arguments, result);
    }
    HRESULT AttachObject(IDispatch* object) override {
        std::lock_guard lock(mutex_);
        target_ = ComPtr<IDispatch>(object);
        return S_OK;
    }

private:
    ComPtr<IDispatch> Target() {
        std::lock_guard lock(mutex_);
        return target_;
    }
    std::mutex mutex_;
    ComPtr<IDispatch> target_;
};

}  // namespace

ComPtr<IScriptSink> CreateScriptSink() {
    ComPtr<CScriptSink> sink = MakeComObject<CScriptSink>();
    return ComPtr<IScriptSink>(static_cast<IScriptSink*>(sink.Get()));
}

HRESULT ScriptSinkSlot::Get(IDispatch* owner, IScriptSink** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!sink_) {
        ComPtr<IScriptSink> sink = CreateScriptSink();
        if (!sink) return E_OUTOFMEMORY;
        if (Set(owner, sink.Get()) != S_OK) return E_UNEXPECTED;
    }
    *out = ComPtr<IScriptSink>(sink_).Detach();
    return S_OK;
}

HRESULT ScriptSinkSlot::Set(IDispatch* owner, IScriptSink* sink) {
    if (sink && sink->AttachObject(owner) != S_OK) return E_UNEXPECTED;
    const bool had_sink = static_cast<bool>(sink_);
    ComPtr<IScriptSink> old = std::move(sink_);
    sink_ = ComPtr<IScriptSink>(sink);
    if (!had_sink && sink_) {
        // The sink keeps the object alive until it is taken away.
        owner->AddRef();
    } else if (had_sink && !sink_) {
        old->AttachObject(nullptr);
        old = nullptr;
        // The last reference may go here: nothing of this slot is touched afterwards.
        owner->Release();
    }
    return S_OK;
}

}  // namespace keswin::xfer
