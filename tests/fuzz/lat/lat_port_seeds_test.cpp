// The seeds of the LAT ports' fuzz target, replayed in every build.

#include "lat/lat_port_fuzz_entry.h"
#include "support/seed_replay_test.h"

KESWIN_SEED_REPLAY_TEST(LatPortFuzzSeeds, "lat_port_fuzz", keswin::fuzzing::FuzzLatPort, 3)
