// The seeds of the APPC record framer's fuzz target, replayed in every build.

#include <gtest/gtest.h>

#include "emulator5250/appc_record_fuzz_entry.h"
#include "support/seed_corpus.h"

namespace keswin::fuzzing {
namespace {

TEST(AppcRecordFuzzSeeds, EverySeedRunsClean) {
    EXPECT_GE(ReplaySeeds(KESWIN_FUZZ_CORPUS "/appc_record_fuzz", FuzzAppcRecords), 3u);
}

}  // namespace
}  // namespace keswin::fuzzing
