// The seeds of the profile and registry fuzz targets, replayed in every build.

#include <gtest/gtest.h>

#include "profile/profile_fuzz_entry.h"
#include "support/seed_corpus.h"

namespace keswin::fuzzing {
namespace {

TEST(ProfileFuzzSeeds, EveryIniSeedRunsClean) {
    EXPECT_GE(ReplaySeeds(KESWIN_FUZZ_CORPUS "/profile_fuzz", FuzzIniFile), 3u);
}

TEST(ProfileFuzzSeeds, EveryRegistrySeedRunsClean) {
    EXPECT_GE(ReplaySeeds(KESWIN_FUZZ_CORPUS "/registry_file_fuzz", FuzzRegistryFile), 3u);
}

}  // namespace
}  // namespace keswin::fuzzing
