// The seeds of the screen text fuzz target, replayed in every build.

#include "support/seed_replay_test.h"
#include "textdisp/screen_text_fuzz_entry.h"

KESWIN_SEED_REPLAY_TEST(ScreenTextFuzzSeeds, "screen_text_fuzz", keswin::fuzzing::FuzzScreenText, 3)
