// The module Tarbet: the inventory manager's class.
#include "services/inventory/inventory_manager.h"
#include "utility/module_frame.h"

namespace {

using namespace keswin;

constexpr ModuleRegistrationRecord kRecords[] = {
    {&CLSID_InventoryManager, "InventoryManager", "InventoryManager", "Inventory manager module", -1, nullptr,
     0},
};

// The factory itself keeps the module loaded while it exists.
constexpr ModuleClass kClasses[] = {
    {&CLSID_InventoryManager, &inventory::CInventoryManager::Create, true},
};

constexpr ModuleDefinition kModule{.records = kRecords, .classes = kClasses};

}  // namespace

KESWIN_DEFINE_MODULE(kModule)
