#pragma once

#include <string>

#include "platform/com.h"

namespace keswin {

inline constexpr Guid CLSID_InventoryManager = MakeGuid("{8FC0B7B0-0BA9-11CE-A333-0000C09C987D}");

/// A node of the inventory's Objects or Resources tree; null is the root.
struct InventoryNode;
using InventoryNodeHandle = const InventoryNode*;

/// The client's record of one object entry.
struct ITEMInfo {
    std::string name;
    std::string description;
    std::string other;  ///< left as the caller set it
    std::string clsid_text;
    std::string module;
    Guid clsid;
};

/// The catalogue of installed modules, their objects by category ("CommMethod\Telnet") and their
/// language resources. Results: 0 success, 1 failure or not found.
struct IInventoryManager : IUnknown {
    static constexpr Guid kIid = MakeGuid("{A613B8F0-0BA9-11CE-A333-0000C09C987D}");

    /// Folders separated by ";". Always scans them.
    virtual int Refresh(const char* folders) = 0;
    virtual int GetObjectChild(InventoryNodeHandle node, int index, int* is_folder, std::string* name) = 0;
    virtual int GetObjectInfo(InventoryNodeHandle node, ITEMInfo* info) = 0;
    virtual int FindObject(InventoryNodeHandle start, const char* path, InventoryNodeHandle* out) = 0;
    virtual int GetResourceChild(InventoryNodeHandle node, int index, int* is_folder, std::string* name) = 0;
    virtual int GetResourceInfo(InventoryNodeHandle node, std::string* file_name, std::string* language,
                                std::string* title) = 0;
    virtual int FindResourceEntry(InventoryNodeHandle start, const char* path, InventoryNodeHandle* out) = 0;
    virtual int Uninstall(const char* folders) = 0;

protected:
    ~IInventoryManager() = default;
};

/// The same operations; `Refresh` takes a scan flag (without it only the trees are read again).
struct IInventoryManager2 : IUnknown {
    static constexpr Guid kIid = MakeGuid("{763BAF51-37ED-11D0-8182-080009E6E3C0}");

    virtual int Refresh(const char* folders, bool scan) = 0;
    virtual int GetObjectChild(InventoryNodeHandle node, int index, int* is_folder, std::string* name) = 0;
    virtual int GetObjectInfo(InventoryNodeHandle node, ITEMInfo* info) = 0;
    virtual int FindObject(InventoryNodeHandle start, const char* path, InventoryNodeHandle* out) = 0;
    virtual int GetResourceChild(InventoryNodeHandle node, int index, int* is_folder, std::string* name) = 0;
    virtual int GetResourceInfo(InventoryNodeHandle node, std::string* file_name, std::string* language,
                                std::string* title) = 0;
    virtual int FindResourceEntry(InventoryNodeHandle start, const char* path, InventoryNodeHandle* out) = 0;
    virtual int Uninstall(const char* folders) = 0;

protected:
    ~IInventoryManager2() = default;
};

}  // namespace keswin
