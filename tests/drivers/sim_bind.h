#pragma once

#include <cstdint>
#include <vector>

namespace keswin::testing {

/// A BIND that a 3270 session accepts: LU profile `profile`, RUs of 1024 bytes both ways.
inline std::vector<std::uint8_t> SimBind(std::uint8_t profile = 2) {
    std::vector<std::uint8_t> bind(26, 0);
    bind[0] = 0x31;
    bind[1] = 0x01;
    bind[2] = 0x03;
    bind[3] = 0x03;
    bind[6] = 0x20;
    bind[7] = 0x80;
    bind[10] = 0x87;  // 8 << 7 = 1024
    bind[11] = 0x87;
    bind[14] = profile;
    return bind;
}

/// Capital letters and blanks in code page 37, for the simulated hosts' screens.
inline std::vector<std::uint8_t> SimEbcdic(const char* text) {
    std::vector<std::uint8_t> out;
    for (const char* c = text; *c; ++c) {
        std::uint8_t e = 0x40;
        if (*c >= 'A' && *c <= 'I') e = static_cast<std::uint8_t>(0xC1 + (*c - 'A'));
        if (*c >= 'J' && *c <= 'R') e = static_cast<std::uint8_t>(0xD1 + (*c - 'J'));
        if (*c >= 'S' && *c <= 'Z') e = static_cast<std::uint8_t>(0xE2 + (*c - 'S'));
        out.push_back(e);
    }
    return out;
}

}  // namespace keswin::testing
