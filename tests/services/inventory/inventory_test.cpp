#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "interfaces/event_manager.h"
#include "interfaces/inventory.h"
#include "platform/com_creation.h"
#include "platform/files.h"
#include "platform/module_loader.h"
#include "platform/registry.h"
#include "temp_home.h"
#include "utility/registration.h"

namespace keswin {
namespace {

namespace fs = std::filesystem;
constexpr auto kLm = RegistryRoot::LocalMachine;
constexpr auto kCr = RegistryRoot::ClassesRoot;

class InventoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        Registry::ResetForTesting();
        // The manager is made from the module directly, so that the registry starts empty.
        ModuleInstance* tarbet = ModuleLoader::Load(files::ModuleDir() / "Tarbet.so");
        ASSERT_TRUE(tarbet);
        get_class_ = reinterpret_cast<DllGetClassObjectFunction>(tarbet->GetExport("DllGetClassObject"));
        can_unload_ = reinterpret_cast<DllPlainFunction>(tarbet->GetExport("DllCanUnloadNow"));
        ASSERT_EQ(get_class_(CLSID_InventoryManager, IClassFactory::kIid, factory_.PutVoid()), S_OK);
        ASSERT_EQ(factory_->CreateInstance(nullptr, IInventoryManager2::kIid, manager_.PutVoid()), S_OK);
    }
    void TearDown() override {
        manager_ = nullptr;
        factory_ = nullptr;
        Registry::ResetForTesting();
    }

