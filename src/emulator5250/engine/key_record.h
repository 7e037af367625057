#pragma once

#include <cstdint>

namespace keswin::tn5250 {

/// One key as the session's keyboard map hands it to the engine: a character key (bit 0x01 of
/// the shift state) or an emulator key code 0-199 with the modifier bits that select its bank.
struct KeyRecord {
    std::int32_t character = 0;
    std::int32_t key_number = 0;
    std::int32_t shift_state = 0;
    std::int32_t repeat_count = 1;
    friend bool operator==(const KeyRecord&, const KeyRecord&) = default;
};

inline constexpr std::int32_t kCharacterKey = 0x01;

}  // namespace keswin::tn5250
