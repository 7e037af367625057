#pragma once

// The test that replays a fuzz target's seeds through its entry, so that every build runs them.

#include <gtest/gtest.h>

#include <cstddef>

#include "support/seed_corpus.h"

/// Defines SUITE.EverySeedRunsClean: every seed in tests/fuzz/corpus/FOLDER goes through ENTRY, and
/// the folder holds at least AT_LEAST of them.
#define KESWIN_SEED_REPLAY_TEST(suite, folder, entry, at_least)                         \
    TEST(suite, EverySeedRunsClean) {                                                   \
        EXPECT_GE(::keswin::fuzzing::ReplaySeeds(KESWIN_FUZZ_CORPUS "/" folder, entry), \
                  static_cast<std::size_t>(at_least));                                  \
    }