    /// Copies built test modules into the scanned folder under the given names.
    void Install(const char* built, const std::string& as) {
        fs::copy_file(fs::path(KESWIN_TEST_MODULES) / built, folder_.Path() / as,
                      fs::copy_options::overwrite_existing);
    }
    std::vector<std::string> Attaches() {
        std::ifstream in(files::UserDataDir() / "attach.log");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    int Refresh() { return manager_->Refresh(folder_.Path().c_str(), true); }
    bool Listed(const std::string& file) {
        return Registry::KeyExists(kLm, std::string(kDllsKey) + "\\" + file);
    }

    testing::TempHome home_;
    testing::TempDir folder_;
    DllGetClassObjectFunction get_class_ = nullptr;
    DllPlainFunction can_unload_ = nullptr;
    ComPtr<IClassFactory> factory_;
    ComPtr<IInventoryManager2> manager_;
};

TEST_F(InventoryTest, AnEmptyRegistryGetsTheRealModulesAndASecondScanRegistersNothing) {
    ASSERT_EQ(manager_->Refresh(files::ModuleDir().c_str(), true), 0);
    for (const char* file : {"WENDLE.SO", "HOSE.SO", "CONFIG.SO", "TARBET.SO", "ULVANE.SO"}) {
        EXPECT_TRUE(Listed(file)) << file;
    }
    InventoryNodeHandle node = nullptr;
    ASSERT_EQ(manager_->FindObject(nullptr, "eventmanager", &node), 0);
    ITEMInfo info;
    info.other = "kept";
    ASSERT_EQ(manager_->GetObjectInfo(node, &info), 0);
    EXPECT_EQ(info.clsid, CLSID_EventManager);
    EXPECT_EQ(info.module, "Wendle.so");
    EXPECT_EQ(info.description, "Event manager module");
    EXPECT_EQ(info.other, "kept");
    EXPECT_TRUE(CreateInstance<IEventManager>(CLSID_EventManager));
    EXPECT_TRUE(
        Registry::KeyExists(kCr, "Interface\\{B27FFC20-6186-11CF-BE8F-0000C0B0840D}\\ProxyStubClsid32"));

    // Nothing is registered again for unchanged files: a key removed by hand stays removed.
    ASSERT_TRUE(Registry::DeleteKeyTree(kCr, "CLSID\\" + CLSID_EventManager.ToString()));
    ASSERT_TRUE(Registry::DeleteKeyTree(kCr, "Interface"));
    ASSERT_EQ(manager_->Refresh(files::ModuleDir().c_str(), true), 0);
    EXPECT_FALSE(Registry::KeyExists(kCr, "CLSID\\" + CLSID_EventManager.ToString()));
    EXPECT_FALSE(Registry::KeyExists(kCr, "Interface"));
    EXPECT_TRUE(Listed("WENDLE.SO"));
}

TEST_F(InventoryTest, ScansLoadNewAndChangedModulesOnlyAndForgetDeletedOnes) {
    Install("CountedModule.so", "Counted.so");
    Install("PlainModule.so", "Plain.so");
    Install("CountedModule.so", "oldVarWidget.so");
    std::ofstream(folder_.Path() / "Broken.so") << "not a module";  // skipped, not fatal
    // A registration left by a module of the skipped kind goes at the next scan.
    ASSERT_TRUE(Registry::CreateKey(kLm, std::string(kDllsKey) + "\\OLDVARWIDGET.SO"));

    ASSERT_EQ(Refresh(), 0);
    auto attaches = Attaches();
    std::sort(attaches.begin(), attaches.end());
    EXPECT_EQ(attaches, (std::vector<std::string>{"Counted.so", "Plain.so"}));
    EXPECT_TRUE(Listed("Counted.so"));
    EXPECT_TRUE(Listed("Plain.so"));  // registered generically
    EXPECT_FALSE(Listed("oldVarWidget.so"));
    EXPECT_FALSE(Listed("Broken.so"));

    ASSERT_EQ(Refresh(), 0);
    EXPECT_EQ(Attaches().size(), 2u);                                // a second scan loads nothing
    ASSERT_EQ(manager_->Refresh(folder_.Path().c_str(), false), 0);  // only the trees again
    EXPECT_EQ(Attaches().size(), 2u);
    InventoryNodeHandle counted = nullptr;
    EXPECT_EQ(manager_->FindObject(nullptr, "Test\\Counted", &counted), 0);

    fs::last_write_time(folder_.Path() / "Counted.so",
                        fs::file_time_type::clock::now() + std::chrono::hours(1));
    ASSERT_EQ(Refresh(), 0);
    ASSERT_EQ(Attaches().size(), 3u);
    EXPECT_EQ(Attaches().back(), "Counted.so");

    fs::remove(folder_.Path() / "Plain.so");
    fs::remove(folder_.Path() / "Counted.so");
    ASSERT_EQ(Refresh(), 0);
    EXPECT_FALSE(Listed("Plain.so"));
    EXPECT_FALSE(Listed("Counted.so"));
    // The unregistered module's object and resource keys went, and the empty category with them.
    EXPECT_FALSE(Registry::KeyExists(kLm, std::string(kObjectsKey) + "\\Test"));
    EXPECT_FALSE(Registry::KeyExists(kLm, std::string(kResourcesKey) + "\\Test"));
    InventoryNodeHandle node = nullptr;
    EXPECT_EQ(manager_->FindObject(nullptr, "Test\\Counted", &node), 1);
    EXPECT_EQ(node, nullptr);
}

TEST_F(InventoryTest, LookUpsWalkTheTreesWithoutRegardToCase) {
    Install("CountedModule.so", "Counted.so");
    ASSERT_EQ(Refresh(), 0);
    InventoryNodeHandle category = nullptr, object = nullptr;
    ASSERT_EQ(manager_->FindObject(nullptr, "TEST", &category), 0);
    ASSERT_EQ(manager_->FindObject(category, "counted", &object), 0);
    InventoryNodeHandle direct = nullptr;
    ASSERT_EQ(manager_->FindObject(nullptr, "test\\COUNTED", &direct), 0);
    EXPECT_EQ(direct, object);
    InventoryNodeHandle same = nullptr;
    EXPECT_EQ(manager_->FindObject(object, "", &same), 0);
    EXPECT_EQ(same, object);

    int folder = -1;
    std::string name;
    ASSERT_EQ(manager_->GetObjectChild(category, 0, &folder, &name), 0);
    EXPECT_EQ(name, "Counted");
    EXPECT_EQ(folder, 0);
    EXPECT_EQ(manager_->GetObjectChild(category, 1, &folder, &name), 1);
    int root_index = 0;
    while (manager_->GetObjectChild(nullptr, root_index, &folder, &name) == 0 && name != "Test") ++root_index;
    EXPECT_EQ(name, "Test");
    EXPECT_EQ(folder, 1);
    ITEMInfo info;
    EXPECT_EQ(manager_->GetObjectInfo(category, &info), 1);

    InventoryNodeHandle resource = nullptr;
    ASSERT_EQ(manager_->FindResourceEntry(nullptr, "Test\\Counted\\0409", &resource), 0);
    std::string file, language, title;
    ASSERT_EQ(manager_->GetResourceInfo(resource, &file, &language, &title), 0);
    EXPECT_EQ(file, "Counted.so");
    EXPECT_EQ(language, "0409");
    EXPECT_EQ(title, "Counted test module");
    EXPECT_EQ(manager_->FindResourceEntry(nullptr, "Test\\Missing", &resource), 1);
}

TEST_F(InventoryTest, ADamagedRegistryFileCostsARescan) {
    Install("CountedModule.so", "Counted.so");
    ASSERT_EQ(Refresh(), 0);
    ASSERT_EQ(Attaches().size(), 1u);
    std::ofstream(Registry::FilePath(), std::ios::binary | std::ios::trunc) << "\x01\x02 not a registry {{{";
    Registry::ResetForTesting();
    ASSERT_EQ(Refresh(), 0);
    EXPECT_EQ(Attaches().size(), 2u);
    EXPECT_TRUE(Listed("Counted.so"));
    InventoryNodeHandle node = nullptr;
    EXPECT_EQ(manager_->FindObject(nullptr, "Test\\Counted", &node), 0);
}

TEST_F(InventoryTest, UninstallRemovesEveryModuleAndTheSuiteKeys) {
    ASSERT_EQ(manager_->Refresh(files::ModuleDir().c_str(), true), 0);
    ASSERT_TRUE(Registry::CreateKey(RegistryRoot::CurrentUser, std::string(kSuiteKey) + "\\Settings"));
    ASSERT_EQ(manager_->Uninstall(files::ModuleDir().c_str()), 0);
    EXPECT_FALSE(Registry::KeyExists(kLm, kSuiteKey));
    EXPECT_FALSE(Registry::KeyExists(RegistryRoot::CurrentUser, kSuiteKey));
    EXPECT_FALSE(Registry::KeyExists(kCr, InProcServerKey(CLSID_EventManager)));
    InventoryNodeHandle node = nullptr;
    EXPECT_EQ(manager_->FindObject(nullptr, "EventManager", &node), 1);
}

TEST_F(InventoryTest, TheFactoryKeepsTheModuleAndRefusesAggregation) {
    ComPtr<IUnknown> object;
    EXPECT_EQ(factory_->CreateInstance(manager_.Get(), IInventoryManager::kIid, object.PutVoid()),
              E_NOINTERFACE);
    EXPECT_EQ(factory_->CreateInstance(nullptr, IEventManager::kIid, object.PutVoid()), E_NOINTERFACE);
    ComPtr<IInventoryManager> first;
    ASSERT_EQ(factory_->CreateInstance(nullptr, IInventoryManager::kIid, first.PutVoid()), S_OK);
    EXPECT_TRUE(first.As<IInventoryManager2>());
    first = nullptr;
    manager_ = nullptr;
    EXPECT_EQ(can_unload_(), S_FALSE);  // only the factory is left
    factory_ = nullptr;
    EXPECT_EQ(can_unload_(), S_OK);
    void* out = nullptr;
    EXPECT_EQ(get_class_(CLSID_EventManager, IClassFactory::kIid, &out), E_FAIL);
}

}  // namespace
}  // namespace keswin
