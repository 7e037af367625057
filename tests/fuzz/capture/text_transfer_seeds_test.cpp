// The seeds of the capture and paste fuzz target, replayed in every build.

#include "capture/text_transfer_fuzz_entry.h"
#include "support/seed_replay_test.h"

KESWIN_SEED_REPLAY_TEST(TextTransferFuzzSeeds, "text_transfer_fuzz", keswin::fuzzing::FuzzTextTransfer, 3)
