// Replays the keyboard map reader's fuzz seeds as a plain test.

#include <gtest/gtest.h>

#include <filesystem>

#include "kbo_fuzz_body.h"
#include "platform/files.h"

namespace keswin {
namespace {

TEST(KeymapFileSeeds, EverySeedRunsThroughTheReader) {
    const std::filesystem::path folder = KESWIN_KBO_SEEDS;
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const auto bytes = files::ReadFile(entry.path());
        ASSERT_TRUE(bytes) << entry.path();
        fuzz::FuzzKeymapFile(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
        ++seeds;
    }
    EXPECT_GE(seeds, 4);
}

}  // namespace
}  // namespace keswin
