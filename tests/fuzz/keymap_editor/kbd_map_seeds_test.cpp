// The seeds of the key map editor's fuzz target, replayed in every build.

#include "keymap_editor/kbd_map_fuzz_entry.h"
#include "support/seed_replay_test.h"

KESWIN_SEED_REPLAY_TEST(EditorMapFuzzSeeds, "kbd_map_fuzz", keswin::fuzzing::FuzzEditorMapFile, 3)
