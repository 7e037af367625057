/*
 * Obtains the inventory manager by up to three routes: creation by class id, the same again after
 * the module has registered itself, and the module's own class factory. Whichever route succeeds,
 * the inventory is refreshed over the module folder before it is returned.
 */
#include "host/inventory_bootstrap.h"

#include "platform/com_creation.h"
#include "platform/files.h"
#include "platform/module_loader.h"

namespace keswin::host {

namespace {

// The file of the inventory module, found without regard to case.
constexpr const char* kInventoryModule = "Tarbet.so";

}  // namespace

ComPtr<IInventoryManager2> OpenInventory(const std::filesystem::path& module_dir) {
    ComPtr<IInventoryManager2> inventory = CreateInstance<IInventoryManager2>(CLSID_InventoryManager);
    if (!inventory) {
        const auto file = files::FindNoCase(module_dir, kInventoryModule);
        if (!file) return nullptr;
        // Nothing here unloads the module: the exports called below, and the objects they make,
        // run its code.
        ModuleInstance* module = ModuleLoader::Load(*file);
        if (!module) return nullptr;
        if (auto self_register = reinterpret_cast<DllPlainFunction>(module->GetExport("DllRegisterServer")))
            self_register();
        // This second try is the test of the registration, whose own result is not looked at.
        inventory = CreateInstance<IInventoryManager2>(CLSID_InventoryManager);
        if (!inventory) {
            // Registration failed: ask the module for the class directly.
            auto get_class =
                reinterpret_cast<DllGetClassObjectFunction>(module->GetExport("DllGetClassObject"));
            ComPtr<IClassFactory> factory;
            if (!get_class ||
                Failed(get_class(CLSID_InventoryManager, IClassFactory::kIid, factory.PutVoid())) || !factory)
                return nullptr;
            // The result is not read: if no object is made, inventory stays null, the refresh is
            // skipped and the caller gets null.
            factory->CreateInstance(nullptr, IInventoryManager2::kIid, inventory.PutVoid());
        }
    }
    if (inventory) {
        const std::string folders = module_dir.string();
        inventory->Refresh(folders.c_str(), true);
    }
    return inventory;
}

}  // namespace keswin::host
