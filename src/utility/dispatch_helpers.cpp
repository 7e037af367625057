/*
 * Looks up IDispatch through QueryInterface and keeps a raised error number in a per-thread slot,
 * where a later raise replaces an earlier one.
 */
#include "utility/dispatch_helpers.h"

#include <utility>

namespace keswin {

namespace {

thread_local std::optional<int> t_error;

}  // namespace

ComPtr<IDispatch> GetInterfaceDispatch(IUnknown* object) {
    ComPtr<IDispatch> dispatch;
    if (object) object->QueryInterface(IDispatch::kIid, dispatch.PutVoid());
    return dispatch;
}

ComPtr<IDispatch> GetTargetDispatch(IUnknown* object) {
    return GetInterfaceDispatch(object);
}

HRESULT RaiseDispatchError(int number) {
    t_error = number;
    return DISP_E_EXCEPTION;
}

std::optional<int> TakeDispatchError() {
    // Taking the number empties the slot, so it is reported once.
    return std::exchange(t_error, std::nullopt);
}

}  // namespace keswin
