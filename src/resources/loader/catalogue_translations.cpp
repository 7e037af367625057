#include "resources/loader/catalogue_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "framework/emulator/ui_text.h"
#include "platform/module_loader.h"
#include "platform/text.h"
#include "utility/string_tables.h"

namespace keswin::resources {

namespace {

using CatalogueFunction = void (*)(const unsigned char** data, std::size_t* size);

/// One loaded resource module and its catalogue.
struct LoadedCatalogue {
    ModuleInstance* module = nullptr;
    std::unique_ptr<QTranslator> translator;
};

struct State {
    std::mutex mutex;
    ResourceModuleFinder finder;
    /// By upper-cased resource key and language; a null entry remembers that none is installed.
    std::map<std::pair<std::string, LanguageId>, std::unique_ptr<LoadedCatalogue>> catalogues;
};

State& S() {
    static State state;
    return state;
}

std::string Upper(std::string_view text) {
    std::string upper(text);
    upper = text::ToUpper(upper);
    return upper;
}

/// The terminal personalities, whose emulation dialogs share one set of texts.
bool IsPersonalityKey(std::string_view resource_key) {
    const std::string upper = Upper(resource_key);
    return upper == "PERSONALITY\\BRANTIX" || upper == "PERSONALITY\\CORVANE";
}

std::unique_ptr<LoadedCatalogue> LoadCatalogue(const std::filesystem::path& path) {
    if (path.empty()) return nullptr;
    ModuleInstance* module = ModuleLoader::Load(path);
    if (!module) return nullptr;
    auto entry = std::make_unique<LoadedCatalogue>();
    entry->module = module;
    const auto function = reinterpret_cast<CatalogueFunction>(module->GetExport("KeswinResourceCatalogue"));
    const unsigned char* data = nullptr;
    std::size_t size = 0;
    if (function) function(&data, &size);
    auto translator = std::make_unique<QTranslator>();
    // The data stays mapped while the module is loaded, which is as long as the translator lives.
    if (data && size > 0 && translator->load(data, static_cast<int>(size)))
        entry->translator = std::move(translator);
    return entry;
}

/// The catalogue of a key and language, loading it on first use; null when none is installed.
/// Called with the state's lock held.
LoadedCatalogue* Catalogue(State& state, std::string_view resource_key, LanguageId language) {
    auto key = std::make_pair(Upper(resource_key), language);
    auto found = state.catalogues.find(key);
    if (found == state.catalogues.end()) {
        std::filesystem::path path;
        if (state.finder) path = state.finder(resource_key, language);
        found = state.catalogues.emplace(std::move(key), LoadCatalogue(path)).first;
    }
    return found->second.get();
}

std::optional<std::string> Translate(LoadedCatalogue* catalogue, std::string_view context, unsigned id,
                                     std::string_view english) {
    if (!catalogue || !catalogue->translator) return std::nullopt;
    const std::string context_text(context);
    const std::string source = text::Cp1252ToUtf8(english);
    const std::string disambiguation = std::to_string(id);
    const QString translated =
        catalogue->translator->translate(context_text.c_str(), source.c_str(), disambiguation.c_str());
    if (translated.isEmpty()) return std::nullopt;
    return text::Utf8ToCp1252(translated.toStdString());
}

std::optional<std::string> Lookup(std::string_view resource_key, unsigned id, LanguageId language,
                                  std::string_view english) {
    if (english.empty()) return std::nullopt;
    State& state = S();
    std::lock_guard lock(state.mutex);
    if (auto text = Translate(Catalogue(state, resource_key, language), resource_key, id, english))
        return text;
    if (!CatalogueTranslations::IsSharedFrameworkKey(resource_key)) return std::nullopt;
    LoadedCatalogue* shared = Catalogue(state, kSharedFrameworkResourceKey, language);
    if (auto text = Translate(shared, resource_key, id, english)) return text;
    // The emulation dialogs' texts, which every terminal personality holds under its own key, are
    // translated once; the English text picks the right one where two personalities share a number.
    if (IsPersonalityKey(resource_key)) return Translate(shared, kEmulationDialogsKey, id, english);
    return std::nullopt;
}

}  // namespace

void CatalogueTranslations::Install(ResourceModuleFinder finder) {
    {
        std::lock_guard lock(S().mutex);
        S().finder = std::move(finder);
    }
    SetTranslationHook(&Lookup);
}

void CatalogueTranslations::Uninstall() {
    SetTranslationHook({});
    std::map<std::pair<std::string, LanguageId>, std::unique_ptr<LoadedCatalogue>> loaded;
    {
        std::lock_guard lock(S().mutex);
        loaded.swap(S().catalogues);
        S().finder = {};
    }
    for (auto& [key, entry] : loaded) {
        if (!entry) continue;
        entry->translator.reset();
        ModuleLoader::Free(entry->module);
    }
}

bool CatalogueTranslations::Select(std::string_view resource_key, LanguageId language) {
    std::lock_guard lock(S().mutex);
    return Catalogue(S(), resource_key, language) != nullptr;
}

void CatalogueTranslations::UseQtTexts(LanguageId language) {
    static LanguageId current = kLanguageEnglish;
    static std::unique_ptr<QTranslator> installed;
    if (language == current || !QCoreApplication::instance()) return;
    current = language;
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    const char* name = language == kLanguageGerman    ? "qtbase_de"
                       : language == kLanguageFrench  ? "qtbase_fr"
                       : language == kLanguageSpanish ? "qtbase_es"
                                                      : nullptr;
    if (!name) return;
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QString::fromLatin1(name), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator.get()))
        installed = std::move(translator);
}

bool CatalogueTranslations::IsSharedFrameworkKey(std::string_view resource_key) {
    const std::string upper = Upper(resource_key);
    return upper.rfind("FRAMEWORK\\", 0) == 0 || upper.rfind("EMULATOR\\", 0) == 0 || upper == "TORVIK32" ||
           upper == "MAIN" || IsPersonalityKey(resource_key);
}

}  // namespace keswin::resources
