#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace keswin::fuzzing {

/// Runs the SNA RUI method's LU session against a client library that answers its reads with the
/// input: each read takes the next event (return code, message type, request header, sequence
/// number and RU bytes), and some events put a record of the session's own in the send list
/// instead, so that responses and chained sends follow what the host's BIND and requests asked.
/// `records`, when given, receives the records that the session was handed.
void FuzzRuiSession(const std::uint8_t* data, std::size_t size,
                    std::vector<std::vector<std::uint8_t>>* records = nullptr);

}  // namespace keswin::fuzzing
