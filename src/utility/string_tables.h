#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "utility/languages.h"

namespace keswin {

/// One text of a module: its number and its English wording. Modules keep these in `constexpr`
/// tables and register them under their resource key ("Personality\Brantix", "CommMethod\Telnet").
struct StringEntry {
    unsigned id;
    const char* text;
};

/// Makes a module's English texts findable under its resource key (compared without regard to case).
/// The table must stay alive until it is unregistered; a module registers at load and unregisters at
/// unload. Several tables may share one key.
void RegisterStringTable(std::string_view resource_key, std::span<const StringEntry> table);
void UnregisterStringTable(std::string_view resource_key, std::span<const StringEntry> table);

/// The English text of a string, or nullopt.
std::optional<std::string> FindEnglishString(std::string_view resource_key, unsigned id);

/// Visits every registered English text with the resource key as its module spells it (for the
/// catalogue tools; the visit runs under the tables' lock and must not register texts).
void ForEachEnglishString(
    const std::function<void(std::string_view resource_key, const StringEntry&)>& visit);
/// Translates a text for a language other than English: given the resource key, the id, the language
/// and the English text; nullopt when there is no translation (English is used then). The Qt edge
/// installs one that reads the Linguist catalogues.
using TranslationHook = std::function<std::optional<std::string>(
    std::string_view resource_key, unsigned id, LanguageId language, std::string_view english)>;
/// Installs the translation hook (an empty function removes it).
void SetTranslationHook(TranslationHook hook);

/// The text of a string in a language: the translation when one exists, else the English text.
std::optional<std::string> FindString(std::string_view resource_key, unsigned id, LanguageId language);

}  // namespace keswin
