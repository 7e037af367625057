// Replays the fuzz seeds through the fuzz entry, so the normal build runs them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "script_fuzz_entry.h"

namespace {

TEST(ScriptFuzzSeeds, EverySeedRunsClean) {
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(KESWIN_SCRIPT_SEEDS)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                              std::istreambuf_iterator<char>());
        EXPECT_EQ(keswin::script::fuzzing::RunScriptInput(bytes.data(), bytes.size()), 0) << entry.path();
        ++seeds;
    }
    EXPECT_GE(seeds, 5);
}

}  // namespace
