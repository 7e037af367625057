#pragma once

#include <cstdint>
#include <span>

namespace keswin::kermit {

/// The three Kermit block checks over a packet's bytes from LEN to the last data byte.
/// `type` is 1, 2 or 3; the value fits the check's 6, 12 or 16 bits.
std::uint32_t BlockCheckValue(int type, std::span<const std::uint8_t> bytes);
/// Number of check characters of a type.
constexpr int BlockCheckLength(int type) {
    return type == 2 ? 2 : type == 3 ? 3 : 1;
}
/// Writes the check characters of `value` for `type` (printable, tochar of 6-bit groups).
void WriteBlockCheck(int type, std::uint32_t value, std::uint8_t* out);

}  // namespace keswin::kermit
