#pragma once

#include <filesystem>

#include "interfaces/inventory.h"
#include "platform/com.h"

namespace keswin::host {

/// The inventory of the modules beside the program, refreshed over the module folder: the
/// program needs no set-up step. When the inventory's own class is not registered yet, its module
/// is registered first. Null when the inventory module is not installed.
ComPtr<IInventoryManager2> OpenInventory(const std::filesystem::path& module_dir);

}  // namespace keswin::host
