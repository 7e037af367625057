#pragma once

#include <span>
#include <string_view>

#include "platform/module_loader.h"
#include "utility/languages.h"
#include "utility/registration.h"

namespace keswin {

// The process resource list: which loaded module holds the texts of a resource key in a language.
// Modules enter themselves at load and leave at unload; localised loads and the host's language
// selection look here. Thread-safe.

/// Enters each record that has a resource key, with the module and language.
void AddResourceModule(std::span<const ModuleRegistrationRecord> records, ModuleInstance* instance,
                       LanguageId language = kLanguageEnglish);
/// Removes what `AddResourceModule` entered for these records and this module.
void RemoveResourceModule(std::span<const ModuleRegistrationRecord> records, ModuleInstance* instance);
/// The module holding `resource_key` in `language`; failing that, in English; else null.
ModuleInstance* FindResourceModule(std::string_view resource_key, LanguageId language);

}  // namespace keswin
