#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace keswin::tn3270 {

/// Where the in-band file transfer plugs into the engine: the structured field that drives a
/// DFT transfer, each screen that a write command leaves (a CUT frame, or the host's answer
/// to the transfer command), and the packet size that the DDM query reply announces. The
/// engine works without it; the transfer code registers one while it exists.
class C3270TransferHooks {
public:
    virtual ~C3270TransferHooks() = default;
    /// While a transfer runs the screens it writes stay out of the scroll-back history.
    virtual bool Running() const = 0;
    /// Structured field 0xD0, the bytes after its identifier.
    virtual void ProcessDftStructuredField(std::span<const std::uint8_t> field) = 0;
    /// After Write, Erase/Write and Erase/Write Alternate, with the record's length.
    virtual void ScreenWritten(std::size_t record_length) = 0;
    /// The packet size in units of 1024 bytes while a transfer runs; 0 when none runs.
    virtual int PacketSize() const = 0;
};

}  // namespace keswin::tn3270
