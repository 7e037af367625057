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
constexpr auto kLm = RegistryRoot::LocalMachine;

fs::path Installed(const char* name) {
    return files::ModuleDir() / (std::string(name) + ".so");
}

class ResourceModules : public ::testing::Test {
protected:
    void SetUp() override { Registry::ResetForTesting(); }
    void TearDown() override {
        CatalogueTranslations::Uninstall();
        Registry::ResetForTesting();
    }
    testing::TempHome home_;
};

TEST_F(ResourceModules, LoadingEntersTheModuleUnderItsKeyAndLanguageAndUnloadingRemovesIt) {
    ModuleInstance* module = ModuleLoader::Load(Installed("Brolinde"));
    ASSERT_TRUE(module);
    EXPECT_EQ(FindResourceModule("Personality\\FTP", 0x0407), module);
    EXPECT_EQ(FindResourceModule("personality\\ftp", 0x0407), module);
    ModuleLoader::Free(module);
    EXPECT_EQ(FindResourceModule("Personality\\FTP", 0x0407), nullptr);
}

TEST_F(ResourceModules, RegisteringALanguageModuleLeavesTheTranslatedMethodsEntryAlone) {
    // The method's own entry, as its registration writes it.
    const std::string method_key = std::string(kObjectsKey) + "\\CommMethod\\Slat";
    ASSERT_TRUE(Registry::CreateKey(kLm, method_key));
    ASSERT_TRUE(Registry::SetValue(kLm, method_key, "Module", RegistryValue::String("Sollum.so")));

    ModuleInstance* module = ModuleLoader::Load(Installed("Talvorde"));
    ASSERT_TRUE(module);
    using Export = HRESULT (*)();
    auto do_register = reinterpret_cast<Export>(module->GetExport("DllRegisterServer"));
    auto do_unregister = reinterpret_cast<Export>(module->GetExport("DllUnregisterServer"));
    ASSERT_TRUE(do_register && do_unregister);

    ASSERT_EQ(do_register(), S_OK);
    const std::string resource_key = std::string(kResourcesKey) + "\\CommMethod\\Slat\\0407";
    auto file = Registry::GetValue(kLm, resource_key, "FileName");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->data, "Talvorde.so");
    EXPECT_EQ(Registry::GetValue(kLm, method_key, "Module")->data, "Sollum.so");

    ASSERT_EQ(do_unregister(), S_OK);
    EXPECT_FALSE(Registry::GetValue(kLm, resource_key, "FileName"));
    ASSERT_TRUE(Registry::GetValue(kLm, method_key, "Module"));
    EXPECT_EQ(Registry::GetValue(kLm, method_key, "Module")->data, "Sollum.so");
    ModuleLoader::Free(module);
}

TEST_F(ResourceModules, TextsComeFromTheCatalogueThenTheFrameworkModulesThenEnglish) {
    int asked = 0;
    CatalogueTranslations::Install([&](std::string_view key, LanguageId language) {
        ++asked;
        return text::EqualsNoCase(key, resources::kSharedFrameworkResourceKey) && language == 0x0407
                   ? fs::path(KESWIN_TEST_RESOURCE_MODULE)
                   : fs::path();
    });
    // A framework text in a 3270 session falls back to the modules that carry the framework's texts.
    EXPECT_EQ(session::LoadTextUtf8(session::text_id::ConnectError, 0x0407), "Verbindungsfehler");
    EXPECT_EQ(FindString(session::kSessionTextsKey, session::text_id::ConnectError, 0x0407),
              "Verbindungsfehler");
    // An unfinished translation, another language and English itself give the English text.
    EXPECT_EQ(FindString(session::kSessionTextsKey, session::text_id::ConnectionRefused, 0x0407),
              "Connection refused.");
    EXPECT_EQ(FindString(session::kSessionTextsKey, session::text_id::ConnectError, 0x040C), "Connect Error");
    EXPECT_EQ(FindString(session::kSessionTextsKey, session::text_id::ConnectError, 0x0409), "Connect Error");
    // A missing module is looked for once, not at every text.
    const int after_first = asked;
    FindString(session::kSessionTextsKey, session::text_id::ConnectError, 0x040C);
    EXPECT_EQ(asked, after_first);
}

TEST_F(ResourceModules, TranslationsArriveInTheTextCodePage) {
    constexpr StringEntry kTexts[] = {{7, "Open"}};
    RegisterStringTable(resources::kSharedFrameworkResourceKey, kTexts);
    CatalogueTranslations::Install([](std::string_view, LanguageId language) {
        return language == 0x0407 ? fs::path(KESWIN_TEST_RESOURCE_MODULE) : fs::path();
    });
    EXPECT_TRUE(CatalogueTranslations::Select(resources::kSharedFrameworkResourceKey, 0x0407));
    EXPECT_FALSE(CatalogueTranslations::Select(resources::kSharedFrameworkResourceKey, 0x040A));
    EXPECT_EQ(FindString(resources::kSharedFrameworkResourceKey, 7, 0x0407),
              "\xD6"
              "ffnen");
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
    SetUILanguage(kLanguageGerman);
    EXPECT_EQ(kbmed::Text(kbmed::t::Caption), "Tastaturbelegungs-Editor");
    // A text the module does not register keeps its English wording.
    EXPECT_EQ(kbmed::Text(kbmed::t::SaveChanges), kbmed::t::SaveChanges.english);
    SetUILanguage(kLanguageEnglish);
    EXPECT_EQ(kbmed::Text(kbmed::t::Caption), "Keyboard Map Editor");
    UnregisterStringTable(kbmed::kEditorKey, texts);
}

}  // namespace
}  // namespace keswin
