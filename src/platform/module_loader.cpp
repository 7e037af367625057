#include "platform/module_loader.h"

#include <dlfcn.h>

#include <list>
#include <mutex>

#include "platform/text.h"

namespace keswin {

namespace {

struct Modules {
    std::recursive_mutex mutex;  // entry points may load further modules
    std::list<ModuleInstance> loaded;
};

Modules& M() {
    static Modules modules;
    return modules;
}

}  // namespace

void* ModuleInstance::GetExport(std::string_view name) const {
    if (!handle_) return nullptr;
    return ::dlsym(handle_, std::string(name).c_str());
}

ModuleInstance* ModuleLoader::Load(const std::filesystem::path& path, std::string* error) {
    std::error_code ec;
    std::filesystem::path full = std::filesystem::weakly_canonical(path, ec);
    if (ec) full = path;

    std::lock_guard lock(M().mutex);
    for (auto& module : M().loaded) {
        if (module.path_ == full) {
            ++module.loads_;
            return &module;
        }
    }
    void* handle = ::dlopen(full.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        if (error) {
            const char* why = ::dlerror();
            *error = why ? why : "cannot load module";
        }
        return nullptr;
    }
    ModuleInstance& module = M().loaded.emplace_back();
    module.path_ = full;
    module.handle_ = handle;
    module.loads_ = 1;
    if (auto entry = reinterpret_cast<ModuleEntryFunction>(module.GetExport(kModuleEntryName))) {
        if (!entry(&module, ModuleReason::ProcessAttach)) {
            ::dlclose(handle);
            // The entry point may have loaded further modules, which stay: remove this one only.
            M().loaded.remove_if([&](const ModuleInstance& m) { return &m == &module; });
            if (error) *error = "the module refused to start";
            return nullptr;
        }
    }
    return &module;
}

void ModuleLoader::Free(ModuleInstance* module) {
    if (!module) return;
    std::lock_guard lock(M().mutex);
    if (--module->loads_ > 0) return;
    if (auto entry = reinterpret_cast<ModuleEntryFunction>(module->GetExport(kModuleEntryName))) {
        entry(module, ModuleReason::ProcessDetach);
    }
    ::dlclose(module->handle_);
    M().loaded.remove_if([&](const ModuleInstance& m) { return &m == module; });
}

ModuleInstance* ModuleLoader::Find(std::string_view file_name) {
    std::lock_guard lock(M().mutex);
    for (auto& module : M().loaded) {
        const std::string name = module.path_.filename().string();
        const std::string stem = module.path_.stem().string();
        if (text::EqualsNoCase(name, file_name) || text::EqualsNoCase(stem, file_name)) return &module;
    }
    return nullptr;
}

}  // namespace keswin
