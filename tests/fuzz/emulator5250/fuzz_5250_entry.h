#pragma once

#include <cstddef>
#include <cstdint>

namespace keswin::tn5250::fuzzing {

/// Runs one fuzz input against a fresh 5250 session: the input is a script of host records
/// (Telnet and APPC framing, save images played back, some of them damaged), keys and typed text.
/// Aborts when the engine breaks one of its own invariants.
void RunFuzzInput(const std::uint8_t* data, std::size_t size);

}  // namespace keswin::tn5250::fuzzing
