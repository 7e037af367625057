// The seeds of the key map editor's fuzz target, replayed in every build.

#include <gtest/gtest.h>

#include "keymap_editor/kbd_map_fuzz_entry.h"
#include "support/seed_corpus.h"

namespace keswin::fuzzing {
namespace {

TEST(EditorMapFuzzSeeds, EverySeedRunsClean) {
    EXPECT_GE(ReplaySeeds(KESWIN_FUZZ_CORPUS "/kbd_map_fuzz", FuzzEditorMapFile), 3u);
}

}  // namespace
}  // namespace keswin::fuzzing
