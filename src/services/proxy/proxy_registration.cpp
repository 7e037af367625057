#include "services/proxy/proxy_registration.h"

#include "platform/module_loader.h"
#include "platform/registry.h"

namespace keswin::proxy {

namespace {

constexpr auto kCr = RegistryRoot::ClassesRoot;

}  // namespace

bool RegisterProxy(bool install) {
    ModuleInstance* self = ModuleLoader::Find("Ulvane");
    if (!self || self->Path().empty()) return false;
    const std::string iid = IID_IApartmentCallCallback.ToString();
    const std::string class_key = "CLSID\\" + iid;
    const std::string interface_key = "Interface\\" + iid;

    if (!install) {
        if (!Registry::DeleteKeyTree(kCr, class_key)) return false;
        return Registry::DeleteKeyTree(kCr, interface_key);
    }
    const std::string server = class_key + "\\InProcServer32";
    if (!Registry::CreateKey(kCr, server) ||
        !Registry::SetValue(kCr, server, "", RegistryValue::String(self->Path().string())) ||
        !Registry::SetValue(kCr, server, "ThreadingModel", RegistryValue::String("Apartment"))) {
        return false;
    }
    const std::string methods = interface_key + "\\NumMethods";
    const std::string stub = interface_key + "\\ProxyStubClsid32";
    return Registry::CreateKey(kCr, methods) &&
           Registry::SetValue(kCr, methods, "", RegistryValue::String(std::to_string(1))) &&
           Registry::CreateKey(kCr, stub) && Registry::SetValue(kCr, stub, "", RegistryValue::String(iid));
}

}  // namespace keswin::proxy
