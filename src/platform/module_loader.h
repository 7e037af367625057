#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace keswin {

/// Why a module's entry point is called.
enum class ModuleReason { ProcessDetach = 0, ProcessAttach = 1 };

/// One loaded module (a shared object). Its address stays valid while the module is loaded.
class ModuleInstance {
public:
    const std::filesystem::path& Path() const { return path_; }
    /// The file name with extension, without folder.
    std::string FileName() const { return path_.filename().string(); }
    /// The address of a named export, or null.
    void* GetExport(std::string_view name) const;

private:
    friend class ModuleLoader;
    std::filesystem::path path_;
    void* handle_ = nullptr;
    int loads_ = 0;
};

/// The signature of the optional export "ModuleEntry" that every module may define: called by the
/// loader itself, with attach at the first load and detach at the last free. A module that answers
/// false to attach is not loaded.
using ModuleEntryFunction = bool (*)(ModuleInstance* instance, ModuleReason reason);
inline constexpr const char* kModuleEntryName = "ModuleEntry";

/// Loads modules with RTLD_LOCAL and counts loads per file: the entry point runs once per first
/// load and last free, whatever the system's loader does underneath (it may keep the code mapped).
class ModuleLoader {
public:
    /// Loads a module or raises its count; null on failure, with the reason in `error`.
    static ModuleInstance* Load(const std::filesystem::path& path, std::string* error = nullptr);
    /// Lowers the count; the last free calls detach and closes the module.
    static void Free(ModuleInstance* module);
    /// A loaded module by file name (with or without extension, without regard to case), or null.
    static ModuleInstance* Find(std::string_view file_name);
};

}  // namespace keswin
