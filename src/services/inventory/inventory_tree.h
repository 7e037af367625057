#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interfaces/inventory.h"
#include "platform/registry.h"

namespace keswin {

/// One object entry of the catalogue ("Objects" tree).
struct CObjectItem {
    std::string name;
    std::string description;
    std::string module;
    std::string clsid_text;
    Guid clsid;  ///< zero when the text is missing or no identifier
};

/// One language resource entry ("Resources" tree).
struct CResourceItem {
    std::string file_name;
    std::string language;
    std::string title;
};

/// A key of one of the catalogue's trees as read from the registry: its name, its subkeys in
/// enumeration order and the entry of the key when it has values. Clients hold nodes as handles.
struct InventoryNode {
    std::string name;
    std::vector<std::unique_ptr<InventoryNode>> children;
    std::optional<CObjectItem> object;
    std::optional<CResourceItem> resource;

    /// Reads a registry key and everything below it.
    static std::unique_ptr<InventoryNode> Read(std::string_view key, bool objects);
    /// The node at a backslash-separated path below this one (names without regard to case); this
    /// node for the empty path; null when a component is missing.
    const InventoryNode* Find(std::string_view path) const;
};

/// Deletes, depth first, every key below `key` that has neither subkeys nor values; true when `key`
/// itself ended up empty.
bool PruneEmptyKeys(RegistryRoot root, const std::string& key);

}  // namespace keswin
