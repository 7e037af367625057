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

}  // namespace keswin::xfer
