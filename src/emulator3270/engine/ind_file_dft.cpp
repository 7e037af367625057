// C3270IndFile: the DFT half of the exchange, structured field 0xD0.
#include "emulator3270/engine/ind_file.h"

#include <algorithm>
#include <cctype>

#include "emulator3270/engine/cut_tables.h"
#include "emulator3270/engine/engine.h"
#include "emulator3270/engine/ind_file_codes.h"
#include "emulator3270/engine/transfer_strings.h"

namespace keswin::tn3270 {

using namespace ind_file_codes;
namespace {

constexpr std::array<std::uint8_t, 256> InvertStandard() {
    std::array<std::uint8_t, 256> inverse{};
    for (int i = 0; i < 256; ++i) inverse[kStandardAsciiToEbcdic[i]] = static_cast<std::uint8_t>(i);
    return inverse;
}
constexpr std::array<std::uint8_t, 256> kStandardEbcdicToAscii = InvertStandard();

std::size_t FindNoCase(std::span<const std::uint8_t> data, std::string_view word, std::size_t from = 0) {
    if (data.size() < word.size()) return std::string_view::npos;
    for (std::size_t i = from; i + word.size() <= data.size(); ++i) {
        bool match = true;
        for (std::size_t k = 0; k < word.size() && match; ++k)
            match = std::toupper(data[i + k]) == std::toupper(static_cast<unsigned char>(word[k]));
        if (match) return i;
    }
    return std::string_view::npos;
}

void PutBig32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

}  // namespace

// DFT.

void C3270IndFile::ProcessDftStructuredField(std::span<const std::uint8_t> field) {
    if (mode_ != Mode::kDft || field.size() < 2) return;
    if (request_->response_timeout != 0) SetDeadline(request_->response_timeout);
    const std::uint8_t type = field[0];
    const std::uint8_t qualifier = field[1];
    if (type == kDftOpen && qualifier == kQualifierOpenClose) {
        if (field.size() <= kOpenDirectionAt) return;
        int direction = 0;
        if (field[kOpenDirectionAt] == kOpenHostReads)
            direction = 1;
        else if (field[kOpenDirectionAt] == kOpenHostWrites)
            direction = -1;
        else
            return;
        const auto name = field.subspan(kOpenDirectionAt);
        if (FindNoCase(name, "FT:DATA") != std::string_view::npos) {
            DftOpen(direction, true);
        } else if (FindNoCase(name, "FT:MSG ") != std::string_view::npos) {
            DftOpen(direction, false);
        }
    } else if (type == kDftClose && qualifier == kQualifierOpenClose) {
        if (!CloseLocalFile()) Fail(kCannotWriteLocal.text);
        phase_ = kClosing;
        if (request_->response_timeout != 0) SetDeadline(request_->response_timeout);
        SendDftReply(kCloseReply);
    } else if (type == kDftSetCursor && qualifier == kQualifierRequest) {
        phase_ = kCursorSeen;
    } else if (type == kDftGet && qualifier == kQualifierRequest) {
        DftGet();
    } else if (type == kDftInsert && qualifier == kQualifierData) {
        DftInsert(field.size() > kInsertDataAt ? field.subspan(kInsertDataAt)
                                               : std::span<const std::uint8_t>{});
    }
}

void C3270IndFile::DftOpen(int direction, bool data) {
    file_.Close();
    content_data_ = data;
    if (data) {
        const int wanted = request_->send ? 1 : -1;
        if (direction != wanted) {
            // The host may not read a file it was to write, nor overwrite the one it was to read.
            Fail(kWrongDirection.text);
        } else if (!OpenLocalFile(direction)) {
            Fail(kCannotOpenLocal.text);
        } else {
            sequence_ = 0;
            direction_ = direction;
            phase_ = kTransferring;
            block_size_ = std::max(1, request_->packet_size) * kKilobyte - kDftHeaderRoom;
            end_of_file_ = false;
        }
    }
    SendDftReply(kOpenReply);
}

void C3270IndFile::DftGet() {
    phase_ = kExchanged;
    if (cancel_) {
        cancel_ = false;
        SendDftReply(kGetFailed);
        return;
    }
    if (!content_data_) return;
    if (!file_.IsOpen() || direction_ != 1) {
        failed_ = true;
        SendDftReply(kGetFailed);
        return;
    }
    if (end_of_file_) {
        SendDftReply(kGetEndOfFile);
        return;
    }
    buffer_.resize(static_cast<std::size_t>(block_size_));
    const long n = file_.Read(buffer_);
    if (n < 0) {
        Fail(kCannotReadLocal.text);
        cancel_ = false;
        SendDftReply(kGetFailed);
        return;
    }
    if (n < block_size_) end_of_file_ = true;
    if (n == 0) {
        SendDftReply(kGetEndOfFile);
        return;
    }
    ++sequence_;
    Notify(TransferNoticeType::kProgress, n);
    const std::span<std::uint8_t> data(buffer_.data(), static_cast<std::size_t>(n));
    if (request_->IsText()) {
        LocalToEbcdic(data);
        for (auto& b : data) b = kStandardEbcdicToAscii[b];
    }
    std::vector<std::uint8_t> reply{kSfAid};
    const int length = static_cast<int>(n) + 16;
    reply.push_back(static_cast<std::uint8_t>(length >> 8));
    reply.push_back(static_cast<std::uint8_t>(length));
    reply.insert(reply.end(), std::begin(kGetDataHead), std::end(kGetDataHead));
    PutBig32(reply, sequence_);
    reply.insert(reply.end(), std::begin(kGetDataMark), std::end(kGetDataMark));
    const int data_length = static_cast<int>(n) + 5;
    reply.push_back(static_cast<std::uint8_t>(data_length >> 8));
    reply.push_back(static_cast<std::uint8_t>(data_length));
    reply.insert(reply.end(), data.begin(), data.end());
    SendDftReply(reply);
}

void C3270IndFile::DftInsert(std::span<const std::uint8_t> data) {
    std::uint32_t acknowledged = 1;
    if (!content_data_) {
        const std::size_t at = FindNoCase(data, kTransWord);
        if (at != std::string_view::npos) {
            std::size_t p = at + kTransWord.size();
            int number = 0;
            bool digits = false;
            while (p < data.size() && std::isdigit(data[p]) && number < 1000) {
                number = number * 10 + (data[p++] - '0');
                digits = true;
            }
            if (!digits) number = -1;
            const auto rest = data.subspan(at);
            const auto end = std::find(rest.begin(), rest.end(), '$');
            if (number != kMessageComplete && !messages_closed_ && message_text_.empty()) {
                error_flag_ = number != kMessageWarning;
                AddTransferMessage(std::string(rest.begin(), end), 2);
            }
        }
        if (!file_.IsOpen()) finish_pending_ = true;
    } else if (file_.IsOpen() && direction_ == -1) {
        buffer_.assign(data.begin(), data.end());
        if (request_->IsText()) {
            for (auto& b : buffer_) b = kStandardAsciiToEbcdic[b];
            EbcdicToLocal(buffer_);
        }
        if (!file_.Write(buffer_)) {
            Fail(kCannotWriteLocal.text);
        } else {
            ++sequence_;
            acknowledged = sequence_;
            Notify(TransferNoticeType::kProgress, static_cast<std::int64_t>(data.size()));
        }
    }
    phase_ = kExchanged;
    if (cancel_) {
        cancel_ = false;
        SendDftReply(kInsertCancel);
        return;
    }
    std::vector<std::uint8_t> reply(std::begin(kInsertAckHead), std::end(kInsertAckHead));
    PutBig32(reply, acknowledged);
    SendDftReply(reply);
}

void C3270IndFile::SendDftReply(std::span<const std::uint8_t> reply) {
    engine_.Host().NotifyEventWait(kEventReplyComing);
    engine_.SendReply(reply);
}

}  // namespace keswin::tn3270
