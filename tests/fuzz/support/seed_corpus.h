#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace keswin::fuzzing {

/// The bytes of one seed file.
inline std::vector<std::uint8_t> ReadSeed(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The files of a fuzz target's seed folder, each as its bytes; the seed replay tests feed them to
/// the target's entry in every build.
inline std::vector<std::vector<std::uint8_t>> ReadSeeds(const std::filesystem::path& folder) {
    std::vector<std::vector<std::uint8_t>> seeds;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        seeds.push_back(ReadSeed(entry.path()));
    return seeds;
}

/// Feeds every seed of a fuzz target's folder to its entry, as the replay tests do in every build;
/// the number of seeds fed.
template <typename Entry>
std::size_t ReplaySeeds(const std::filesystem::path& folder, Entry entry) {
    const auto seeds = ReadSeeds(folder);
    for (const auto& seed : seeds) entry(seed.data(), seed.size());
    return seeds.size();
}

/// Stops the run so that libFuzzer (or the replay test) reports the input that broke a rule.
inline void Check(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace keswin::fuzzing
