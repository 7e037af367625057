#pragma once

#include <cstddef>
#include <cstdint>

namespace keswin::telnet::fuzzing {

/// Feeds arbitrary host bytes to the Telnet engine or the TN3270E engine, once whole
/// and once cut into pieces, and checks that both runs sent, kept and reported the
/// same. The first byte chooses the engine and its settings, the second how the rest
/// is cut. Returns false when the two runs differ.
bool FuzzTelnetEngines(const std::uint8_t* data, std::size_t size);

}  // namespace keswin::telnet::fuzzing
