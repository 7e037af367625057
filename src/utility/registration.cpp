#include "utility/registration.h"

#include <cstdio>
#include <system_error>

#include "platform/com_creation.h"
#include "platform/registry.h"
#include "platform/text.h"
#include "utility/string_tables.h"

namespace keswin {

namespace {

constexpr auto kLm = RegistryRoot::LocalMachine;
constexpr auto kCr = RegistryRoot::ClassesRoot;

std::string Join(std::string_view a, std::string_view b) {
    std::string path(a);
    if (!b.empty()) {
        if (!path.empty()) path += '\\';
        path += b;
    }
    return path;
}

bool SetString(RegistryRoot root, const std::string& key, std::string_view name, std::string_view value) {
    return Registry::SetValue(root, key, name, RegistryValue::String(value));
}

bool SetDword(const std::string& key, std::string_view name, std::uint32_t value) {
    return Registry::SetValue(kLm, key, name, RegistryValue::Dword(value));
}

bool ValueNamesFile(RegistryRoot root, const std::string& key, std::string_view value_name,
                    std::string_view file_name, bool value_is_path) {
    const auto value = Registry::GetString(root, key, value_name);
    if (!value || value->empty()) return false;
    const std::string name = value_is_path ? std::filesystem::path(*value).filename().string() : *value;
    return text::EqualsNoCase(name, file_name);
}

// Deletes every key below `key` whose `value_name` names the file; true when all deletions worked.
bool DeleteEntriesNaming(const std::string& key, std::string_view value_name, std::string_view file_name) {
    bool ok = true;
    for (const auto& sub : Registry::SubKeys(kLm, key)) {
        const std::string path = Join(key, sub);
        if (ValueNamesFile(kLm, path, value_name, file_name, false)) {
            ok = Registry::DeleteKeyTree(kLm, path) && ok;
        } else {
            ok = DeleteEntriesNaming(path, value_name, file_name) && ok;
        }
    }
    return ok;
}

}  // namespace

std::optional<ModuleFileStamp> ReadModuleFileStamp(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    const auto time = std::filesystem::last_write_time(path, error);
    if (error) return std::nullopt;
    return ModuleFileStamp{static_cast<std::uint64_t>(size),
                           static_cast<std::uint64_t>(time.time_since_epoch().count())};
}

CModuleRegistration::CModuleRegistration(ModuleInstance* instance,
                                         std::span<const ModuleRegistrationRecord> records,
                                         LanguageId language)
    : instance_(instance), records_(records.begin(), records.end()), language_(language) {}

std::unique_ptr<CModuleRegistration> CreateRegistration(bool with_record,
                                                        const ModuleRegistrationRecord* record,
                                                        ModuleInstance* instance) {
    std::span<const ModuleRegistrationRecord> records;
    if (with_record && record) records = std::span(record, 1);
    return std::make_unique<CModuleRegistration>(instance, records, kLanguageEnglish);
}

std::unique_ptr<CModuleRegistration> CreateRegistrationEx(ModuleInstance* instance,
                                                          std::span<const ModuleRegistrationRecord> records,
                                                          LanguageId language) {
    return std::make_unique<CModuleRegistration>(instance, records, language);
}

void DestroyRegistration(std::unique_ptr<CModuleRegistration>& registration) {
    registration.reset();
}

HRESULT RegisterEntries(CModuleRegistration* registration) {
    if (!registration || !registration->Instance()) return E_POINTER;
    const auto& path = registration->Instance()->Path();
    const std::string file_name = registration->Instance()->FileName();
    const auto stamp = ReadModuleFileStamp(path);
    if (!stamp) return E_FAIL;

    bool ok = true;
    const std::string dll = Join(kDllsKey, file_name);
    ok = Registry::CreateKey(kLm, dll) && ok;
    ok = SetString(kLm, dll, "Name", path.string()) && ok;
    ok = SetDword(dll, "FileDateHigh", static_cast<std::uint32_t>(stamp->time >> 32)) && ok;
    ok = SetDword(dll, "FileDateLow", static_cast<std::uint32_t>(stamp->time)) && ok;
    ok = SetDword(dll, "FileSizeHigh", static_cast<std::uint32_t>(stamp->size >> 32)) && ok;
    ok = SetDword(dll, "FileSizeLow", static_cast<std::uint32_t>(stamp->size)) && ok;

    for (const auto& record : registration->Records()) {
        if (record.clsid && record.object_path && *record.object_path) {
            const std::string key = Join(kObjectsKey, record.object_path);
            ok = Registry::CreateKey(kLm, key) && ok;
            ok = SetString(kLm, key, "Name", record.name ? record.name : "") && ok;
            ok = SetString(kLm, key, "CLSID", record.clsid->ToString()) && ok;
            ok = SetString(kLm, key, "Description", record.description ? record.description : "") && ok;
            ok = SetString(kLm, key, "Module", file_name) && ok;
        }
        if (record.resource_key && *record.resource_key) {
            const std::string key =
                Join(Join(kResourcesKey, record.resource_key), ResourceLanguageKey(registration->Language()));
            std::string title = registration->Title().value_or(std::string());
            if (!registration->Title() && record.title_string_id != 0) {
                title = FindString(record.resource_key, record.title_string_id, registration->Language())
                            .value_or(std::string());
            }
            ok = Registry::CreateKey(kLm, key) && ok;
            ok = SetString(kLm, key, "FileName", file_name) && ok;
            ok = SetString(kLm, key, "Language", ResourceLanguageKey(registration->Language())) && ok;
            ok = SetString(kLm, key, "TitleString", title) && ok;
        }
    }
    return ok ? S_OK : E_FAIL;
}

HRESULT RegisterClassObject(CModuleRegistration* registration) {
    if (!registration || !registration->Instance()) return E_POINTER;
    const std::string path = registration->Instance()->Path().string();
    bool ok = true;
    for (const auto& record : registration->Records()) {
        if (!record.clsid) continue;
        const std::string class_key = "CLSID\\" + record.clsid->ToString();
        const std::string server_key = InProcServerKey(*record.clsid);
        ok = Registry::CreateKey(kCr, server_key) && ok;
        ok = SetString(kCr, class_key, "", record.description ? record.description : "") && ok;
        ok = SetString(kCr, server_key, "", path) && ok;
        ok = SetString(kCr, server_key, "ThreadingModel", "Both") && ok;
    }
    return ok ? S_OK : E_FAIL;
}

HRESULT UnregisterModule(CModuleRegistration* registration, std::string_view file_name) {
    if (!registration) return E_POINTER;
    if (file_name.empty()) return E_INVALIDARG;
    bool ok = true;
    for (const auto& sub : Registry::SubKeys(kLm, kDllsKey)) {
        if (text::EqualsNoCase(sub, file_name)) ok = Registry::DeleteKeyTree(kLm, Join(kDllsKey, sub)) && ok;
    }
    ok = DeleteEntriesNaming(std::string(kObjectsKey), "Module", file_name) && ok;
    ok = DeleteEntriesNaming(std::string(kResourcesKey), "FileName", file_name) && ok;
    for (const auto& sub : Registry::SubKeys(kCr, "CLSID")) {
        const std::string class_key = "CLSID\\" + sub;
        if (ValueNamesFile(kCr, class_key + "\\InProcServer32", "", file_name, true)) {
            ok = Registry::DeleteKeyTree(kCr, class_key) && ok;
        }
    }
    return ok ? S_OK : E_FAIL;
}

std::string ResourceLanguageKey(LanguageId language) {
    char text[8];
    std::snprintf(text, sizeof text, "%4.4x", static_cast<unsigned>(language));
    return text;
}

}  // namespace keswin
