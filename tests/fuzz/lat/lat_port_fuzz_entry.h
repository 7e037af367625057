#pragma once

#include <cstddef>
#include <cstdint>

namespace keswin::fuzzing {

/// Runs one LAT port (the first byte chooses PATHWORKS or SuperLAT) against a driver that answers
/// with the rest of the input: connect, reads into buffers of varying size, the service list and a
/// write. What the port reports must lie within what it was asked: no read longer than its buffer,
/// no service name longer than a name can be.
void FuzzLatPort(const std::uint8_t* data, std::size_t size);

}  // namespace keswin::fuzzing
