// The seeds of the APPC record framer's fuzz target, replayed in every build.

#include "emulator5250/appc_record_fuzz_entry.h"
#include "support/seed_replay_test.h"

KESWIN_SEED_REPLAY_TEST(AppcRecordFuzzSeeds, "appc_record_fuzz", keswin::fuzzing::FuzzAppcRecords, 3)
