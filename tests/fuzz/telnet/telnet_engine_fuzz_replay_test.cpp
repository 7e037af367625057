// Replays seeds through the fuzz entry, so the ordinary build runs it too.

#include <gtest/gtest.h>

#include <vector>

#include "telnet_engine_fuzz_entry.h"

namespace keswin::telnet::fuzzing {
namespace {

std::vector<std::uint8_t> Seed(std::uint8_t config, std::uint8_t cut, std::vector<int> bytes) {
    std::vector<std::uint8_t> seed = {config, cut};
    for (const int b : bytes) seed.push_back(static_cast<std::uint8_t>(b));
    return seed;
}

TEST(TelnetFuzzReplay, SeedsFeedTheSameWayWholeAndCut) {
    const std::vector<std::vector<std::uint8_t>> seeds = {
        // Hercules' plain TN3270 start and the first bytes of a screen.
        Seed(0x03, 7, {255, 253, 24, 255, 250, 24, 1,    255,  240,  255,  253,  25,  255, 251, 25,
                       255, 253, 0,  255, 251, 0,  0xf5, 0x42, 0x11, 0x40, 0x40, 255, 255, 255, 239}),
        // A TN3270E start with an LU name, functions and a record.
        Seed(0x3d, 3,
             {255, 253, 40,  255, 250, 40, 8, 2, 255, 240, 255, 250, 40, 2, 4, 'I', 'B', 'M',  1,   'L',
              'U', 255, 240, 255, 250, 40, 3, 7, 2,   4,   255, 240, 0,  0, 0, 0,   0,   0xf5, 255, 239}),
        // A REJECT, a subnegotiation that never ends, and editing commands.
        Seed(0x1d, 11,
             {255, 253, 40, 255, 250, 40, 2, 6, 5, 1, 255, 240, 255, 244, 255, 250, 24, 1, 240, 255}),
        // A VT session asked for its names again and again, with IAC doubled.
        Seed(0x01, 5,
             {255, 250, 24, 1, 255, 240, 255, 250, 24, 1, 255, 240, 'a', 255, 255, 'b', 255, 251, 1}),
        // A host that repeats WILL of an unknown option.
        Seed(0x40, 9, {255, 251, 99,  255, 251, 99,  255, 251, 99,  255, 251,
                       99,  255, 251, 99,  255, 251, 99,  255, 251, 99}),
    };
    for (const auto& seed : seeds) {
        EXPECT_TRUE(FuzzTelnetEngines(seed.data(), seed.size()));
    }
    // Every configuration byte with one stream of mixed commands.
    const auto mixed =
        Seed(0, 1, {255, 253, 40, 255, 253, 0, 255, 251, 25, 'x', 255, 252, 0, 255, 254, 40, 255, 239});
    for (int config = 0; config < 256; ++config) {
        auto seed = mixed;
        seed[0] = static_cast<std::uint8_t>(config);
        for (int cut = 0; cut < 8; ++cut) {
            seed[1] = static_cast<std::uint8_t>(cut);
            ASSERT_TRUE(FuzzTelnetEngines(seed.data(), seed.size())) << config << " " << cut;
        }
    }
}

}  // namespace
}  // namespace keswin::telnet::fuzzing
