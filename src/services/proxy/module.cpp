// The module Ulvane: registration of the proxy/stub server of one interface. The suite runs every
// object in process, so there is nothing to marshal: the class object export says that no class is
// available.
#include "platform/com_creation.h"
#include "platform/export.h"
#include "services/proxy/proxy_registration.h"

using keswin::HRESULT;

KESWIN_EXPORT HRESULT DllRegisterServer() {
    return keswin::proxy::RegisterProxy(true) ? keswin::S_OK : keswin::E_UNEXPECTED;
}

KESWIN_EXPORT HRESULT DllUnregisterServer() {
    return keswin::proxy::RegisterProxy(false) ? keswin::S_OK : keswin::E_UNEXPECTED;
}

/// A truth value, not a result code: 1 when registered.
KESWIN_EXPORT HRESULT VarnelRegisterSelf() {
    return keswin::proxy::RegisterProxy(true) ? 1 : 0;
}

KESWIN_EXPORT HRESULT DllGetClassObject(const keswin::Guid&, const keswin::Guid&, void** out) {
    if (out) *out = nullptr;
    return keswin::CLASS_E_CLASSNOTAVAILABLE;
}

KESWIN_EXPORT HRESULT DllCanUnloadNow() {
    return keswin::S_OK;
}
