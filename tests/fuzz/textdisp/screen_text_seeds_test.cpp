// The seeds of the screen text fuzz target, replayed in every build.

#include <gtest/gtest.h>

#include "textdisp/screen_text_fuzz_entry.h"

namespace keswin::fuzzing {
namespace {

TEST(ScreenTextFuzzSeeds, EverySeedRunsClean) {
    EXPECT_GE(ReplaySeeds(KESWIN_FUZZ_CORPUS "/screen_text_fuzz", FuzzScreenText), 3u);
}

}  // namespace
}  // namespace keswin::fuzzing
