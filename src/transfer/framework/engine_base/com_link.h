#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stop_token>

namespace keswin::transfer {

/// How a link read or write ended.
enum class LinkStatus {
    Ok,         ///< bytes moved
    TimedOut,   ///< nothing arrived (or nothing could be written) within the time limit
    Cancelled,  ///< the stop token was asked to stop
    Closed,     ///< the other end is gone
    Failed,     ///< the link reported an error
};

/// Which buffered direction `ComLink::Clear` empties.
enum class LinkSide { Transmit, Receive };

struct LinkResult {
    LinkStatus status = LinkStatus::Ok;
    std::size_t count = 0;
};

/// A byte link between a transfer protocol engine and its peer: the session's data hoses, a pty,
/// a socket. The protocol engines read and write whole buffers through it; every wait ends at its
/// time limit or as soon as the stop token asks, so an abort or a closing session never hangs.
class ComLink {
public:
    ComLink() = default;
    ComLink(const ComLink&) = delete;
    ComLink& operator=(const ComLink&) = delete;
    virtual ~ComLink() = default;

    /// Reads what has arrived, up to `buffer.size()` bytes, waiting at most `timeout` for the first.
    virtual LinkResult Read(std::span<std::uint8_t> buffer, std::chrono::milliseconds timeout,
                            std::stop_token stop) = 0;
    /// Writes all of `data` within `timeout`; `count` tells how much left when it did not finish.
    virtual LinkResult Write(std::span<const std::uint8_t> data, std::chrono::milliseconds timeout,
                             std::stop_token stop) = 0;
    /// Drops what waits in one direction (input not yet read, output not yet sent).
    virtual void Clear(LinkSide side) = 0;
};

}  // namespace keswin::transfer
