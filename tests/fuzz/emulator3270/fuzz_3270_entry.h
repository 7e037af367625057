#pragma once

#include <cstddef>
#include <cstdint>

namespace keswin::tn3270::fuzz {

/// How far an input took the file transfer.
struct TransferReach {
    bool started = false;
    std::int64_t progress = 0;  // bytes reported moved
    bool ended = false;
};

/// Runs one fuzz input through a 3270 engine and its host link: the first byte picks the
/// link and the model, and with its top bit set the second byte starts an IND$FILE transfer
/// (bit 0 send, bit 1 text, bit 2 CR/LF); the rest is a mix of host byte chunks, key actions
/// and typed text. Answers 0; a broken invariant aborts.
int Run3270Input(const std::uint8_t* data, std::size_t size, TransferReach* reach = nullptr);

}  // namespace keswin::tn3270::fuzz
