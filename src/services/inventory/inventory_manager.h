#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string_view>

#include "interfaces/inventory.h"
#include "services/inventory/inventory_tree.h"

namespace keswin::inventory {

/// The inventory manager: keeps the registry catalogue of installed modules up to date and answers
/// look-ups in it. The host program makes one, refreshes it with the module folders and hands it to
/// every session, which finds its communication and transfer methods by category and name here.
///
/// `Refresh` registers every new or changed module (loading it and calling its own registration, or
/// registering it generically), unregisters modules that are gone, and reads the Objects and Resources
/// trees into memory. An unchanged module is not loaded, so a second scan loads nothing.
class CInventoryManager final : public ComObject<IInventoryManager, IInventoryManager2> {
public:
    CInventoryManager();

    /// The module's creation rule.
    static HRESULT Create(IUnknown* outer, const Guid& iid, void** out);

    int Refresh(const char* folders) override;
    int Refresh(const char* folders, bool scan) override;
    int GetObjectChild(InventoryNodeHandle node, int index, int* is_folder, std::string* name) override;
    int GetObjectInfo(InventoryNodeHandle node, ITEMInfo* info) override;
    int FindObject(InventoryNodeHandle start, const char* path, InventoryNodeHandle* out) override;
    int GetResourceChild(InventoryNodeHandle node, int index, int* is_folder, std::string* name) override;
    int GetResourceInfo(InventoryNodeHandle node, std::string* file_name, std::string* language,
                        std::string* title) override;
    int FindResourceEntry(InventoryNodeHandle start, const char* path, InventoryNodeHandle* out) override;
    int Uninstall(const char* folders) override;

private:
    ~CInventoryManager() override;
    void OnFinalRelease() override;

    void Scan(std::string_view folders);
    void RegisterModule(const std::filesystem::path& path);
    void UnregisterListedModules();
    static int Child(const InventoryNode* root, InventoryNodeHandle node, int index, int* is_folder,
                     std::string* name, bool objects);
    static int Find(const InventoryNode* root, InventoryNodeHandle start, const char* path,
                    InventoryNodeHandle* out);

    std::mutex mutex_;
    std::unique_ptr<InventoryNode> objects_;
    std::unique_ptr<InventoryNode> resources_;
};

}  // namespace keswin::inventory
