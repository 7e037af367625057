/*
 * Moves bytes between a protocol engine and a `HostDataPort` through a small buffer in each
 * direction. Single characters gather in the transmit buffer until it is full, flushing per
 * character is on, or a flush is asked for; a whole packet bypasses that buffer but flushes it
 * first, so bytes leave in the order they were written. Only `GetChar` fills the receive buffer,
 * and `Read` uses up what is left there before it turns to the port.
 */
#include "transfer/framework/threaded/xfer_com_link.h"

#include <algorithm>
#include <cstring>

namespace keswin::transfer {

// The transmit buffer gets at least one slot, even for a `txSize` of 0 or less, because `PutChar`
// stores its byte before it checks for a full buffer.
CXferComLink::CXferComLink(HostDataPort& owner, bool flushEachChar, int txSize, FlushNotice flush)
    : owner_(owner),
      tx_buffer_(static_cast<std::size_t>(std::max(txSize, 1))),
      rx_buffer_(kRxSize),
      flush_each_char_(flushEachChar),
      flush_(std::move(flush)) {}

CXferComLink::CXferComLink(const CXferComLink& other)
    : ComLink(),
      owner_(other.owner_),
      tx_buffer_(other.tx_buffer_),
      tx_count_(other.tx_count_),
      rx_buffer_(other.rx_buffer_),
      rx_count_(other.rx_count_),
      rx_pos_(other.rx_pos_),
      break_state_(other.break_state_),
      flush_each_char_(other.flush_each_char_),
      flush_(other.flush_),
      drain_(other.drain_),
      last_write_(other.last_write_) {}

// The flush must come first: clearing the transmit side would discard the waiting bytes, and the
// flush updates `last_write_`, which the drain wait receives. With nothing waiting, `last_write_`
// still holds the size of the last packet.
CXferComLink::~CXferComLink() {
    FlushTxBuffer();
    if (drain_) drain_(last_write_);
    // Host data that follows the transfer stays in the hose for the session; only the link's own
    // buffers and the communication method's are emptied.
    ClearSide(1, 0, false);
    ClearSide(0, 0, false);
}

LinkResult CXferComLink::Read(std::span<std::uint8_t> buffer, std::chrono::milliseconds timeout,
                              std::stop_token stop) {
    // Bytes fetched by `GetChar` are older than those in the port. They are not topped up: with 3
    // left and room for 100, the read returns 3 at once.
    if (rx_pos_ < rx_count_) {
        const auto n = std::min<std::size_t>(buffer.size(), static_cast<std::size_t>(rx_count_ - rx_pos_));
        std::memcpy(buffer.data(), rx_buffer_.data() + rx_pos_, n);
        rx_pos_ += static_cast<int>(n);
        return {LinkStatus::Ok, n};
    }
    return owner_.ReadFromHost(buffer, timeout, stop);
}

LinkResult CXferComLink::Write(std::span<const std::uint8_t> data, std::chrono::milliseconds,
                               std::stop_token) {
    // A whole packet goes out as it is, behind whatever single characters wait.
    if (FlushTxBuffer() == 0) return {LinkStatus::Failed, data.size()};
    if (data.empty()) return {LinkStatus::Ok, 0};
    last_write_ = data.size();
    const int put = owner_.WriteToHost(data);
    if (put < 0) return {LinkStatus::Failed, data.size()};
    const auto done = static_cast<std::size_t>(put);
    // The count is what was not sent: if the port takes 1024 of 1500 bytes, the result is Failed
    // with 476.
    return {done == data.size() ? LinkStatus::Ok : LinkStatus::Failed, data.size() - done};
}

int CXferComLink::Close() {
    ClearLink(1, 0);
    ClearLink(0, 0);
    return 0;
}

LinkBufferInfo CXferComLink::GetBufferInfo() const {
    return {rx_count_ - rx_pos_, kRxSize, tx_count_, static_cast<int>(tx_buffer_.size())};
}

int CXferComLink::LineBreak(int state) {
    if (state >= 0) break_state_ = state == 1;
    return break_state_ ? 1 : 0;
}

int CXferComLink::PutChar(std::uint8_t c) {
    tx_buffer_[static_cast<std::size_t>(tx_count_++)] = c;
    if (flush_each_char_ || tx_count_ == static_cast<int>(tx_buffer_.size())) FlushTxBuffer();
    return 0;
}

// Takes only what fits and flushes at once, so the caller must offer the rest again: with 100
// slots and 30 in use, 200 bytes give 70.
int CXferComLink::PutBuffer(std::span<const std::uint8_t> data) {
    const std::size_t room = tx_buffer_.size() - static_cast<std::size_t>(tx_count_);
    const std::size_t n = std::min(room, data.size());
    std::memcpy(tx_buffer_.data() + tx_count_, data.data(), n);
    tx_count_ += static_cast<int>(n);
    if (FlushTxBuffer() == 0) return 0;
    return static_cast<int>(n);
}

int CXferComLink::PutImm(std::uint8_t c) {
    const int result = PutChar(c);
    FlushTxBuffer();
    return result;
}

int CXferComLink::GetChar() {
    if (rx_pos_ >= rx_count_) {
        // A zero timeout makes this a poll, so the default stop token, which can never be
        // triggered, is enough.
        const LinkResult got = owner_.ReadFromHost(rx_buffer_, std::chrono::milliseconds(0), {});
        rx_pos_ = 0;
        rx_count_ = got.status == LinkStatus::Ok ? static_cast<int>(got.count) : 0;
        if (rx_count_ == 0) return kNoCharacter;
    }
    return rx_buffer_[static_cast<std::size_t>(rx_pos_++)];
}

int CXferComLink::GetBuffer(std::span<std::uint8_t> buffer) {
    int count = 0;
    for (auto& b : buffer) {
        const int c = GetChar();
        if (c < 0) break;
        b = static_cast<std::uint8_t>(c);
        ++count;
    }
    return count;
}

int CXferComLink::ClearLink(int side, unsigned count) {
    return ClearSide(side, count, true);
}

int CXferComLink::ClearSide(int side, unsigned count, bool host_data_too) {
    // The communication method's transmit side is 0, its receive side 1.
    if (flush_) flush_(side == 1 ? 0 : 1);
    if (side == 1) {
        tx_count_ = 0;
        return 0;
    }
    // `rx_count_` is the size of the last fetch, not what is unread, so this must be worked out
    // before the reset.
    const bool held = rx_count_ > static_cast<int>(count);
    rx_count_ = rx_pos_ = 0;
    if (host_data_too) owner_.DropHostData();
    return held ? 0 : kRefused;
}

int CXferComLink::FlushTxBuffer() {
    if (tx_count_ == 0) return 1;
    last_write_ = static_cast<std::size_t>(tx_count_);
    const int put = owner_.WriteToHost(std::span(tx_buffer_.data(), static_cast<std::size_t>(tx_count_)));
    const bool all = put == tx_count_;
    // The buffer is emptied even when the port refused part of it: the remainder is not sent
    // again, and `PutChar` can rely on a free slot.
    tx_count_ = 0;
    return all ? 1 : 0;
}

}  // namespace keswin::transfer
