/*
 * Loads a module whose entry loads NestedModule.so and then returns false, and checks that the
 * loader forgets the first but keeps the second usable.
 */
#include <gtest/gtest.h>

#include "platform/module_loader.h"

namespace keswin {
namespace {

TEST(ModuleLoader, ARefusedStartForgetsTheRefusingModuleAndKeepsWhatItLoaded) {
    const std::filesystem::path folder = KESWIN_TEST_MODULES;
    std::string error;
    EXPECT_EQ(ModuleLoader::Load(folder / "RefusingModule.so", &error), nullptr);
    EXPECT_EQ(error, "the module refused to start");
    EXPECT_EQ(ModuleLoader::Find("RefusingModule"), nullptr);

    ModuleInstance* nested = ModuleLoader::Find("NestedModule");
    ASSERT_NE(nested, nullptr);
    auto answer = reinterpret_cast<int (*)()>(nested->GetExport("NestedModuleAnswer"));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(), 42);
    // The refusing module's entry made the only load, so one Free is enough.
    ModuleLoader::Free(nested);
    EXPECT_EQ(ModuleLoader::Find("NestedModule"), nullptr);
}

}  // namespace
}  // namespace keswin
