// Replays the fuzz seeds through the fuzz entry, so the normal build runs them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz_3270_entry.h"

namespace {

// A broken invariant aborts the whole test process, so the return value says little. The minimum
// count keeps an empty or wrong seed folder from passing.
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

// Replaying without a crash doesn't show that a transfer seed still reaches the transfer code.
// Here each seed must start one, move at least one byte and finish, so a change that makes the
// engine turn the transfer down early is noticed.
TEST(Fuzz3270Seeds, TransferSeedsMoveDataInDftAndCut) {
    const std::filesystem::path dir = KESWIN_3270_SEEDS;
    for (const char* name : {"indfile_dft_upload.bin", "indfile_dft_download.bin", "indfile_cut_upload.bin",
                             "indfile_cut_download.bin"}) {
        std::ifstream in(dir / name, std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                              std::istreambuf_iterator<char>());
        // A missing file also reads as empty, so this catches a renamed seed before the reach
        // checks.
        ASSERT_FALSE(bytes.empty()) << name;
        keswin::tn3270::fuzz::TransferReach reach;
        keswin::tn3270::fuzz::Run3270Input(bytes.data(), bytes.size(), &reach);
        EXPECT_TRUE(reach.started) << name;
        EXPECT_GT(reach.progress, 0) << name;
        EXPECT_TRUE(reach.ended) << name;
    }
}

}  // namespace
