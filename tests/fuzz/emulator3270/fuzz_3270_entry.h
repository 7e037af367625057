#pragma once

#include <cstddef>
#include <cstdint>

namespace keswin::tn3270::fuzz {

/// Runs one fuzz input through a 3270 engine and its host link: the first byte picks the
/// link and the model, the rest is a mix of host byte chunks, key actions and typed text.
/// Answers 0; a broken invariant aborts.
int Run3270Input(const std::uint8_t* data, std::size_t size);

}  // namespace keswin::tn3270::fuzz
