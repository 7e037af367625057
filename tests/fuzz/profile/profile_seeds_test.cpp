// The seeds of the profile and registry fuzz targets, replayed in every build.

#include <gtest/gtest.h>

#include "profile/profile_fuzz_entry.h"
#include "support/seed_corpus.h"

namespace keswin::fuzzing {
namespace {

TEST(ProfileFuzzSeeds, EveryIniSeedRunsClean) {
    const auto seeds = ReadSeeds(KESWIN_FUZZ_CORPUS "/profile_fuzz");
    ASSERT_GE(seeds.size(), 3u);
    for (const auto& seed : seeds) FuzzIniFile(seed.data(), seed.size());
}

TEST(ProfileFuzzSeeds, EveryRegistrySeedRunsClean) {
    const auto seeds = ReadSeeds(KESWIN_FUZZ_CORPUS "/registry_file_fuzz");
    ASSERT_GE(seeds.size(), 3u);
    for (const auto& seed : seeds) FuzzRegistryFile(seed.data(), seed.size());
}

}  // namespace
}  // namespace keswin::fuzzing
