// Replays the fuzz seeds through the fuzz entry, so that every build runs them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "kermit_fuzz_entry.h"

namespace keswin::fuzz {
namespace {

std::filesystem::path SeedDir() {
    return KERMIT_SEED_DIR;
}

std::vector<std::uint8_t> Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

TEST(KermitFuzzSeeds, ReplayWithoutFault) {
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SeedDir())) {
        const auto bytes = Load(entry.path());
        KermitFuzzOne(bytes.data(), bytes.size());
        ++seeds;
    }
    EXPECT_GE(seeds, 4);
}

// The seeds that hold a whole, valid exchange end well: the entry really drives the engine.
TEST(KermitFuzzSeeds, ValidExchangesSucceed) {
    for (const char* name : {"receive_batch", "send_answers", "server_login"}) {
        const auto bytes = Load(SeedDir() / name);
        ASSERT_FALSE(bytes.empty()) << name;
        EXPECT_EQ(KermitFuzzOne(bytes.data(), bytes.size()), 0) << name;
    }
}

}  // namespace
}  // namespace keswin::fuzz
