#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "utility/languages.h"

namespace keswin::resources {

/// The file of the installed resource module that translates `resource_key` into `language`, or an
/// empty path when none is installed.
using ResourceModuleFinder =
    std::function<std::filesystem::path(std::string_view resource_key, LanguageId language)>;

/// The translations of the language resource modules, behind the utility library's text loaders.
/// Once installed, a text asked for in German, French or Spanish comes from the resource module that
/// translates its resource key into that language, loaded on first use and kept until `Uninstall`.
/// Texts of the shared session framework fall back to the modules that carry them for the terminal
/// personalities, then to English. Any thread may ask; the host program installs it at start.
class CatalogueTranslations {
public:
    static void Install(ResourceModuleFinder finder);
    /// Removes the hook and frees every resource module it loaded.
    static void Uninstall();
    /// Loads the module for a resource key and language now; false when none is installed.
    static bool Select(std::string_view resource_key, LanguageId language);
    /// The resource keys whose texts the framework modules carry: the shared framework's, the emulator
    /// layer's, the terminal personalities' and the program's own.
    static bool IsSharedFrameworkKey(std::string_view resource_key);
    /// Qt's own texts (standard buttons, the file dialog) in a language, from Qt's translations when
    /// they are installed; English needs none. User-interface thread only.
    static void UseQtTexts(LanguageId language);
};

/// The resource key of the modules that carry the shared framework's texts.
inline constexpr const char* kSharedFrameworkResourceKey = "Personality\\ANSI";

}  // namespace keswin::resources
