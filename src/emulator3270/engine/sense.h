#pragma once

#include <cstdint>

namespace keswin::tn3270 {

/// SNA sense codes that the engine reports for errors in the outbound stream.
namespace sense {
inline constexpr int kCommandReject = 0x1001;
inline constexpr int kFunctionNotSupported = 0x1003;
inline constexpr int kParameterError = 0x1005;
inline constexpr int kDataError = 0x0863;
}  // namespace sense

/// The result of a command: the sense code in both halves.
constexpr std::int32_t SensePair(int code) {
    return static_cast<std::int32_t>((code << 16) | code);
}

inline constexpr std::int32_t kInvalidOrder = -1;

}  // namespace keswin::tn3270
