#pragma once

#include <cstdint>

namespace keswin::kermit {

/// The settings that the Kermit method hands the engine for each operation (one record for
/// sending, one for receiving).
struct KermitSettings {
    static constexpr int kMinPacketLength = 94;
    static constexpr int kMaxPacketLength = 8192;

    std::uint8_t mark = 1;   ///< start of packet (SOH)
    std::uint8_t time = 10;  ///< TIME: 2-second silences tolerated while waiting for a packet
    std::uint8_t npad = 0;
    std::uint8_t padc = 0;
    std::uint8_t eol = 13;
    std::uint8_t qctl = '#';
    std::int32_t maxPacketLength = 1024;
    std::int32_t totalRetryLimit = 10;
    std::int32_t consecutiveRetryLimit = 10;
    char checkType = '3';
};

}  // namespace keswin::kermit
