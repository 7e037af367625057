// C3270IndFile: the CUT half of the exchange, frames written on the screen.
#include "emulator3270/engine/ind_file.h"

#include <algorithm>

#include "emulator3270/engine/cut_tables.h"
#include "emulator3270/engine/engine.h"
#include "emulator3270/engine/ind_file_codes.h"
#include "emulator3270/engine/transfer_strings.h"

namespace keswin::tn3270 {

using namespace ind_file_codes;
// CUT.

void C3270IndFile::ScreenWritten(std::size_t record_length) {
    if (!Running()) return;
    if (mode_ == Mode::kCut && record_length > 11) {
        ParseCutScreen();
    } else if (finish_pending_ || phase_ == kWaiting) {
        CheckTransferEnd();
    }
}

std::uint8_t C3270IndFile::CellByte(int address) const {
    const auto& ps = engine_.State().partition.space;
    if (address < 0 || address >= ps.Size()) return 0;
    return ps.At(address).character;
}

int C3270IndFile::CutNumber(int address, int characters) const {
    int value = 0;
    for (int i = 0; i < characters; ++i) {
        const int digit = CutValue(CellByte(address + i));
        if (digit < 0) return -1;
        value = value * kCutSequences + digit;
    }
    return value;
}

void C3270IndFile::ParseCutScreen() {
    const std::uint8_t type = CellByte(0);
    const auto set_deadline = [this] {
        if (request_->response_timeout != 0) SetDeadline(request_->response_timeout);
    };
    if (type == kCutRequest || type == kCutRequestAlt) {
        set_deadline();
        if (CellByte(2) != kCutHostData || CellByte(4) != kCutFiller || CellByte(5) != kCutFiller ||
            CellByte(6) != kCutFiller) {
            CutProtocolError();
            return;
        }
        const int requested = CutNumber(3, 1);
        if (requested < 0) {
            CutProtocolError();
            return;
        }
        SendCutBlock(requested);
    } else if (type == kCutHostData) {
        set_deadline();
        const int sequence = CutNumber(1, 1);
        if (sequence_ >= kCutSequences) sequence_ = 0;
        if (sequence < 0 || static_cast<std::uint32_t>(sequence) != sequence_) {
            CutProtocolError();
            return;
        }
        ++sequence_;
        if (CellByte(5) == kCutEndEscape && CellByte(6) == kCutEndCode) {
            EndCutReceive();
            return;
        }
        if (CutEscapeColumn(CellByte(5)) < 0 && cut_escape_ == 0) {
            CutProtocolError();
            return;
        }
        const int length = CutNumber(3, 2);
        // The data must lie on the screen.
        if (length < 0 || length > engine_.ps().Size() - kCutFrameHeader) {
            CutProtocolError();
            return;
        }
        ReceiveCutData(length, kCutFrameHeader);
    } else if (type == kCutCompletion) {
        set_deadline();
        const int status = CutNumber(2, 2);
        if (status == kCutStatusStart) {
            message_text_.clear();
            StartCutTransfer(pending_cut_direction_);
        } else if (status == kCutStatusCompletion) {
            ReadCutCompletion();
        } else {
            const TransferString& text = status == kCutStatusRetries    ? kTooManyRetries
                                         : status == kCutStatusOption   ? kIncorrectOption
                                         : status == kCutStatusProtocol ? kProtocolError
                                                                        : kUnknownError;
            if (!messages_closed_) {
                AddTransferMessage(text.text, 2);
                error_flag_ = true;
            }
            failed_ = true;
            completed_ = true;
            file_.Close();
            SendEnterAtCursor();
        }
    } else if (phase_ != kIdle) {
        CheckTransferEnd();
    }
}

void C3270IndFile::CutProtocolError() {
    if (mode_ != Mode::kCut) return;
    if (file_.IsOpen()) {
        file_.Close();
        phase_ = kClosing;
        SetDeadlineMs(kProtocolErrorGraceMs);
    }
    if (!messages_closed_) AddTransferMessage(kProtocolError.text, 2);
    error_flag_ = true;
    failed_ = true;
    finish_pending_ = true;
}

void C3270IndFile::StartCutTransfer(int direction) {
    file_.Close();
    if (!OpenLocalFile(direction)) {
        Fail(kCannotOpenLocal.text);
        SendEnterAtCursor(kCancelAid);
        return;
    }
    if (!SendEnterAtCursor()) return;
    sequence_ = 1;
    direction_ = direction;
    phase_ = kTransferring;
    end_of_file_ = false;
    const auto& ps = engine_.ps();
    block_size_ = std::min(ps.Rows() * ps.Columns(), ps.Size()) - kCutFrameRoom;
}

void C3270IndFile::ReceiveCutData(int length, int first_cell) {
    const auto& table = request_->IsText() ? kCutTextDecode : kCutBinaryDecode;
    buffer_.clear();
    for (int i = 0; i < length; ++i) {
        const std::uint8_t c = CellByte(first_cell + i);
        const int column = CutEscapeColumn(c);
        if (column >= 0) {
            cut_escape_ = c;
            continue;
        }
        if (cut_escape_ == 0 || c < kEbcdicBlank) continue;
        buffer_.push_back(table[(c - kCutCodeBase) * kCutColumns + CutEscapeColumn(cut_escape_)]);
    }
    if (request_->IsText()) EbcdicToLocal(buffer_);
    if (file_.IsOpen() && direction_ == -1 && !file_.Write(buffer_)) Fail(kCannotWriteLocal.text);
    phase_ = kExchanged;
    Notify(TransferNoticeType::kProgress, static_cast<std::int64_t>(buffer_.size()));
    SendEnterAtCursor(cancel_ ? kCancelAid : kEnterAid);
}

void C3270IndFile::EndCutReceive() {
    if (file_.IsOpen()) {
        if (!file_.Close()) Fail(kCannotWriteLocal.text);
        phase_ = kClosing;
        if (request_->response_timeout != 0) SetDeadline(request_->response_timeout);
    }
    SendEnterAtCursor(cancel_ ? kCancelAid : kEnterAid);
}

void C3270IndFile::ReadCutCompletion() {
    const std::uint8_t d1 = CellByte(9);
    const std::uint8_t d2 = CellByte(10);
    if (d1 >= kEbcdicZero && d1 <= kEbcdicNine && d2 >= kEbcdicZero && d2 <= kEbcdicNine) {
        const int code = 10 * (d1 - kEbcdicZero) + (d2 - kEbcdicZero);
        if (code == kMessageComplete && !failed_) host_completed_ = true;
        if (code != kMessageComplete && !messages_closed_ && message_text_.empty()) {
            // A message that names itself ("TRANSnn") is taken from its name on.
            static constexpr std::uint8_t kTrans[] = {0xE3, 0xD9, 0xC1, 0xD5, 0xE2};
            int from = 10;
            bool named = true;
            for (int i = 0; i < 5; ++i) named = named && CellByte(4 + i) == kTrans[i];
            if (named) from = 4;
            std::vector<std::uint8_t> text;
            for (int a = from; a < engine_.ps().Size() && text.size() < kCompletionTextLimit; ++a) {
                const std::uint8_t c = CellByte(a);
                if (c == kEbcdicDollar) break;
                text.push_back(c < kEbcdicBlank ? kEbcdicBlank : c);
            }
            engine_.ToWindows(text);
            error_flag_ = code != kMessageWarning;
            if (error_flag_) failed_ = true;
            AddTransferMessage(std::string(text.begin(), text.end()), 2);
        }
    }
    SendEnterAtCursor();
}

void C3270IndFile::SendCutBlock(int requested) {
    if (!file_.IsOpen() || direction_ != 1) {
        // The host hears that the transfer is over.
        SendEnterAtCursor(kCancelAid);
        return;
    }
    if (requested == 0 && sequence_ >= kCutSequences) sequence_ = 0;
    const int expected = static_cast<int>(sequence_ % kCutSequences);
    bool retry = false;
    if (requested != expected) {
        const auto entry = std::find_if(repeats_.begin(), repeats_.end(),
                                        [&](const RepeatEntry& e) { return e.sequence == requested; });
        if (entry == repeats_.end() || !file_.Seek(entry->start)) {
            CutProtocolError();
            SendEnterAtCursor(kCancelAid);
            return;
        }
        repeat_next_ = static_cast<int>(entry - repeats_.begin());
        sequence_ = static_cast<std::uint32_t>(requested);
        end_of_file_ = false;
        retry = true;
        Notify(TransferNoticeType::kRetry);
    } else {
        sequence_ = static_cast<std::uint32_t>(expected);
    }

    const C3270TransferFile::Mark start = file_.Tell();
    std::vector<std::uint8_t> characters;
    std::int64_t count = 0;
    if (end_of_file_) {
        characters = {kCutEndEscape, kCutEndCode};
    } else if (!cancel_) {
        buffer_.resize(static_cast<std::size_t>(std::max(block_size_, 1)));
        const long n = file_.Read(buffer_);
        if (n < 0) {
            Fail(kCannotReadLocal.text);
        } else if (n == 0) {
            end_of_file_ = true;
            characters = {kCutEndEscape, kCutEndCode};
        } else {
            const std::span<std::uint8_t> bytes(buffer_.data(), static_cast<std::size_t>(n));
            const bool text = request_->IsText();
            if (text) LocalToEbcdic(bytes);
            const auto& table = text ? kCutTextEncode : kCutBinaryEncode;
            std::uint8_t current = 0;
            std::size_t taken = 0;
            const std::size_t capacity = static_cast<std::size_t>(block_size_);
            while (taken < bytes.size() && characters.size() + 1 < capacity) {
                const CutPair pair = table[bytes[taken]];
                if (pair.escape == current) {
                    characters.push_back(pair.code);
                    ++taken;
                } else {
                    characters.push_back(pair.escape);
                    current = pair.escape;
                }
            }
            if (taken < bytes.size()) {
                // What did not fit goes with the next block.
                file_.Seek(start);
                std::vector<std::uint8_t> skip(taken);
                file_.Read(skip);
            }
            count = static_cast<std::int64_t>(taken);
        }
    }
    if (!retry && count > 0) Notify(TransferNoticeType::kProgress, count);
    repeats_[static_cast<std::size_t>(repeat_next_)] = {static_cast<int>(sequence_), start};
    repeat_next_ = (repeat_next_ + 1) % static_cast<int>(repeats_.size());

    const int n = static_cast<int>(characters.size());
    std::uint8_t checksum = 0;
    for (auto c : characters) checksum ^= c;
    std::vector<std::uint8_t> reply{cancel_ ? kCancelAid : kEnterAid};
    PutAddress(reply, kCutFrameAddress + kCutFrameHeader + n);
    reply.push_back(kSba);
    PutAddress(reply, kCutFrameAddress);
    reply.push_back(kCutHostData);
    reply.push_back(kCutAlphabet[sequence_ % kCutSequences]);
    ++sequence_;
    reply.push_back(kCutAlphabet[checksum & 0x3F]);
    reply.push_back(kCutAlphabet[(n / kCutSequences) % kCutSequences]);
    reply.push_back(kCutAlphabet[n % kCutSequences]);
    reply.insert(reply.end(), characters.begin(), characters.end());
    engine_.Host().NotifyEventWait(kEventReplyComing);
    engine_.SendReply(reply);
}

}  // namespace keswin::tn3270
