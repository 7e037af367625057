#include "utility/module_frame.h"

#include "platform/registry.h"
#include "platform/text.h"
#include "utility/resource_modules.h"

namespace keswin {

bool ModuleFrame::Attach(ModuleInstance* instance) {
    module_.SetInstance(instance);
    RegisterStrings(true);
    registration_ = CreateRegistrationEx(instance, definition_.records, definition_.language);
    if (definition_.resource_title && *definition_.resource_title)
        registration_->SetTitle(text::Utf8ToCp1252(definition_.resource_title));
    if (definition_.resource_module) AddResourceModule(definition_.records, instance, definition_.language);
    if (definition_.on_attach && !definition_.on_attach(instance)) {
        Undo();
        return false;
    }
    return true;
}

void ModuleFrame::Detach() {
    if (definition_.on_detach) definition_.on_detach();
    Undo();
}

void ModuleFrame::Undo() {
    if (definition_.resource_module) RemoveResourceModule(definition_.records, module_.Instance());
    DestroyRegistration(registration_);
    RegisterStrings(false);
}

void ModuleFrame::RegisterStrings(bool add) {
    if (definition_.strings.empty()) return;
    for (const auto& record : definition_.records) {
        if (!record.resource_key || !*record.resource_key) continue;
        if (add) {
            RegisterStringTable(record.resource_key, definition_.strings);
        } else {
            UnregisterStringTable(record.resource_key, definition_.strings);
        }
    }
}

HRESULT ModuleFrame::RegisterServer() {
    if (!registration_) return E_UNEXPECTED;
    // The module's entries are saved together, or not at all.
    RegistryBatch batch;
    const HRESULT entries = RegisterEntries(registration_.get());
    const HRESULT classes = definition_.classes.empty() ? S_OK : RegisterClassObject(registration_.get());
    if (!batch.Finish()) return E_FAIL;
    return Failed(entries) ? entries : classes;
}

HRESULT ModuleFrame::UnregisterServer() {
    if (!registration_ || !module_.Instance()) return E_UNEXPECTED;
    RegistryBatch batch;
    const HRESULT result = UnregisterModule(registration_.get(), module_.Instance()->FileName());
    return batch.Finish() ? result : E_FAIL;
}

HRESULT ModuleFrame::GetClassObject(const Guid& clsid, const Guid& iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    const ModuleClass* served = nullptr;
    for (const auto& c : definition_.classes) {
        if (c.clsid && *c.clsid == clsid) served = &c;
    }
    if (!served) return definition_.unknown_class_result;
    if (iid != IUnknown::kIid && iid != IClassFactory::kIid) return E_NOINTERFACE;
    auto factory =
        MakeComObject<CModuleClassFactory>(module_, served->create, served->factory_is_live_object);
    *out = static_cast<IClassFactory*>(factory.Detach());
    return S_OK;
}

HRESULT ModuleFrame::CanUnloadNow() const {
    return module_.CanUnload() ? S_OK : S_FALSE;
}

}  // namespace keswin
