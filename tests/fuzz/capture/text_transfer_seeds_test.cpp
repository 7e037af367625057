// The seeds of the capture and paste fuzz target, replayed in every build.

#include <gtest/gtest.h>

#include "capture/text_transfer_fuzz_entry.h"

namespace keswin::fuzzing {
namespace {

TEST(TextTransferFuzzSeeds, EverySeedRunsClean) {
    EXPECT_GE(ReplaySeeds(KESWIN_FUZZ_CORPUS "/text_transfer_fuzz", FuzzTextTransfer), 3u);
}

}  // namespace
}  // namespace keswin::fuzzing
