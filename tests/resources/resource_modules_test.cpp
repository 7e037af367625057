// The language resource modules: how they enter the resource list and the inventory, and how their
// catalogues reach the text loaders.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/session/session_texts.h"
#include "keymapeditor/editor_texts.h"
#include "platform/files.h"
#include "platform/module_loader.h"
#include "platform/registry.h"
#include "platform/text.h"
#include "resources/loader/catalogue_translations.h"
#include "temp_home.h"
#include "utility/languages.h"
#include "utility/registration.h"
#include "utility/resource_modules.h"
#include "utility/string_tables.h"

namespace keswin {
namespace {

namespace fs = std::filesystem;
using resources::CatalogueTranslations;
// Root of the registry calls in these tests; the keys under it differ by tree, kObjectsKey for the
// translated objects and kResourcesKey for their languages.
constexpr auto kLm = RegistryRoot::LocalMachine;

// Joins the folder that files::ModuleDir() reports with the name plus ".so", so callers pass the
// bare name: "Ivrelde" ends up as Ivrelde.so.
fs::path Installed(const char* name) {
    return files::ModuleDir() / (std::string(name) + ".so");
}

// The registry and the installed catalogue lookup outlive a single test, so the fixture empties
// the registry on both sides of the body and takes the lookup out afterwards. String tables, the
// UI language and loaded modules are not undone here; a test that touches them has to restore them
// itself.
class ResourceModules : public ::testing::Test {
protected:
    void SetUp() override { Registry::ResetForTesting(); }
    void TearDown() override {
        // One lookup below captures a local of its test body by reference. That local is gone once
        // the body returns, so the lookup has to go before anything can ask it again. This also
        // runs when an ASSERT ends the body early.
        CatalogueTranslations::Uninstall();
        Registry::ResetForTesting();
    }
    // As a member it is built before SetUp and destroyed after TearDown, so the temporary home
    // covers the whole test.
    testing::TempHome home_;
};

TEST_F(ResourceModules, LoadingEntersTheModuleUnderItsKeyAndLanguageAndUnloadingRemovesIt) {
    ModuleInstance* module = ModuleLoader::Load(Installed("Brolinde"));
    ASSERT_TRUE(module);
    // Loading alone makes the module findable; DllRegisterServer has not been called at this
    // point.
    EXPECT_EQ(FindResourceModule("Personality\\FTP", 0x0407), module);
    // The key is matched without regard to case.
    EXPECT_EQ(FindResourceModule("personality\\ftp", 0x0407), module);
    ModuleLoader::Free(module);
    // The freed pointer is not used again; the lookup has to answer null instead of the old
    // instance.
    EXPECT_EQ(FindResourceModule("Personality\\FTP", 0x0407), nullptr);
}

TEST_F(ResourceModules, RegisteringALanguageModuleLeavesTheTranslatedMethodsEntryAlone) {
    // The method's own entry, as its registration writes it.
    const std::string method_key = std::string(kObjectsKey) + "\\CommMethod\\Slat";
    ASSERT_TRUE(Registry::CreateKey(kLm, method_key));
    // Sollum.so is only a value here, nothing loads it. It serves as a marker that must still be
    // there after the language module has registered and unregistered.
    ASSERT_TRUE(Registry::SetValue(kLm, method_key, "Module", RegistryValue::String("Sollum.so")));

    ModuleInstance* module = ModuleLoader::Load(Installed("Talvorde"));
    ASSERT_TRUE(module);
    using Export = HRESULT (*)();
    // GetExport gives an untyped address, so the cast must match the real signature. Both
    // functions live in the module, which is why Free comes last.
    auto do_register = reinterpret_cast<Export>(module->GetExport("DllRegisterServer"));
    auto do_unregister = reinterpret_cast<Export>(module->GetExport("DllUnregisterServer"));
    ASSERT_TRUE(do_register && do_unregister);

    ASSERT_EQ(do_register(), S_OK);
    // The path below the root is the method's own, CommMethod\Slat, with the language as one more
    // level. Only the root keeps the two entries apart.
    const std::string resource_key = std::string(kResourcesKey) + "\\CommMethod\\Slat\\0407";
    auto file = Registry::GetValue(kLm, resource_key, "FileName");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->data, "Talvorde.so");
    EXPECT_EQ(Registry::GetValue(kLm, method_key, "Module")->data, "Sollum.so");

