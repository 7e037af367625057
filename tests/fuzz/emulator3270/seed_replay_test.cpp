// Replays the fuzz seeds through the fuzz entry, so the normal build runs them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz_3270_entry.h"

namespace {

TEST(Fuzz3270Seeds, EverySeedRunsClean) {
    const std::filesystem::path dir = KESWIN_3270_SEEDS;
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                              std::istreambuf_iterator<char>());
        EXPECT_EQ(keswin::tn3270::fuzz::Run3270Input(bytes.data(), bytes.size()), 0) << entry.path();
        ++seeds;
    }
    EXPECT_GE(seeds, 5);
}

}  // namespace
