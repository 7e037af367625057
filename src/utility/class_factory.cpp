/*
 * Forwards object creation to a function supplied by the module and passes LockServer calls to the
 * module's lock count. A factory built with counts_as_live_object also registers with the module
 * from its constructor to its destructor.
 */
#include "utility/class_factory.h"

namespace keswin {

CModuleClassFactory::CModuleClassFactory(CModuleObject& module, CreateInstanceFunction create,
                                         bool counts_as_live_object)
    : module_(module), create_(create), counts_as_live_object_(counts_as_live_object) {
    if (counts_as_live_object_) module_.ObjectCreated();
}

CModuleClassFactory::~CModuleClassFactory() {
    if (counts_as_live_object_) module_.ObjectDestroyed();
}

HRESULT CModuleClassFactory::CreateInstance(IUnknown* outer, const Guid& iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!create_) return E_UNEXPECTED;
    const HRESULT hr = create_(outer, iid, out);
    // Clears whatever a failing creation function may have left in the out pointer.
    if (Failed(hr)) *out = nullptr;
    return hr;
}

HRESULT CModuleClassFactory::LockServer(bool lock) {
    if (lock) {
        module_.Lock();
    } else {
        module_.Unlock();
    }
    return S_OK;
}

}  // namespace keswin
