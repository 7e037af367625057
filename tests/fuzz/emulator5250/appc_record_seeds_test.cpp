// The seeds of the APPC record framer's fuzz target, replayed in every build.

#include <gtest/gtest.h>

#include "emulator5250/appc_record_fuzz_entry.h"
#include "support/seed_corpus.h"

namespace keswin::fuzzing {
namespace {

TEST(AppcRecordFuzzSeeds, EverySeedRunsClean) {
    const auto seeds = ReadSeeds(KESWIN_FUZZ_CORPUS "/appc_record_fuzz");
    ASSERT_GE(seeds.size(), 3u);
    for (const auto& seed : seeds) FuzzAppcRecords(seed.data(), seed.size());
}

}  // namespace
}  // namespace keswin::fuzzing
