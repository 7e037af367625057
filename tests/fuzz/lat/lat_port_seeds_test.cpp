// The seeds of the LAT ports' fuzz target, replayed in every build.

#include <gtest/gtest.h>

#include "lat/lat_port_fuzz_entry.h"
#include "support/seed_corpus.h"

namespace keswin::fuzzing {
namespace {

TEST(LatPortFuzzSeeds, EverySeedRunsClean) {
    EXPECT_GE(ReplaySeeds(KESWIN_FUZZ_CORPUS "/lat_port_fuzz", FuzzLatPort), 3u);
}

}  // namespace
}  // namespace keswin::fuzzing
