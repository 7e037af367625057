#pragma once

#include <string>

#include "platform/com.h"

namespace keswin {

/// The signature of a module's "DllGetClassObject" export.
using DllGetClassObjectFunction = HRESULT (*)(const Guid& clsid, const Guid& iid, void** out);
/// The signature of "DllCanUnloadNow", "DllRegisterServer", "DllUnregisterServer" and "VarnelRegisterSelf".
using DllPlainFunction = HRESULT (*)();

/// The registry key of a class's in-process server: "CLSID\{...}\InProcServer32" under the classes root,
/// whose default value is the module's full path.
std::string InProcServerKey(const Guid& clsid);

/// Finds the module registered for `clsid`, loads it (it then stays loaded) and asks it for the class
/// object. REGDB_E_CLASSNOTREG when no module is registered, CLASS_E_CLASSNOTAVAILABLE when it cannot be
/// loaded or has no "DllGetClassObject".
HRESULT CoGetClassObject(const Guid& clsid, const Guid& iid, void** out);

/// Creates an object by class identifier without an outer object.
HRESULT CoCreateInstance(const Guid& clsid, const Guid& iid, void** out);

template <class I>
ComPtr<I> CreateInstance(const Guid& clsid, HRESULT* result = nullptr) {
    ComPtr<I> object;
    const HRESULT hr = CoCreateInstance(clsid, I::kIid, object.PutVoid());
    if (result) *result = hr;
    return object;
}

}  // namespace keswin
