#include "utility/string_tables.h"

#include <map>
#include <mutex>
#include <shared_mutex>
#include <vector>

#include "platform/text.h"

namespace keswin {

namespace {

struct Table {
    std::span<const StringEntry> entries;
    std::string key;  // as its module spells it
};

struct Tables {
    std::shared_mutex mutex;
    std::map<std::string, std::vector<Table>> by_key;  // upper-cased key
    TranslationHook hook;
};

Tables& T() {
    static Tables tables;
    return tables;
}

}  // namespace

void RegisterStringTable(std::string_view resource_key, std::span<const StringEntry> table) {
    std::unique_lock lock(T().mutex);
    T().by_key[text::ToUpper(resource_key)].push_back({table, std::string(resource_key)});
}

void UnregisterStringTable(std::string_view resource_key, std::span<const StringEntry> table) {
    std::unique_lock lock(T().mutex);
    const auto it = T().by_key.find(text::ToUpper(resource_key));
    if (it == T().by_key.end()) return;
    auto& list = it->second;
    for (auto t = list.begin(); t != list.end(); ++t) {
        if (t->entries.data() == table.data() && t->entries.size() == table.size()) {
            list.erase(t);
            break;
        }
    }
    if (list.empty()) T().by_key.erase(it);
}

std::optional<std::string> FindEnglishString(std::string_view resource_key, unsigned id) {
    std::shared_lock lock(T().mutex);
    const auto it = T().by_key.find(text::ToUpper(resource_key));
    if (it == T().by_key.end()) return std::nullopt;
    for (const auto& table : it->second) {
        for (const auto& entry : table.entries) {
            if (entry.id == id) return std::string(entry.text);
        }
    }
    return std::nullopt;
}

void ForEachEnglishString(const std::function<void(std::string_view, const StringEntry&)>& visit) {
    std::shared_lock lock(T().mutex);
    for (const auto& [upper, tables] : T().by_key) {
        for (const auto& table : tables) {
            for (const auto& entry : table.entries) visit(table.key, entry);
        }
    }
}

void SetTranslationHook(TranslationHook hook) {
    std::unique_lock lock(T().mutex);
    T().hook = std::move(hook);
}

std::optional<std::string> FindString(std::string_view resource_key, unsigned id, LanguageId language) {
    auto english = FindEnglishString(resource_key, id);
    if (language == 0 || language == kLanguageEnglish) return english;
    TranslationHook hook;
    {
        std::shared_lock lock(T().mutex);
        hook = T().hook;
    }
    if (hook) {
        if (auto translated = hook(resource_key, id, language, english ? *english : std::string_view())) {
            return translated;
        }
    }
    return english;
}

}  // namespace keswin
