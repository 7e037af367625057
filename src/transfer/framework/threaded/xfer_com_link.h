#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "transfer/framework/engine_base/com_link.h"
#include "transfer/framework/threaded/host_data_port.h"

namespace keswin::transfer {

/// The state of a serial line's modem and error signals, as a serial link reports it.
struct LinkLineStatus {
    bool carrier = false;
    bool clear_to_send = false;
    bool data_set_ready = false;
    bool ring = false;
    bool break_seen = false;
    int overruns = 0;
    int parity_errors = 0;
    int framing_errors = 0;
};
/// Told of a change of a serial line's status.
using LinkStatusCallback = void (*)(const LinkLineStatus& status, void* context);

/// What `GetBufferInfo` reports.
struct LinkBufferInfo {
    int rxWaiting = 0;
    int rxSize = 0;
    int txWaiting = 0;
    int txSize = 0;
};

/// The link of a serial transfer protocol over the session's data hoses: what the engine writes is
/// collected in a transmit buffer and put into the hose to the host, what it reads comes from the
/// host data that the method's worker takes out of the hose from the host. There is no serial
/// port: line format, handshake and break are accepted and ignored. Used on the worker thread only.
///
/// Emptying a direction fires "CommFlush" (through `flush`) so that the communication method drops
/// its own buffers too; so does the link's end, for both directions. After a good transfer the last
/// acknowledgement may still be on its way: the owner then gives the link a drain wait
/// (`DrainBeforeClear`), which runs after the link's own buffer has gone and before the flushes.
class CXferComLink final : public ComLink {
public:
    /// Library link codes.
    static constexpr int kRefused = -801;
    static constexpr int kNoCharacter = -802;
    static constexpr int kNotSupported = -803;
    static constexpr int kRxSize = 1024;

    /// `flush` gets 0 for the transmit side and 1 for the receive side.
    using FlushNotice = std::function<void(int side)>;

    CXferComLink(HostDataPort& owner, bool flushEachChar, int txSize, FlushNotice flush = {});
    /// A copy has buffers of its own.
    CXferComLink(const CXferComLink& other);
    /// Sends what waits, runs the drain wait when one is set, then empties both directions.
    ~CXferComLink() override;
    /// What the link's end waits for before it empties the directions: the time the line needs for
    /// the bytes of the last write (given).
    void DrainBeforeClear(std::function<void(std::size_t last_write)> wait) { drain_ = std::move(wait); }

    // The engine's side.
    LinkResult Read(std::span<std::uint8_t> buffer, std::chrono::milliseconds timeout,
                    std::stop_token stop) override;
    LinkResult Write(std::span<const std::uint8_t> data, std::chrono::milliseconds timeout,
                     std::stop_token stop) override;
    void Clear(LinkSide side) override { ClearLink(side == LinkSide::Transmit ? 1 : 0, 0); }

    // The serial link's operations.
    int SystemIdle() { return 0; }
    void Flush() {}
    void Initialize(int) {}
    int Open() { return 0; }
    int Close();
    LinkBufferInfo GetBufferInfo() const;
    int NewLinkSize(unsigned, unsigned, unsigned) { return kRefused; }
    int SetHandShake(int, int) { return 0; }
    int GetHandShake(int& in, int& out) {
        in = out = 0;
        return 0;
    }
    int LineBreak(int state);
    int LineControl(int, int value) { return value; }
    int SetDataFormat(long, char, int, int) { return 0; }
    /// There is no line format: the arguments stay as they are.
    void GetDataFormat(long&, char&, int&, int&) {}
    int PutChar(std::uint8_t c);
    int PutBuffer(std::span<const std::uint8_t> data);
    int PutImm(std::uint8_t c);
    /// The next received byte (0..255), or kNoCharacter at once when none waits.
    int GetChar();
    int GetBuffer(std::span<std::uint8_t> buffer);
    /// Side 1 empties the transmit buffer (0); any other the receive buffer: 0 when it held more
    /// than `count` bytes, delivered ones included, else kRefused. Fires "CommFlush" either way.
    int ClearLink(int side, unsigned count);
    /// No line, so no line status: the record stays as it is.
    void UpdateLineStatus(LinkLineStatus&) {}
    /// No line events to report: the callback is never called.
    void ReportLinkStatus(LinkStatusCallback) {}
    int BlockingOn() { return kNotSupported; }
    int BlockingOff() { return kNotSupported; }
    /// Sends the transmit buffer; 1 when it was empty or all of it was taken, 0 otherwise.
    int FlushTxBuffer();

private:
    /// `ClearLink`; `host_data_too` also drops what waits in the hose from the host.
    int ClearSide(int side, unsigned count, bool host_data_too);

    HostDataPort& owner_;
    std::vector<std::uint8_t> tx_buffer_;
    int tx_count_ = 0;
    std::vector<std::uint8_t> rx_buffer_;
    int rx_count_ = 0;
    int rx_pos_ = 0;
    bool break_state_ = false;
    bool flush_each_char_;
    FlushNotice flush_;
    std::function<void(std::size_t)> drain_;
    std::size_t last_write_ = 0;
};

}  // namespace keswin::transfer
