// The seeds of the SNA fuzz targets (the RUI session, the LU configuration record), replayed in every build.

#include "sna/lu_data_fuzz_entry.h"
#include "sna/rui_fuzz_entry.h"
#include "support/seed_replay_test.h"

namespace keswin::fuzzing {
namespace {

TEST(RuiFuzzSeeds, EverySeedRunsClean) {
    const auto seeds = ReadSeeds(KESWIN_FUZZ_CORPUS "/rui_fuzz");
    ASSERT_GE(seeds.size(), 3u);
    for (const auto& seed : seeds) FuzzRuiSession(seed.data(), seed.size());
}

// A BIND that asks for a larger receive size than the read buffer has reaches the session whole:
// the buffer it arrived in is replaced by the larger one.
TEST(RuiFuzzSeeds, BindWithLargerReceiveSizeReachesTheSessionIntact) {
    const auto seed = ReadSeed(KESWIN_FUZZ_CORPUS "/rui_fuzz/large_receive_size_and_responses");
    ASSERT_FALSE(seed.empty());
    std::vector<std::vector<std::uint8_t>> records;
    FuzzRuiSession(seed.data(), seed.size(), &records);
    ASSERT_FALSE(records.empty());
    const std::vector<std::uint8_t> bind = {0x31, 0x01, 0x03, 0x03, 0xB1, 0xB0, 0x30, 0x80,
                                            0x00, 0x00, 0x85, 0x8C, 0x00, 0x00, 0x02, 0x00};
    EXPECT_EQ(records[0][2], 3);  // the BIND's record type
    EXPECT_EQ(std::vector<std::uint8_t>(records[0].begin() + 11, records[0].end()), bind);
}

KESWIN_SEED_REPLAY_TEST(LuDataFuzzSeeds, "lu_data_fuzz", FuzzLuData, 3)

}  // namespace
}  // namespace keswin::fuzzing
