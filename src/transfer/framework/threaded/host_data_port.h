#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <stop_token>

#include "transfer/framework/engine_base/com_link.h"

namespace keswin::transfer {

/// The host side of a transfer as the link over the session's hoses sees it: host data to read,
/// data for the host to write. `TransferWorker` implements it over the hose pairs; tests use a
/// loopback of their own.
class HostDataPort {
public:
    virtual ~HostDataPort() = default;

    /// Copies host data into `buffer`, waiting at most `timeout` for the first byte; bytes of a
    /// hose packet that do not fit stay for the next read.
    virtual LinkResult ReadFromHost(std::span<std::uint8_t> buffer, std::chrono::milliseconds timeout,
                                    std::stop_token stop) = 0;
    /// Puts `data` into the hose to the host in packets of at most 1024 bytes; the number of bytes
    /// put, or -1 when not even one packet could be allocated. Stops at the first refused packet.
    virtual int WriteToHost(std::span<const std::uint8_t> data) = 0;
    /// Drops host data that has been taken from the hose but not yet read.
    virtual void DropHostData() = 0;
};

}  // namespace keswin::transfer
