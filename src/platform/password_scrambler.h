#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace keswin {

/// The random generator that stored passwords were scrambled with; files written before must still
/// read, so its sequence is fixed: state = state * 214013 + 2531011, result (state >> 16) & 0x7FFF.
class ScramblerRandom {
public:
    explicit ScramblerRandom(std::uint32_t seed) : state_(seed) {}
    int Next() {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int>((state_ >> 16) & 0x7FFF);
    }

private:
    std::uint32_t state_;
};

/// Scrambles a stored password into 2n + 1 capital letters; nullopt when the text is empty or longer
/// than 99 bytes. `time_seed` picks the seed letter (the current time by default).
std::optional<std::string> ScramblePassword(std::string_view password,
                                            std::optional<std::uint32_t> time_seed = {});

/// Reads a scrambled password back: both the letters-only form and the form older writers produced
/// for bytes above 0x7F.
std::string UnscramblePassword(std::string_view scrambled);

}  // namespace keswin
