#pragma once

#include "platform/com.h"
#include "utility/module_object.h"

namespace keswin {

/// A module's own rule for making one of its objects: the outer object (modules of the suite do not
/// aggregate, so most refuse one), the interface asked for and the out pointer (null on failure).
using CreateInstanceFunction = HRESULT (*)(IUnknown* outer, const Guid& iid, void** out);

/// The class factory that every COM module hands out from `DllGetClassObject`: answers IUnknown and
/// IClassFactory, counts `LockServer` in the module's counts and leaves `CreateInstance` to the
/// module's rule. Some modules count their factories as live objects too.
class CModuleClassFactory final : public ComObject<IClassFactory> {
public:
    CModuleClassFactory(CModuleObject& module, CreateInstanceFunction create, bool counts_as_live_object);

    HRESULT CreateInstance(IUnknown* outer, const Guid& iid, void** out) override;
    HRESULT LockServer(bool lock) override;

private:
    ~CModuleClassFactory() override;

    CModuleObject& module_;
    CreateInstanceFunction create_;
    bool counts_as_live_object_;
};

}  // namespace keswin
