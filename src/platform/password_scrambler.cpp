#include "platform/password_scrambler.h"

#include <ctime>

namespace keswin {

namespace {
constexpr std::size_t kMaxScrambled = 200;
constexpr int kLetters = 26;
constexpr int kNoiseMask = 0x7F;
}  // namespace

std::optional<std::string> ScramblePassword(std::string_view password,
                                            std::optional<std::uint32_t> time_seed) {
    const std::size_t n = password.size();
    if (n == 0 || 2 * n + 2 > kMaxScrambled) return std::nullopt;
    ScramblerRandom seed_source(time_seed.value_or(static_cast<std::uint32_t>(std::time(nullptr))));
    const char seed_letter = static_cast<char>('A' + seed_source.Next() % kLetters);
    ScramblerRandom random(static_cast<std::uint32_t>(static_cast<unsigned char>(seed_letter)));
    std::string out(2 * n + 1, 'A');
    out[n] = seed_letter;
    for (std::size_t i = 0; i < n; ++i) {
        // Bytes count as unsigned, so every sum gives two letters.
        const int sum = static_cast<unsigned char>(password[i]) + (random.Next() & kNoiseMask);
        out[i] = static_cast<char>('A' + sum / kLetters);
        out[2 * n - i] = static_cast<char>('A' + sum % kLetters);
    }
    return out;
}

std::string UnscramblePassword(std::string_view scrambled) {
    const std::size_t length = scrambled.size();
    if (length == 0) return {};
    ScramblerRandom random(static_cast<std::uint32_t>(static_cast<unsigned char>(scrambled[length / 2])));
    std::string out;
    for (std::size_t i = 0; i < length / 2; ++i) {
        const int quotient = static_cast<signed char>(scrambled[i]) - 'A';
        const int remainder = static_cast<signed char>(scrambled[length - 1 - i]) - 'A';
        const int value = quotient * kLetters + remainder - (random.Next() & kNoiseMask);
        out += static_cast<char>(value & 0xFF);
    }
    return out;
}

}  // namespace keswin
