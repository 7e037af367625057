#pragma once

#include <optional>

#include "platform/automation.h"
#include "platform/com.h"

namespace keswin {

// Helpers for automation members: handing an object's `IDispatch` to a script, and raising a
// numbered automation error that the script engine reports.

/// The automation interface of an object, with a reference for the caller; null when it has none.
ComPtr<IDispatch> GetInterfaceDispatch(IUnknown* object);
/// Same, for an object that the caller owns as a target of its own members.
ComPtr<IDispatch> GetTargetDispatch(IUnknown* object);

/// Records automation error `number` for the member running on this thread and gives the result the
/// member returns (`DISP_E_EXCEPTION`): `return RaiseDispatchError(423);`.
HRESULT RaiseDispatchError(int number);
/// The error a member raised on this thread since the last call, which the script engine takes after
/// an `Invoke` that answered `DISP_E_EXCEPTION`.
std::optional<int> TakeDispatchError();

}  // namespace keswin
