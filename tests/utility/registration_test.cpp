/*
 * Registers a loaded test module and checks the registry keys that result, then removes them again
 * and checks that they are gone. The records decide what is written: a class leads to object and
 * class keys, a resource key leads to a language key with a title. A separate test covers the
 * in-memory list that finds a resource module by key and language. The fixture loads the module
 * and supplies the title text, and starts and ends with a reset registry so that no test sees
 * another's keys.
 */
#include <gtest/gtest.h>

#include "platform/com_creation.h"
#include "platform/module_loader.h"
#include "platform/registry.h"
#include "temp_home.h"
#include "utility/registration.h"
#include "utility/resource_modules.h"
#include "utility/string_tables.h"

namespace keswin {
namespace {

constexpr auto kLm = RegistryRoot::LocalMachine;
constexpr Guid kClass = MakeGuid("{0D1E2F30-4050-6070-8090-A0B0C0D0E0F0}");
// Entry 556 is the English title that the first record below refers to by number.
constexpr StringEntry kStrings[] = {{556, "SuperLAT method"}};

class RegistrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Registry::ResetForTesting();
        module_ = ModuleLoader::Load(KESWIN_PLAIN_MODULE);
        // A fatal failure here makes GoogleTest skip the test body, so the tests can use module_
        // without checking it.
        ASSERT_TRUE(module_);
        RegisterStringTable("CommMethod\\Slat", kStrings);
    }
    void TearDown() override {
        // Cleared here and not in the test, so that the hook goes away even when an ASSERT leaves
        // the test early.
        SetTranslationHook({});
        UnregisterStringTable("CommMethod\\Slat", kStrings);
        ModuleLoader::Free(module_);
        Registry::ResetForTesting();
    }
    testing::TempHome home_;
    ModuleInstance* module_ = nullptr;
};

TEST_F(RegistrationTest, ObjectsOnlyWithAClassAndResourcesWithTheirTitle) {
    // Answers any text in language 0x407, so a German title proves that the title went through
    // translation and was not copied from the English table.
    SetTranslationHook([](std::string_view, unsigned, LanguageId language, std::string_view) {
        return language == 0x407 ? std::optional<std::string>("SuperLAT-Methode") : std::nullopt;
    });
    // The records are opposites: the first has a resource key and title but no class, the second
    // has a class but no resource key. Each must therefore leave out the half that the other one
    // writes.
    const ModuleRegistrationRecord records[] = {
        {nullptr, "CommSlat", "CommMethod\\Slat", "German resources for Slat communication method", -1,
         "CommMethod\\Slat", 556},
        {&kClass, "Thing", "Test\\Thing", "A thing", 3, nullptr, 0},
    };
    auto registration = CreateRegistrationEx(module_, records, 0x407);
    ASSERT_EQ(RegisterEntries(registration.get()), S_OK);
    ASSERT_EQ(RegisterClassObject(registration.get()), S_OK);

    const std::string dll = std::string(kDllsKey) + "\\" + module_->FileName();
    EXPECT_EQ(Registry::GetString(kLm, dll, "Name"), module_->Path().string());
    // The parent key is tested, so not even an empty branch may be left for the record without a
    // class.
    EXPECT_FALSE(Registry::KeyExists(kLm, std::string(kObjectsKey) + "\\CommMethod"));
    const std::string thing = std::string(kObjectsKey) + "\\Test\\Thing";
    EXPECT_EQ(Registry::GetString(kLm, thing, "CLSID"), kClass.ToString());
    EXPECT_EQ(Registry::GetString(kLm, thing, "Module"), module_->FileName());
    // The language becomes a four-digit key name: 0x407 gives 0407.
    const std::string resource = std::string(kResourcesKey) + "\\CommMethod\\Slat\\0407";
    EXPECT_EQ(Registry::GetString(kLm, resource, "TitleString"), "SuperLAT-Methode");
    EXPECT_EQ(Registry::GetString(kLm, resource, "FileName"), module_->FileName());
    // The second record has no resource key, so its name must not turn up among the resources.
    EXPECT_FALSE(Registry::KeyExists(kLm, std::string(kResourcesKey) + "\\Test"));
    EXPECT_EQ(Registry::GetString(RegistryRoot::ClassesRoot, InProcServerKey(kClass), ""),
              module_->Path().string());

    // Any registration object unregisters by file name, in any case, with everything below the keys.
    auto other = CreateRegistration(false, nullptr, nullptr);
    // This registration object was made without the module or the records, so the file name alone
    // has to lead to everything that was written.
    ASSERT_EQ(UnregisterModule(other.get(), "plainmodule.SO"), S_OK);
    EXPECT_FALSE(Registry::KeyExists(kLm, dll));
    EXPECT_FALSE(Registry::KeyExists(kLm, thing));
    EXPECT_FALSE(Registry::KeyExists(kLm, resource));
    EXPECT_FALSE(Registry::KeyExists(RegistryRoot::ClassesRoot, "CLSID\\" + kClass.ToString()));
    EXPECT_EQ(UnregisterModule(nullptr, "PlainModule.so"), E_POINTER);
    EXPECT_EQ(RegisterEntries(nullptr), E_POINTER);
}

TEST_F(RegistrationTest, TheResourceListFindsAModuleByKeyAndLanguage) {
    const ModuleRegistrationRecord record{nullptr, "", "", "German texts", -1, "Personality\\FTP", 947};
    // The braces pass a pointer and a count, here a list of one record.
    AddResourceModule({&record, 1}, module_, 0x407);
    // The key is matched without regard to case, but the language has to agree: the same key with
    // 0x40C finds nothing.
    EXPECT_EQ(FindResourceModule("personality\\ftp", 0x407), module_);
    EXPECT_EQ(FindResourceModule("Personality\\FTP", 0x40C), nullptr);
    RemoveResourceModule({&record, 1}, module_);
    // Removal has to take effect before TearDown frees the module, or the list would keep a
    // pointer to an unloaded one.
    EXPECT_EQ(FindResourceModule("Personality\\FTP", 0x407), nullptr);
}

}  // namespace
}  // namespace keswin
