#include "utility/resource_modules.h"

#include <mutex>
#include <string>
#include <vector>

#include "platform/text.h"

namespace keswin {

namespace {

struct Entry {
    std::string key;
    LanguageId language;
    ModuleInstance* instance;
};

struct List {
    std::mutex mutex;
    std::vector<Entry> entries;
};

List& L() {
    static List list;
    return list;
}

}  // namespace

void AddResourceModule(std::span<const ModuleRegistrationRecord> records, ModuleInstance* instance,
                       LanguageId language) {
    std::lock_guard lock(L().mutex);
    for (const auto& record : records) {
        if (record.resource_key && *record.resource_key) {
            L().entries.push_back({record.resource_key, language, instance});
        }
    }
}

void RemoveResourceModule(std::span<const ModuleRegistrationRecord> records, ModuleInstance* instance) {
    std::lock_guard lock(L().mutex);
    for (const auto& record : records) {
        if (!record.resource_key) continue;
        std::erase_if(L().entries, [&](const Entry& e) {
            return e.instance == instance && text::EqualsNoCase(e.key, record.resource_key);
        });
    }
}

ModuleInstance* FindResourceModule(std::string_view resource_key, LanguageId language) {
    std::lock_guard lock(L().mutex);
    ModuleInstance* english = nullptr;
    for (const auto& e : L().entries) {
        if (!text::EqualsNoCase(e.key, resource_key)) continue;
        if (e.language == language) return e.instance;
        if (e.language == kLanguageEnglish && !english) english = e.instance;
    }
    return english;
}

}  // namespace keswin
