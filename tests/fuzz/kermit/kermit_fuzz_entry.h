#pragma once

#include <cstddef>
#include <cstdint>

namespace keswin::fuzz {

/// Feeds one input to the Kermit engine. The first byte chooses the run (receiving engine,
/// sending engine answered by the input, server command, or the packet layer's parsers alone)
/// and the packet length and block check; the rest is what the other side "sends".
/// Returns the engine's status code (0 when the exchange ended well).
int KermitFuzzOne(const std::uint8_t* data, std::size_t size);

}  // namespace keswin::fuzz
