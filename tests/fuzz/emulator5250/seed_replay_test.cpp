// Replays every seed of the 5250 fuzz target through the same entry, so that each build runs them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz_5250_entry.h"

namespace {

TEST(Fuzz5250Seeds, EverySeedRunsClean) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(KESWIN_5250_SEEDS)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                              std::istreambuf_iterator<char>());
        keswin::tn5250::fuzzing::RunFuzzInput(bytes.data(), bytes.size());
        ++count;
    }
    EXPECT_GT(count, 0);
}

}  // namespace
