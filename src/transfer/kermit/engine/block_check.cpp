/*
 * Computes the check value of a packet and turns such a value into printable characters. The two
 * steps are tied by the type: WriteBlockCheck must get the type that BlockCheckValue was called
 * with, or the bits are split into the wrong groups. The CRC table is built at compile time, so no
 * call has to prepare it.
 */
#include "transfer/kermit/engine/block_check.h"

#include <array>

namespace keswin::kermit {

namespace {

// The Kermit 16-bit CRC: CRC-CCITT taken least significant bit first (polynomial 0x8408 reflected),
// initial value 0, one table lookup a byte.
constexpr std::uint16_t kCrcPolynomial = 0x8408;

constexpr std::array<std::uint16_t, 256> MakeCrcTable() {
    std::array<std::uint16_t, 256> table{};
    for (unsigned n = 0; n < 256; ++n) {
        std::uint16_t crc = static_cast<std::uint16_t>(n);
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ kCrcPolynomial : crc >> 1;
        table[n] = crc;
    }
    return table;
}

constexpr std::array<std::uint16_t, 256> kCrcTable = MakeCrcTable();

constexpr std::uint8_t ToChar(std::uint32_t x) {
    return static_cast<std::uint8_t>(x + 32);
}

}  // namespace

std::uint32_t BlockCheckValue(int type, std::span<const std::uint8_t> bytes) {
    if (type == 3) {
        std::uint16_t crc = 0;
        for (const std::uint8_t b : bytes)
            crc = static_cast<std::uint16_t>((crc >> 8) ^ kCrcTable[(crc ^ b) & 0xFF]);
        return crc;
    }
    std::uint32_t sum = 0;
    for (const std::uint8_t b : bytes) sum += b;
    if (type == 2) return sum & 0xFFF;
    // Folds the top two bits of the low byte into the lower six: a sum of 0x1C5 gives 0xC5 = 197,
    // then 197 + 3 = 200, and 200 & 0x3F = 8.
    sum &= 0xFF;
    return (sum + (sum >> 6)) & 0x3F;
}

// `out` needs room for BlockCheckLength(type) bytes; no terminator is written.
void WriteBlockCheck(int type, std::uint32_t value, std::uint8_t* out) {
    switch (type) {
        case 3:
            out[0] = ToChar((value >> 12) & 0x0F);
            out[1] = ToChar((value >> 6) & 0x3F);
            out[2] = ToChar(value & 0x3F);
            break;
        case 2:
            out[0] = ToChar((value >> 6) & 0x3F);
            out[1] = ToChar(value & 0x3F);
            break;
        default:
            out[0] = ToChar(value & 0x3F);
            break;
    }
}

}  // namespace keswin::kermit
