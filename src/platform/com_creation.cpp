#include "platform/com_creation.h"

#include "platform/module_loader.h"
#include "platform/registry.h"

namespace keswin {

std::string InProcServerKey(const Guid& clsid) {
    return "CLSID\\" + clsid.ToString() + "\\InProcServer32";
}

HRESULT CoGetClassObject(const Guid& clsid, const Guid& iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    const auto path = Registry::GetString(RegistryRoot::ClassesRoot, InProcServerKey(clsid), "");
    if (!path || path->empty()) return REGDB_E_CLASSNOTREG;
    ModuleInstance* module = ModuleLoader::Load(*path);
    if (!module) return CLASS_E_CLASSNOTAVAILABLE;
    auto get = reinterpret_cast<DllGetClassObjectFunction>(module->GetExport("DllGetClassObject"));
    if (!get) {
        ModuleLoader::Free(module);
        return CLASS_E_CLASSNOTAVAILABLE;
    }
    // The module stays loaded: objects and factories it handed out may outlive this call.
    return get(clsid, iid, out);
}

HRESULT CoCreateInstance(const Guid& clsid, const Guid& iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    ComPtr<IClassFactory> factory;
    const HRESULT hr = CoGetClassObject(clsid, IClassFactory::kIid, factory.PutVoid());
    if (Failed(hr)) return hr;
    return factory->CreateInstance(nullptr, iid, out);
}

}  // namespace keswin
