#include <gtest/gtest.h>

#include "platform/com_creation.h"
#include "platform/files.h"
#include "platform/module_loader.h"
#include "platform/registry.h"
#include "temp_home.h"

namespace keswin {
namespace {

constexpr auto kCr = RegistryRoot::ClassesRoot;
const std::string kIid = "{B27FFC20-6186-11CF-BE8F-0000C0B0840D}";

class ProxyTest : public ::testing::Test {
protected:
    void SetUp() override {
        Registry::ResetForTesting();
        module_ = ModuleLoader::Load(files::ModuleDir() / "Ulvane.so");
        ASSERT_TRUE(module_);
        reg_ = Export("DllRegisterServer");
        unreg_ = Export("DllUnregisterServer");
        self_ = Export("VarnelRegisterSelf");
        ASSERT_TRUE(reg_ && unreg_ && self_);
    }
    void TearDown() override { Registry::ResetForTesting(); }
    DllPlainFunction Export(const char* name) {
        return reinterpret_cast<DllPlainFunction>(module_->GetExport(name));
    }

    testing::TempHome home_;
    ModuleInstance* module_ = nullptr;
    DllPlainFunction reg_ = nullptr, unreg_ = nullptr, self_ = nullptr;
};

TEST_F(ProxyTest, RegistersTheProxyStubEntriesAndRemovesThemWhole) {
    EXPECT_EQ(reg_(), S_OK);
    EXPECT_EQ(reg_(), S_OK);  // twice: the same entries
    const std::string server = "CLSID\\" + kIid + "\\InProcServer32";
    EXPECT_EQ(Registry::GetString(kCr, server, ""), module_->Path().string());
    EXPECT_EQ(Registry::GetString(kCr, server, "ThreadingModel"), "Apartment");
    EXPECT_EQ(Registry::GetString(kCr, "Interface\\" + kIid + "\\NumMethods", ""), "1");
    EXPECT_EQ(Registry::GetString(kCr, "Interface\\" + kIid + "\\ProxyStubClsid32", ""), kIid);
    EXPECT_EQ(Registry::SubKeys(kCr, "Interface\\" + kIid).size(), 2u);

    EXPECT_EQ(unreg_(), S_OK);  // keys with subkeys go too
    EXPECT_FALSE(Registry::KeyExists(kCr, "CLSID\\" + kIid));
    EXPECT_FALSE(Registry::KeyExists(kCr, "Interface\\" + kIid));
    EXPECT_EQ(unreg_(), E_UNEXPECTED);  // nothing left to remove

    EXPECT_EQ(self_(), 1);  // a truth value
    EXPECT_TRUE(Registry::KeyExists(kCr, server));
    void* out = reinterpret_cast<void*>(1);
    auto get = reinterpret_cast<DllGetClassObjectFunction>(module_->GetExport("DllGetClassObject"));
    EXPECT_EQ(get(*Guid::Parse(kIid), IClassFactory::kIid, &out), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(out, nullptr);
}

}  // namespace
}  // namespace keswin
