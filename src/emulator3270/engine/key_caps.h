#pragma once

#include <array>
#include <cstdint>

#include "emulator3270/engine/key_tables.h"

namespace keswin::tn3270 {

/// The characters that the on-screen keyboard shows on a key: plain, shifted and in the third
/// state (0: nothing).
struct KeyCap {
    std::uint8_t plain = 0, shifted = 0, third = 0;
};
using KeyCapTable = std::array<KeyCap, kKeyCodes>;

/// The key caps for the primary language of the keyboard layout (German 7, Spanish 10, French
/// 12); every other language gets the English ones. Indexed by emulator key code.
const KeyCapTable& KeyCapsForLanguage(int primary_language);

}  // namespace keswin::tn3270
