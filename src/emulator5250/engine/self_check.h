#pragma once

#include <cstdint>
#include <span>

namespace keswin::tn5250 {

/// The digit of a self-check cell: its low nibble when that is 0-9, otherwise 0.
constexpr int CheckDigitOf(std::uint8_t cell) {
    return (cell & 0x0F) <= 9 ? (cell & 0x0F) : 0;
}

/// Modulus-10 self-check over field cells whose last entry is the check digit.
bool Modulus10Valid(std::span<const std::uint8_t> cells);
/// Modulus-11 self-check over field cells whose last entry is the check digit.
bool Modulus11Valid(std::span<const std::uint8_t> cells);

}  // namespace keswin::tn5250