    ASSERT_EQ(do_unregister(), S_OK);
    EXPECT_FALSE(Registry::GetValue(kLm, resource_key, "FileName"));
    // Checked first because the next line dereferences the result, which would be undefined if
    // unregistering had removed the entry.
    ASSERT_TRUE(Registry::GetValue(kLm, method_key, "Module"));
    EXPECT_EQ(Registry::GetValue(kLm, method_key, "Module")->data, "Sollum.so");
    ModuleLoader::Free(module);
}

TEST_F(ResourceModules, EachModuleRegistersItselfAsTheTranslationOfItsModuleInItsLanguage) {
    // One language module: its file name without ".so", the key of what it translates, and the
    // language that together with the key must find it.
    struct Row {
        const char* module;
        const char* key;
        LanguageId language;
        const char* title;  ///< the translated module's title in the module's language (UTF-8)
    };
    constexpr Row kRows[] = {
        {"Brolinde", "Personality\\FTP", 0x0407, "FTP-Datei\u00fcbertragungssitzung"},
        {"Brolinfr", "Personality\\FTP", 0x040C, "Session de transfert de fichiers FTP"},
        {"Brolines", "Personality\\FTP", 0x040A, "Sesi\u00f3n de transferencia de archivos FTP"},
        {"Talvorde", "CommMethod\\Slat", 0x0407, "SuperLAT-Verbindung"},
        {"Talvorfr", "CommMethod\\Slat", 0x040C, "Connexion SuperLAT"},
        {"Talvores", "CommMethod\\Slat", 0x040A, "Conexi\u00f3n SuperLAT"},
        {"Ivrelde", "KbdMapEditor", 0x0407, ""},
        {"Ivrelfr", "KbdMapEditor", 0x040C, ""},
        {"Ivreles", "KbdMapEditor", 0x040A, ""},
        {"Dorwickde", "Btnpal", 0x0407, ""},
        {"Dorwickfr", "Btnpal", 0x040C, ""},
        {"Dorwickes", "Btnpal", 0x040A, ""},
        // The ANSI personality lies outside the suite: its title is not among the modules' texts.
        {"Quenlowde", "Personality\\ANSI", 0x0407, ""},
        {"Quenlowfr", "Personality\\ANSI", 0x040C, ""},
        {"Quenlowes", "Personality\\ANSI", 0x040A, ""},
        {"Sarvikde", "TransferMethod\\IND$FILE", 0x0407, ""},
        {"Sarvikfr", "TransferMethod\\IND$FILE", 0x040C, ""},
        {"Sarvikes", "TransferMethod\\IND$FILE", 0x040A, ""},
        {"Holdanede", "TransferMethod\\Kermit", 0x0407, ""},
        {"Holdanefr", "TransferMethod\\Kermit", 0x040C, ""},
        {"Holdanees", "TransferMethod\\Kermit", 0x040A, ""},
        {"Fenrodde", "CommMethod\\Modem", 0x0407, "Modemverbindung"},
        {"Fenrodfr", "CommMethod\\Modem", 0x040C, "Connexion par modem"},
        {"Fenrodes", "CommMethod\\Modem", 0x040A, "Conexi\u00f3n por m\u00f3dem"},
    };
    using Export = HRESULT (*)();
    // The rows share one registry, so a row must clean up after itself: an entry left in the
    // objects tree by one module would fail the check for the modules after it.
    for (const Row& row : kRows) {
        // Names the module in a failure message. A failing ASSERT ends the whole test, so the rows
        // after it are then not checked.
        SCOPED_TRACE(row.module);
        ModuleInstance* module = ModuleLoader::Load(Installed(row.module));
        ASSERT_TRUE(module);
        EXPECT_EQ(FindResourceModule(row.key, row.language), module);
        auto do_register = reinterpret_cast<Export>(module->GetExport("DllRegisterServer"));
        ASSERT_TRUE(do_register);
        // A language module serves no class.
        EXPECT_EQ(module->GetExport("DllGetClassObject"), nullptr);
        ASSERT_EQ(do_register(), S_OK);
        const std::string entry =
            std::string(kResourcesKey) + "\\" + row.key + "\\" + ResourceLanguageKey(row.language);
        // A missing value becomes an empty string and fails the comparison instead of being
        // dereferenced.
        EXPECT_EQ(Registry::GetString(kLm, entry, "FileName").value_or(""), std::string(row.module) + ".so");
        EXPECT_EQ(Registry::GetString(kLm, entry, "Language").value_or(""),
                  ResourceLanguageKey(row.language));
        // The title is the module's own, whether or not the translated module is loaded.
        EXPECT_EQ(text::Cp1252ToUtf8(Registry::GetString(kLm, entry, "TitleString").value_or("?")),
                  row.title);
        // No entry of the objects tree is the language module's.
        EXPECT_TRUE(Registry::SubKeys(kLm, std::string(kObjectsKey)).empty());
        ASSERT_EQ(reinterpret_cast<Export>(module->GetExport("DllUnregisterServer"))(), S_OK);
        EXPECT_FALSE(Registry::GetString(kLm, entry, "FileName"));
        ModuleLoader::Free(module);
        EXPECT_EQ(FindResourceModule(row.key, row.language), nullptr);
    }
}

TEST_F(ResourceModules, TextsComeFromTheCatalogueThenTheFrameworkModulesThenEnglish) {
    int asked = 0;
    // The lookup maps a key and a language to the file of a catalogue module, and an empty path
    // means there is none. It knows only the shared framework key in German and counts how often
    // it is asked.
    CatalogueTranslations::Install([&](std::string_view key, LanguageId language) {
        ++asked;
        return text::EqualsNoCase(key, resources::kSharedFrameworkResourceKey) && language == 0x0407
                   ? fs::path(KESWIN_TEST_RESOURCE_MODULE)
                   : fs::path();
    });
    // A framework text in a 3270 session falls back to the modules that carry the framework's texts.
    EXPECT_EQ(session::LoadTextUtf8(session::text_id::ConnectError, 0x0407), "Verbindungsfehler");
    // The lookup has no module for the session key itself, so this German text can only come
    // through the fallback to the shared framework key.
    EXPECT_EQ(FindString(session::kSessionTextsKey, session::text_id::ConnectError, 0x0407),
              "Verbindungsfehler");
    // An unfinished translation, another language and English itself give the English text.
    EXPECT_EQ(FindString(session::kSessionTextsKey, session::text_id::ConnectionRefused, 0x0407),
              "Connection refused.");
    // For French the lookup returns an empty path under either key, which leaves the English text.
    EXPECT_EQ(FindString(session::kSessionTextsKey, session::text_id::ConnectError, 0x040C), "Connect Error");
    EXPECT_EQ(FindString(session::kSessionTextsKey, session::text_id::ConnectError, 0x0409), "Connect Error");
    // A missing module is looked for once, not at every text.
    const int after_first = asked;
    // The same key and language already missed above. The returned text is ignored; only an
    // unchanged counter shows that the miss was remembered.
    FindString(session::kSessionTextsKey, session::text_id::ConnectError, 0x040C);
    EXPECT_EQ(asked, after_first);
}

TEST_F(ResourceModules, TranslationsArriveInTheTextCodePage) {
    constexpr StringEntry kTexts[] = {{7, "Open"}};
    RegisterStringTable(resources::kSharedFrameworkResourceKey, kTexts);
    // This lookup ignores the key and decides by language alone.
    CatalogueTranslations::Install([](std::string_view, LanguageId language) {
        return language == 0x0407 ? fs::path(KESWIN_TEST_RESOURCE_MODULE) : fs::path();
    });
    // Select tells whether a catalogue was found: true for 0407, false for 040A, where the lookup
    // returns an empty path.
    EXPECT_TRUE(CatalogueTranslations::Select(resources::kSharedFrameworkResourceKey, 0x0407));
    EXPECT_FALSE(CatalogueTranslations::Select(resources::kSharedFrameworkResourceKey, 0x040A));
    // D6 is a capital O umlaut in code page 1252; UTF-8 would need the two bytes C3 96. The
    // literal is split because the letters f that follow are hex digits and would be read as part
    // of the escape.
    EXPECT_EQ(FindString(resources::kSharedFrameworkResourceKey, 7, 0x0407),
              "\xD6"
              "ffnen");
    // The fixture does not remove string tables, so this one would stay registered for later
    // tests.
    UnregisterStringTable(resources::kSharedFrameworkResourceKey, kTexts);
}

TEST_F(ResourceModules, TheKeyboardMapEditorSpeaksTheLanguageOfItsModule) {
    // The English texts as the editor's module registers them.
    const StringEntry texts[] = {{kbmed::t::Caption.id, kbmed::t::Caption.english.data()}};
    RegisterStringTable(kbmed::kEditorKey, texts);
    CatalogueTranslations::Install([](std::string_view key, LanguageId language) {
        return text::EqualsNoCase(key, kbmed::kEditorKey) && language == kLanguageGerman
                   ? Installed("Ivrelde")
                   : fs::path();
    });
    // kbmed::Text takes no language argument; it follows this process-wide setting.
    SetUILanguage(kLanguageGerman);
    EXPECT_EQ(kbmed::Text(kbmed::t::Caption), "Tastaturbelegungs-Editor");
    // A text the module does not register keeps its English wording.
    EXPECT_EQ(kbmed::Text(kbmed::t::SaveChanges), kbmed::t::SaveChanges.english);
    // Switching back shows that the German wording is not kept once fetched, and it leaves English
    // set for the tests that follow.
    SetUILanguage(kLanguageEnglish);
    EXPECT_EQ(kbmed::Text(kbmed::t::Caption), "Keyboard Map Editor");
    UnregisterStringTable(kbmed::kEditorKey, texts);
}

}  // namespace
}  // namespace keswin
