#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/com.h"
#include "platform/module_loader.h"
#include "utility/languages.h"

namespace keswin {

/// The registry key under HKEY_LOCAL_MACHINE that holds the suite's catalogue.
inline constexpr std::string_view kSuiteKey = "Software\\Varnel\\Velkor Keswin\\7.0";
inline constexpr std::string_view kDllsKey = "Software\\Varnel\\Velkor Keswin\\7.0\\DLLs";
inline constexpr std::string_view kObjectsKey = "Software\\Varnel\\Velkor Keswin\\7.0\\Objects";
inline constexpr std::string_view kResourcesKey = "Software\\Varnel\\Velkor Keswin\\7.0\\Resources";
/// The name of a language under a resource key in the Resources tree ("0407").
std::string ResourceLanguageKey(LanguageId language);

/// What a module says about itself for the catalogue: a constant of each module.
struct ModuleRegistrationRecord {
    const Guid* clsid = nullptr;         ///< the module's class, or null (no object entry, no COM class)
    const char* name = "";               ///< "EventManager"
    const char* object_path = "";        ///< key of its entry in the Objects tree ("CommMethod\Telnet")
    const char* description = "";        ///< "Event manager module"
    int module_number = -1;              ///< -1 when the module has none
    const char* resource_key = nullptr;  ///< key of its translatable texts, or null
    unsigned title_string_id = 0;        ///< its title text, 0 when none
};

/// Size and last-write time of a module file, as the "DLLs" entries keep them.
struct ModuleFileStamp {
    std::uint64_t size = 0;
    std::uint64_t time = 0;  ///< nanoseconds of the file clock

    friend bool operator==(const ModuleFileStamp&, const ModuleFileStamp&) = default;
};
std::optional<ModuleFileStamp> ReadModuleFileStamp(const std::filesystem::path& path);

/// A module's registration: its file, its records and the language of its texts. Writes and removes
/// the module's entries in the catalogue ("DLLs", "Objects", "Resources") and its COM classes
/// ("CLSID\{...}\InProcServer32"). Made at module load; the inventory manager also makes one for a
/// module that does not register itself.
class CModuleRegistration {
public:
    CModuleRegistration(ModuleInstance* instance, std::span<const ModuleRegistrationRecord> records,
                        LanguageId language);

    ModuleInstance* Instance() const { return instance_; }
    std::span<const ModuleRegistrationRecord> Records() const { return records_; }
    LanguageId Language() const { return language_; }
    /// The title written in the resources entries, in place of the title string looked up by id
    /// (a language module knows its own; code page 1252).
    void SetTitle(std::string title) { title_ = std::move(title); }
    const std::optional<std::string>& Title() const { return title_; }

private:
    ModuleInstance* instance_;
    std::vector<ModuleRegistrationRecord> records_;
    LanguageId language_;
    std::optional<std::string> title_;
};

/// A registration over one record (`with_record` false or a null record: no record, only the module's
/// "DLLs" entry), in English.
std::unique_ptr<CModuleRegistration> CreateRegistration(bool with_record,
                                                        const ModuleRegistrationRecord* record,
                                                        ModuleInstance* instance);
/// A registration over several records in a language.
std::unique_ptr<CModuleRegistration> CreateRegistrationEx(ModuleInstance* instance,
                                                          std::span<const ModuleRegistrationRecord> records,
                                                          LanguageId language);
void DestroyRegistration(std::unique_ptr<CModuleRegistration>& registration);

/// Writes the module's "DLLs" entry (path, size, time), an "Objects" entry for each record with a class
/// identifier and a "Resources" entry (file, language, title text) for each record with a resource key.
/// S_OK, E_POINTER for a null registration, E_FAIL when the registry refused a write.
HRESULT RegisterEntries(CModuleRegistration* registration);
/// Registers the COM class of each record that has one: "CLSID\{...}\InProcServer32" = the module path.
HRESULT RegisterClassObject(CModuleRegistration* registration);
/// Removes everything registered for the module file `file_name` (without folder, any case): its
/// "DLLs" entry, the "Objects" and "Resources" entries that name it and the COM classes served by it.
/// Works from the registry alone, so any registration object will do. S_OK, E_POINTER, E_FAIL.
HRESULT UnregisterModule(CModuleRegistration* registration, std::string_view file_name);

}  // namespace keswin
