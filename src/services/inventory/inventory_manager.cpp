#include "services/inventory/inventory_manager.h"

#include <map>
#include <new>
#include <system_error>

#include "platform/com_creation.h"
#include "platform/module_loader.h"
#include "platform/registry.h"
#include "platform/text.h"
#include "utility/module_frame.h"
#include "utility/registration.h"

namespace keswin::inventory {

namespace {

namespace fs = std::filesystem;
constexpr auto kLm = RegistryRoot::LocalMachine;

// Module files that are never registered (and are unregistered when a registration of one remains).
constexpr std::string_view kSkippedNamePart = "VARW";
constexpr std::string_view kModuleExtension = ".so";

struct ListedModule {
    std::string path;
    ModuleFileStamp stamp;
};

std::uint64_t Join32(std::uint32_t high, std::uint32_t low) {
    return (static_cast<std::uint64_t>(high) << 32) | low;
}

std::uint32_t Dword(const std::string& key, std::string_view name) {
    const auto value = Registry::GetValue(kLm, key, name);
    return value ? value->AsDword() : 0;
}

/// The "DLLs" list, by upper-cased file name.
std::map<std::string, ListedModule> ReadModuleList() {
    std::map<std::string, ListedModule> listed;
    for (const auto& name : Registry::SubKeys(kLm, kDllsKey)) {
        const std::string key = std::string(kDllsKey) + "\\" + name;
        ListedModule module;
        module.path = Registry::GetString(kLm, key, "Name").value_or(std::string());
        module.stamp.time = Join32(Dword(key, "FileDateHigh"), Dword(key, "FileDateLow"));
        module.stamp.size = Join32(Dword(key, "FileSizeHigh"), Dword(key, "FileSizeLow"));
        listed[text::ToUpper(name)] = std::move(module);
    }
    return listed;
}

std::vector<std::string> SplitFolders(std::string_view folders) {
    std::vector<std::string> result;
    while (!folders.empty()) {
        const std::size_t cut = folders.find(';');
        const std::string_view folder = text::Trim(folders.substr(0, cut));
        if (!folder.empty()) result.emplace_back(folder);
        folders = cut == std::string_view::npos ? std::string_view() : folders.substr(cut + 1);
    }
    return result;
}

fs::path CanonicalPath(const fs::path& path) {
    std::error_code error;
    fs::path canonical = fs::weakly_canonical(path, error);
    return error ? path : canonical;
}

}  // namespace

CInventoryManager::CInventoryManager()
    : objects_(std::make_unique<InventoryNode>()), resources_(std::make_unique<InventoryNode>()) {
    ThisModule().Module().ObjectCreated();
}

CInventoryManager::~CInventoryManager() {
    std::lock_guard lock(mutex_);
    objects_.reset();
    resources_.reset();
}

void CInventoryManager::OnFinalRelease() {
    ThisModule().Module().ObjectDestroyed();
}

HRESULT CInventoryManager::Create(IUnknown* outer, const Guid& iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (outer && iid != IUnknown::kIid) return E_NOINTERFACE;
    if (iid != IUnknown::kIid && iid != IInventoryManager::kIid && iid != IInventoryManager2::kIid) {
        return E_NOINTERFACE;
    }
    try {
        // Never aggregated, also when an outer object was given.
        return MakeComObject<CInventoryManager>()->QueryInterface(iid, out);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

int CInventoryManager::Refresh(const char* folders) {
    return Refresh(folders, true);
}

int CInventoryManager::Refresh(const char* folders, bool scan) {
    // The registrations of a scan reach the registry file in one save: a first start registers
    // every module, and a save for each of their entries would cost more than the rest of it.
    RegistryBatch batch;
    {
        std::lock_guard lock(mutex_);
        objects_ = std::make_unique<InventoryNode>();
        resources_ = std::make_unique<InventoryNode>();
    }
    if (scan) Scan(folders ? folders : "");
    {
        auto objects = InventoryNode::Read(kObjectsKey, true);
        auto resources = InventoryNode::Read(kResourcesKey, false);
        std::lock_guard lock(mutex_);
        objects_ = std::move(objects);
        resources_ = std::move(resources);
    }
    PruneEmptyKeys(kLm, std::string(kObjectsKey));
    PruneEmptyKeys(kLm, std::string(kResourcesKey));
    return 0;
}

void CInventoryManager::Scan(std::string_view folders) {
    auto listed = ReadModuleList();
    for (const auto& folder : SplitFolders(folders)) {
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(folder, error)) {
            std::error_code ignored;
            if (!entry.is_regular_file(ignored)) continue;
            if (!text::EqualsNoCase(entry.path().extension().string(), kModuleExtension)) continue;
            const std::string upper = text::ToUpper(entry.path().filename().string());
            if (upper.find(kSkippedNamePart) != std::string::npos) continue;
            const fs::path path = CanonicalPath(entry.path());
            const auto found = listed.find(upper);
            if (found != listed.end()) {
                // Unchanged: the same file at the same place with the same size and time.
                const auto stamp = ReadModuleFileStamp(path);
                const bool unchanged = text::EqualsNoCase(found->second.path, path.string()) && stamp &&
                                       *stamp == found->second.stamp;
                listed.erase(found);
                if (unchanged) continue;
            }
            RegisterModule(path);
        }
    }
    // What is left was found in no folder.
    for (const auto& [name, module] : listed) UnregisterModule(ThisModule().Registration(), name);
}

void CInventoryManager::RegisterModule(const fs::path& path) {
    ModuleInstance* module = ModuleLoader::Load(path);
    if (!module) return;
    const std::string file_name = module->FileName();
    if (auto self_register = reinterpret_cast<DllPlainFunction>(module->GetExport("VarnelRegisterSelf"))) {
        UnregisterModule(ThisModule().Registration(), file_name);
        self_register();
    }
    // A module that does not register itself, or whose own registration leaves no "DLLs" entry, is
    // entered generically, so that the next scan knows it and does not load it again.
    if (!Registry::KeyExists(kLm, std::string(kDllsKey) + "\\" + file_name)) {
        auto generic = CreateRegistration(false, nullptr, module);
        RegisterEntries(generic.get());
        DestroyRegistration(generic);
    }
    ModuleLoader::Free(module);
}

void CInventoryManager::UnregisterListedModules() {
    for (const auto& [name, module] : ReadModuleList()) UnregisterModule(ThisModule().Registration(), name);
}

int CInventoryManager::Child(const InventoryNode* root, InventoryNodeHandle node, int index, int* is_folder,
                             std::string* name, bool objects) {
    const InventoryNode* parent = node ? node : root;
    if (!parent || index < 0 || static_cast<std::size_t>(index) >= parent->children.size()) return 1;
    const InventoryNode& child = *parent->children[static_cast<std::size_t>(index)];
    if (is_folder) *is_folder = (objects ? child.object.has_value() : child.resource.has_value()) ? 0 : 1;
    if (name) *name = child.name;
    return 0;
}

int CInventoryManager::Find(const InventoryNode* root, InventoryNodeHandle start, const char* path,
                            InventoryNodeHandle* out) {
    const InventoryNode* from = start ? start : root;
    const std::string_view rest = path ? path : "";
    if (rest.empty()) {
        if (out) *out = start;
        return 0;
    }
    const InventoryNode* found = from ? from->Find(rest) : nullptr;
    if (out) *out = found;
    return found ? 0 : 1;
}

int CInventoryManager::GetObjectChild(InventoryNodeHandle node, int index, int* is_folder,
                                      std::string* name) {
    std::lock_guard lock(mutex_);
    return Child(objects_.get(), node, index, is_folder, name, true);
}

int CInventoryManager::GetObjectInfo(InventoryNodeHandle node, ITEMInfo* info) {
    std::lock_guard lock(mutex_);
    const InventoryNode* n = node ? node : objects_.get();
    if (!n || !n->object || !info) return 1;
    info->name = n->object->name;
    info->description = n->object->description;
    info->clsid_text = n->object->clsid_text;
    info->module = n->object->module;
    info->clsid = n->object->clsid;
    return 0;
}

int CInventoryManager::FindObject(InventoryNodeHandle start, const char* path, InventoryNodeHandle* out) {
    std::lock_guard lock(mutex_);
    return Find(objects_.get(), start, path, out);
}

int CInventoryManager::GetResourceChild(InventoryNodeHandle node, int index, int* is_folder,
                                        std::string* name) {
    std::lock_guard lock(mutex_);
    return Child(resources_.get(), node, index, is_folder, name, false);
}

int CInventoryManager::GetResourceInfo(InventoryNodeHandle node, std::string* file_name,
                                       std::string* language, std::string* title) {
    std::lock_guard lock(mutex_);
    const InventoryNode* n = node ? node : resources_.get();
    if (!n || !n->resource) return 1;
    if (file_name) *file_name = n->resource->file_name;
    if (language) *language = n->resource->language;
    if (title) *title = n->resource->title;
    return 0;
}

int CInventoryManager::FindResourceEntry(InventoryNodeHandle start, const char* path,
                                         InventoryNodeHandle* out) {
    std::lock_guard lock(mutex_);
    return Find(resources_.get(), start, path, out);
}

int CInventoryManager::Uninstall(const char* folders) {
    {
        std::lock_guard lock(mutex_);
        objects_ = std::make_unique<InventoryNode>();
        resources_ = std::make_unique<InventoryNode>();
    }
    UnregisterListedModules();
    Registry::DeleteKeyTree(kLm, kSuiteKey);
    Registry::DeleteKeyTree(RegistryRoot::CurrentUser, kSuiteKey);
    return 0;
}

}  // namespace keswin::inventory
