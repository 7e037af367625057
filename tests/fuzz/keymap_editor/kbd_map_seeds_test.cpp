// The seeds of the key map editor's fuzz target, replayed in every build.

#include <gtest/gtest.h>

#include "keymap_editor/kbd_map_fuzz_entry.h"
#include "support/seed_corpus.h"

namespace keswin::fuzzing {
namespace {

TEST(EditorMapFuzzSeeds, EverySeedRunsClean) {
    const auto seeds = ReadSeeds(KESWIN_FUZZ_CORPUS "/kbd_map_fuzz");
    ASSERT_GE(seeds.size(), 3u);
    for (const auto& seed : seeds) FuzzEditorMapFile(seed.data(), seed.size());
}

}  // namespace
}  // namespace keswin::fuzzing
