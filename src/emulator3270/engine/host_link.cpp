/*
 * Turns the bytes arriving from the host connection into whole records for the 3270 engine or the
 * line mode, and frames outgoing data for the same link. ReceiveData picks the path by link mode:
 * TN3270E bytes are cut at the telnet end-of-record mark, SNA bytes by a length in their header,
 * and plain TN3270 bytes go on unframed. The dispatchers route a complete record by its type byte,
 * and the result becomes the answer to the host. Processing a record can call back into SendData,
 * so both directions share the flags that say whether an answer is still owed.
 */
#include "emulator3270/engine/host_link.h"

#include "emulator3270/engine/data_stream.h"
#include "emulator3270/engine/engine.h"
#include "emulator3270/engine/sense.h"

namespace keswin::tn3270 {
namespace {

constexpr std::uint8_t kIac = 0xFF;
constexpr std::uint8_t kEor = 0xEF;
// The response flag values the host puts in byte 2 of a TN3270E header; AnswerTn3270e acts on
// them.
constexpr std::uint8_t kNoResponse = 0;
constexpr std::uint8_t kErrorResponse = 1;
constexpr std::uint8_t kAlwaysResponse = 2;
constexpr std::uint8_t kPositive = 0;
constexpr std::uint8_t kNegative = 1;
constexpr std::uint8_t kReasonDeviceEnd = 0x00;
constexpr int kMaxSequence = 0x7FFF;
constexpr std::int32_t kRejected = SensePair(sense::kCommandReject);

}  // namespace

C3270HostLink::C3270HostLink(C3270Engine& engine, C3270LinkOwner& owner) : engine_(engine), owner_(owner) {}

void C3270HostLink::SetLinkRecord(LinkMode mode, const LinkFunctions& functions) {
    mode_ = mode;
    functions_ = functions;
    engine_.SetSnaLink(mode == LinkMode::Sna);
    // TN3270E leaves line mode at once. An SNA link does so when data arrives, and plain TN3270
    // keeps whichever engine is active.
    if (mode == LinkMode::Tn3270e) Select3270();
}

void C3270HostLink::Select3270() {
    if (owner_.IsLineModeActive()) owner_.SelectEngine(false);
}

int C3270HostLink::ReceiveData(std::span<const std::uint8_t> bytes) {
    switch (mode_) {
        case LinkMode::Tn3270e:
            for (const std::uint8_t byte : bytes) FeedTn3270e(byte);
            return 1;
        case LinkMode::Tn3270:
            if (owner_.IsLineModeActive()) {
                owner_.LineModeReceive(bytes);
            } else {
                engine_.ReceiveHostData(bytes.data(), static_cast<int>(bytes.size()));
            }
            return 1;
        case LinkMode::Sna: {
            Select3270();
            sna_completed_ = 0;
            for (const std::uint8_t byte : bytes) FeedSna(byte);
            // Skipped when SendData already confirmed the record while it was being processed, so
            // the host does not get a second response. The status is the result of the last record
            // completed in this call.
            if (sna_completed_ > 0 && !sna_response_sent_) {
                SendSnaResponse(static_cast<std::uint32_t>(sna_result_));
                sna_response_sent_ = true;
            }
            return sna_completed_ > 0 && sna_result_ == 0 ? 1 : 0;
        }
        default:
            return 0;
    }
}

// The pending-IAC flag and the buffer are members, so a record, or even an IAC pair, may be split
// between two deliveries. FF EF ends the record; a record shorter than the header is dropped
// without an answer.
void C3270HostLink::FeedTn3270e(std::uint8_t byte) {
    if (iac_) {
        iac_ = false;
        if (byte == kEor) {
            if (buffer_.size() >= kTn3270eHeader) DispatchTn3270e(buffer_, overlong_);
            buffer_.clear();
            overlong_ = false;
            return;
        }
        // IAC IAC is one 0xFF; after IAC and another command the 0xFF stays and the command goes.
        byte = kIac;
    } else if (byte == kIac) {
        iac_ = true;
        return;
    }
    // Excess bytes are discarded, but scanning goes on to the end-of-record mark, so the next
    // record still starts in the right place. The flag makes the dispatcher refuse the truncated
    // record instead of running it.
    if (buffer_.size() >= kMaxRecordBytes) {
        overlong_ = true;
        return;
    }
    buffer_.push_back(byte);
}

bool C3270HostLink::AcceptTn3270e() const {
    const std::uint8_t response_flag = header_[2];
    const int sequence = (header_[3] << 8) | header_[4];
    // Once BIND images are agreed, data before a BIND is refused, except when responses were not
    // agreed and the record asks for none. The sequence test below refuses a number with the top
    // bit set: bytes 80 00 give 32768, above 32767.
    const bool unbound_refusal =
        functions_.bind_image && !bound_ && !(!functions_.responses && response_flag == kNoResponse);
    return !unbound_refusal && !sysreq_ && sequence <= kMaxSequence;
}

void C3270HostLink::DispatchTn3270e(std::span<const std::uint8_t> record, bool overlong) {
    // The header is copied because the answer echoes its sequence bytes. The caller guarantees
    // that the record holds at least a full header.
    std::copy_n(record.begin(), kTn3270eHeader, header_.begin());
    response_pending_ = false;
    const auto data = record.subspan(kTn3270eHeader);
    std::int32_t result = 0;
    switch (header_[0]) {
        case data_type::k3270Data:
            response_pending_ = true;
            if (overlong || !AcceptTn3270e()) {
                result = kRejected;
                break;
            }
            Select3270();
            // Done before processing, so that a reply built while the record runs is tagged by
            // SendData as 3270 data and not as SSCP-LU data.
            engine_.LeaveSscpLuMode();
            result = engine_.ProcessRecord(data);
            break;
        case data_type::kScsData:
            response_pending_ = true;
            if (overlong || !AcceptTn3270e()) {
                result = kRejected;
                break;
            }
            Select3270();
            engine_.LeaveSscpLuMode();
            break;
        case data_type::kBindImage:
            if (overlong) break;
            bound_ = true;
            sysreq_ = false;
            engine_.ProcessBindImage(data);
            if (!owner_.IsLineModeActive()) engine_.ClearAfterBind(false);
            break;
        case data_type::kUnbind:
            engine_.ProcessUnbind();
            bound_ = false;
            if (!owner_.IsLineModeActive()) engine_.ClearAfterBind(true);
            break;
        case data_type::kNvtData:
            response_pending_ = true;
            if (overlong) {
                result = kRejected;
                break;
            }
            if (!owner_.IsLineModeActive()) {
                engine_.LeaveSscpLuMode();
                owner_.SelectEngine(true);
            }
            owner_.LineModeReceive(data);
            break;
        case data_type::kSscpLuData:
            response_pending_ = true;
            if (overlong) {
                result = kRejected;
                break;
            }
            Select3270();
            result = engine_.WriteSscpLuText(data);
            // Marked after the write, because the input start is taken from the write address the
            // text left behind. From then on SendData tags input as SSCP-LU data.
            if (result == 0) engine_.MarkSscpLuMode();
            break;
        case data_type::kPrintEoj:
            result = engine_.ProcessPrintEoj();
            break;
        default:
            break;
    }
    AnswerTn3270e(result);
}

// Answers a record at most once, clearing the pending flag before sending. With the error-response
// flag a result of 0 sends nothing; with the always-response flag both outcomes are sent.
void C3270HostLink::AnswerTn3270e(std::int32_t result) {
    if (!response_pending_) return;
    response_pending_ = false;
    const std::uint8_t flag = header_[2];
    if (flag == kAlwaysResponse || (flag == kErrorResponse && result != 0)) {
        const std::uint8_t response[] = {
            data_type::kResponse, 0x00,       result == 0 ? kPositive : kNegative,
            header_[3],           header_[4], kReasonDeviceEnd};
        owner_.SendRecord(response);
    }
}

void C3270HostLink::FeedSna(std::uint8_t byte) {
    if (!sna_header_current_) {
        buffer_.push_back(byte);
        if (buffer_.size() < kSnaHeader) return;
        // The length is low byte first and counts the data without the header: 50 01 means 336
        // bytes. A length of 0 completes the record as soon as its header is in.
        sna_length_ = static_cast<std::size_t>(buffer_[0] | (buffer_[1] << 8));
        sna_type_ = buffer_[2];
        // Kept as the pattern for the response and for the next outgoing record, with everything
        // from byte 7 on cleared.
        std::copy_n(buffer_.begin(), kSnaHeader, sna_out_.begin());
        std::fill(sna_out_.begin() + 7, sna_out_.end(), 0);
        sna_response_sent_ = false;
        sna_header_current_ = true;
        sna_count_ = 0;
        buffer_.clear();
    } else {
        // Data is counted apart from what is stored, so the record always ends where its header says.
        if (buffer_.size() < kMaxRecordBytes) buffer_.push_back(byte);
        ++sna_count_;
    }
    if (sna_count_ < sna_length_) return;
    // While line mode is active the record is consumed without being run and counts as successful.
    sna_result_ = owner_.IsLineModeActive() ? 0 : DispatchSna(sna_type_, buffer_);
    ++sna_completed_;
    sna_header_current_ = false;
    buffer_.clear();
}

std::int32_t C3270HostLink::DispatchSna(std::uint8_t type, std::span<const std::uint8_t> data) {
    switch (type) {
        case data_type::k3270Data:
        case data_type::kSna3270Data:
            engine_.LeaveSscpLuMode();
            return engine_.ProcessRecord(data);
        case data_type::kScsData:
            engine_.LeaveSscpLuMode();
            return 0;
        case data_type::kBindImage:
            return engine_.ProcessBindImage(data);
        case data_type::kUnbind:
            return engine_.ProcessUnbind();
        case data_type::kSscpLuData: {
            const std::int32_t result = engine_.WriteSscpLuText(data);
            if (result == 0) engine_.MarkSscpLuMode();
            return result;
        }
        case data_type::kPrintEoj:
            return engine_.ProcessPrintEoj();
        default:
            return 0;
    }
}

// Sends a header with no data, the status in bytes 7 to 10, low byte first: 0x01020304 goes out as
// 04 03 02 01.
void C3270HostLink::SendSnaResponse(std::uint32_t status) {
    std::array<std::uint8_t, kSnaHeader> header = sna_out_;
    header[0] = 0;
    header[1] = 0;
    header[2] = data_type::kResponse;
    for (int i = 0; i < 4; ++i) header[7 + i] = static_cast<std::uint8_t>((status >> (8 * i)) & 0xFF);
    owner_.SendRecord(header);
}

bool C3270HostLink::SendData(std::span<const std::uint8_t> data) {
    switch (mode_) {
        case LinkMode::Tn3270e: {
            // A reply produced while a record is still being processed confirms that record first,
            // so the host sees the response before the data. The dispatcher's later answer then
            // finds nothing pending.
            AnswerTn3270e(0);
            std::uint8_t type = data_type::k3270Data;
            if (owner_.IsLineModeActive()) {
                type = data_type::kNvtData;
            } else if (engine_.InSscpLuMode()) {
                type = data_type::kSscpLuData;
            }
            const std::uint8_t header[kTn3270eHeader] = {type, 0x00, 0x00,
                                                         static_cast<std::uint8_t>(sequence_ >> 8),
                                                         static_cast<std::uint8_t>(sequence_ & 0xFF)};
            const bool sent = owner_.SendRecordWithHeader(header, data);
            // The number advances even when sending failed, and wraps from 32767 to 0.
            sequence_ = sequence_ >= kMaxSequence ? 0 : sequence_ + 1;
            return sent;
        }
        case LinkMode::Tn3270:
            return owner_.SendRecord(data);
        case LinkMode::Sna: {
            // The header has 16 bits for the length, so more than 65535 bytes cannot be described.
            if (data.size() > 0xFFFF) return false;
            if (!sna_response_sent_) {
                SendSnaResponse(0);
                sna_response_sent_ = true;
                sna_out_.fill(0);
            }
            // If the response went out earlier, the first record after it still carries bytes 3 to
            // 6 of the host's header; the pattern is then zeroed for later ones.
            std::array<std::uint8_t, kSnaHeader> header = sna_out_;
            header[0] = static_cast<std::uint8_t>(data.size() & 0xFF);
            header[1] = static_cast<std::uint8_t>(data.size() >> 8);
            header[2] = data_type::k3270Data;
            std::fill(header.begin() + 7, header.end(), 0);
            const bool sent = owner_.SendRecordWithHeader(header, data);
            sna_out_.fill(0);
            return sent;
        }
        default:
            return false;
    }
}

void C3270HostLink::SetConnected(bool connected) {
    if (!connected) {
        // Nothing half-received or half-answered carries over into the next connection.
        ResetState();
        // Plain TN3270 records are collected in the engine, so its buffer has to be emptied as
        // well.
        engine_.ResetRecordBuffer();
    }
    engine_.SetIndicator(indicator::kConnected, connected);
}

void C3270HostLink::ResetState() {
    sequence_ = 0;
    bound_ = false;
    sysreq_ = false;
    buffer_.clear();
    overlong_ = false;
    iac_ = false;
    header_.fill(0);
    response_pending_ = false;
    sna_header_current_ = false;
    // True means no answer is owed; otherwise the first SNA data sent on a new connection would be
    // preceded by a response to nothing.
    sna_response_sent_ = true;
}

}  // namespace keswin::tn3270
