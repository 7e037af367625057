#include "emulator3270/engine/ind_file.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "emulator3270/engine/buffer_address.h"
#include "emulator3270/engine/cut_tables.h"
#include "emulator3270/engine/engine.h"
#include "emulator3270/engine/model_table.h"
#include "emulator3270/engine/transfer_strings.h"
#include "platform/text.h"

namespace keswin::tn3270 {
namespace {

constexpr std::uint8_t kSba = 0x11;
constexpr std::uint8_t kEbcdicBlank = 0x40;
constexpr std::uint8_t kEbcdicAsterisk = 0x5C;
constexpr std::uint8_t kEbcdicX = 0xE7;
constexpr std::uint8_t kEbcdicDollar = 0x5B;
constexpr std::uint8_t kEbcdicZero = 0xF0;
constexpr std::uint8_t kEbcdicNine = 0xF9;
constexpr int kDollarInVerb = 3;      // "IND$FILE"
constexpr int kEventReplyComing = 2;  // the EventWait object's event before a reply
constexpr int kCutCodeBase = 0x40;    // the first code of the decode tables
constexpr int kCutColumns = 4;
constexpr long kAbortGraceMs = 7000;
constexpr int kAbortResponseSeconds = 7;
constexpr long kProtocolErrorGraceMs = 12000;
constexpr int kKilobyte = 1024;
constexpr int kDftHeaderRoom = 64;
constexpr int kCutFrameRoom = 20;
constexpr int kCutFrameAddress = 2;
constexpr int kCutFrameHeader = 5;
constexpr std::size_t kCompletionTextLimit = 260;

// DFT request types and qualifiers (the two bytes after the 0xD0 identifier).
constexpr std::uint8_t kDftOpen = 0x00;
constexpr std::uint8_t kDftClose = 0x41;
constexpr std::uint8_t kDftSetCursor = 0x45;
constexpr std::uint8_t kDftGet = 0x46;
constexpr std::uint8_t kDftInsert = 0x47;
constexpr std::uint8_t kQualifierOpenClose = 0x12;
constexpr std::uint8_t kQualifierRequest = 0x11;
constexpr std::uint8_t kQualifierData = 0x04;
constexpr std::size_t kOpenDirectionAt = 11;
constexpr std::size_t kInsertDataAt = 7;
constexpr std::uint8_t kOpenHostReads = 0x01;
constexpr std::uint8_t kOpenHostWrites = 0x00;

constexpr std::uint8_t kOpenReply[] = {0x88, 0x00, 0x05, 0xD0, 0x00, 0x09};
constexpr std::uint8_t kCloseReply[] = {0x88, 0x00, 0x05, 0xD0, 0x41, 0x09};
constexpr std::uint8_t kGetEndOfFile[] = {0x88, 0x00, 0x09, 0xD0, 0x46, 0x08, 0x69, 0x04, 0x22, 0x00};
constexpr std::uint8_t kGetFailed[] = {0x88, 0x00, 0x09, 0xD0, 0x46, 0x08, 0x69, 0x04, 0x01, 0x00};
constexpr std::uint8_t kInsertCancel[] = {0x88, 0x00, 0x09, 0xD0, 0x47, 0x08, 0x69, 0x04, 0x00, 0x00};
constexpr std::uint8_t kInsertAckHead[] = {0x88, 0x00, 0x0B, 0xD0, 0x47, 0x05, 0x63, 0x06};
constexpr std::uint8_t kGetDataHead[] = {0xD0, 0x46, 0x05, 0x63, 0x06};
constexpr std::uint8_t kGetDataMark[] = {0xC0, 0x80, 0x61};
constexpr std::uint8_t kSfAid = 0x88;

// CUT frame types (cell 0).
constexpr std::uint8_t kCutHostData = 0xC1;
constexpr std::uint8_t kCutRequest = 0xC2;
constexpr std::uint8_t kCutRequestAlt = 0x4C;
constexpr std::uint8_t kCutCompletion = 0xC3;
constexpr std::uint8_t kCutFiller = 0x81;  // "a"
constexpr int kCutStatusStart = 0;
constexpr int kCutStatusCompletion = 8;
constexpr int kCutStatusRetries = 10;
constexpr int kCutStatusOption = 12;
constexpr int kCutStatusProtocol = 16;
constexpr int kMessageComplete = 3;
constexpr int kMessageWarning = 4;
constexpr int kCutSequences = 64;

constexpr std::string_view kTransWord = "TRANS";

// Code page 437 (the OEM text of format 0) to and from code page 1252.
struct OemTables {
    std::array<std::uint8_t, 256> to_windows{};
    std::array<std::uint8_t, 256> to_oem{};
};

const OemTables& Oem() {
    static const OemTables tables = [] {
        OemTables t;
        for (int b = 0; b < 256; ++b) {
            const int w = text::UnicodeToCp1252(text::Cp437ToUnicode(static_cast<std::uint8_t>(b)));
            t.to_windows[b] = static_cast<std::uint8_t>(w < 0 ? '?' : w);
            const int o = text::UnicodeToCp437(text::Cp1252ToUnicode(static_cast<std::uint8_t>(b)));
            t.to_oem[b] = static_cast<std::uint8_t>(o < 0 ? '?' : o);
        }
        return t;
    }();
    return tables;
}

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

void PutAddress(std::vector<std::uint8_t>& out, int address) {
    const auto [b1, b2] = EncodeBufferAddress(address);
    out.push_back(b1);
    out.push_back(b2);
}

void PutBig32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

std::string Trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(' ');
    return std::string(s.substr(first, last - first + 1));
}

}  // namespace

C3270IndFile::C3270IndFile(C3270Engine& engine, C3270TransferHost& host) : engine_(engine), host_(host) {
    engine_.SetTransferHooks(this);
}

C3270IndFile::~C3270IndFile() {
    engine_.SetTransferHooks(nullptr);
    if (watchdog_) host_.StopWatchdog();
    file_.Close();
}

// Requests of the transfer method.

void C3270IndFile::StartOrliskTransfer(const OrliskTransferRequest& request) {
    if (Running()) {
        // The running transfer keeps its request; only the new one is refused.
        TransferNotice notice;
        notice.type = TransferNoticeType::kEnded;
        notice.outcome = TransferOutcome::kFailed;
        host_.Notify(notice);
        return;
    }
    request_ = request;
    if (TypeOrliskCommand()) return;
    const std::string shown = std::exchange(message_text_, {});
    if (!shown.empty()) {
        TransferNotice messages;
        messages.type = TransferNoticeType::kMessages;
        messages.text = shown;
        messages.title = std::string(kTransferErrorTitle.text);
        host_.Notify(messages);
    }
    TransferNotice notice;
    notice.type = TransferNoticeType::kEnded;
    notice.outcome = TransferOutcome::kFailed;
    host_.Notify(notice);
}

std::string C3270IndFile::GetOrliskCommand(const OrliskTransferRequest& request) {
    if (!Running()) request_ = request;
    return BuildOrliskCommand(request, true);
}

void C3270IndFile::HandleOrliskRequest(OrliskGeneralCode code) {
    if (!request_) return;
    switch (code) {
        case OrliskGeneralCode::kAbort:
            AbortTransfer();
            break;
        case OrliskGeneralCode::kNewBatch:
            message_text_.clear();
            command_position_ = -1;
            messages_closed_ = false;
            break;
    }
}

bool C3270IndFile::OnTimer(int timer_id) {
    if (timer_id != kWatchdogTimerId) return false;
    TransferWatchdog();
    return true;
}

int C3270IndFile::PacketSize() const {
    return Running() && request_ ? request_->packet_size : 0;
}

// Start and end.

bool C3270IndFile::TypeOrliskCommand() {
    if (Running() || !request_) return false;
    if (request_->send) {
        // The host is told nothing about a file that cannot be read.
        C3270TransferFile probe;
        if (!probe.OpenForReading(request_->local_file, false)) {
            AddTransferMessage(kCannotOpenLocal.text, 2);
            return false;
        }
    }
    engine_.Host().NotifyEventWait(kEventReplyComing);
    const std::string command = BuildOrliskCommand(*request_, false);
    std::vector<std::uint8_t> ebcdic(command.begin(), command.end());
    engine_.ToEbcdic(ebcdic);
    // The verb is the same program under every code page.
    ebcdic[kDollarInVerb] = kEbcdicDollar;

    const int size = engine_.ps().Size();
    int position = engine_.cursor().address;
    if (request_->keep_command_position && command_position_ > 0) position = command_position_;
    command_position_ = position;

    std::vector<std::uint8_t> reply{kEnterAid};
    PutAddress(reply, (position + static_cast<int>(ebcdic.size())) % size);
    reply.push_back(kSba);
    PutAddress(reply, position);
    reply.insert(reply.end(), ebcdic.begin(), ebcdic.end());
    if (!engine_.SendReply(reply)) return false;
    InitTransferState();
    return true;
}

void C3270IndFile::InitTransferState() {
    if (request_->startup_timeout != 0 && request_->response_timeout != 0) {
        if (!watchdog_) host_.StartWatchdog();
        watchdog_ = true;
        SetDeadline(request_->startup_timeout);
    }
    engine_.Host().ShowScreen(false);
    if (engine_.GetModel() >= 29 && engine_.GetModel() <= 34) {
        mode_ = Mode::kDft;
    } else {
        mode_ = Mode::kCut;
        pending_cut_direction_ = request_->send ? 1 : -1;
    }
    content_data_ = false;
    end_of_file_ = false;
    direction_ = 0;
    phase_ = kWaiting;
    sequence_ = 0;
    block_size_ = std::max(1, request_->packet_size) * kKilobyte;
    file_.Close();
    repeats_.fill({});
    repeat_next_ = 0;
    message_text_.clear();
    finish_pending_ = false;
    completed_ = false;
    cut_escape_ = 0;
    cancel_ = false;
    messages_closed_ = false;
    error_flag_ = true;
    failed_ = false;
    aborted_ = false;
    rejected_ = false;
    host_completed_ = false;
}

void C3270IndFile::AddTransferMessage(std::string_view text, int separators) {
    const std::string trimmed = Trimmed(text);
    if (message_text_.find(trimmed) != std::string::npos) return;
    if (!message_text_.empty()) message_text_.append(static_cast<std::size_t>(separators), '\n');
    message_text_ += trimmed;
}

void C3270IndFile::AbortTransfer() {
    cancel_ = true;
    messages_closed_ = true;
    if (Running()) {
        failed_ = true;
        aborted_ = true;
    }
    if (!request_) return;
    request_->response_timeout = kAbortResponseSeconds;
    SetDeadlineMs(kAbortGraceMs);
    // Without time limits the abort would never end a host that does not answer.
    if (Running() && !watchdog_) {
        host_.StartWatchdog();
        watchdog_ = true;
    }
}

void C3270IndFile::ConnectionLost() {
    if (!Running()) return;
    messages_closed_ = false;
    AddTransferMessage(kConnectionLost.text, 2);
    error_flag_ = true;
    failed_ = true;
    EndTransfer(true);
}

void C3270IndFile::Fail(std::string_view message) {
    AddTransferMessage(message, 2);
    error_flag_ = true;
    failed_ = true;
    file_.Close();
    AbortTransfer();
}

C3270IndFile::PromptScan C3270IndFile::ScanHostPrompt() {
    auto& ps = engine_.ps();
    const int rows = ps.Rows();
    const int columns = ps.Columns();
    PromptScan scan;
    if (columns < 4) return scan;
    bool empty_row = false;
    bool empty_screen = true;
    int prompt_row = -1;
    bool new_prompt = false;
    for (int row = 1; row < rows; ++row) {
        const int at = row * columns;
        const std::uint8_t c0 = CellByte(at), c1 = CellByte(at + 1), c2 = CellByte(at + 2),
                           c3 = CellByte(at + 3);
        if (c1 == kEbcdicAsterisk && c2 == kEbcdicAsterisk && c3 == kEbcdicX) {
            prompt_row = row;
            break;
        }
        if (c0 <= kEbcdicBlank && c1 == kEbcdicAsterisk && c2 == kEbcdicAsterisk && c3 == kEbcdicAsterisk) {
            prompt_row = row;
            new_prompt = true;
            break;
        }
        if (c0 <= kEbcdicBlank && c1 <= kEbcdicBlank && c2 <= kEbcdicBlank) empty_row = true;
        if (c0 != 0 || c1 != 0 || c2 != 0 || c3 != 0) empty_screen = false;
    }
    scan.screen_empty = empty_screen;
    if (prompt_row < 0) return scan;
    if (!new_prompt) {
        scan.found = true;
        return scan;
    }
    // The prompt is answered once.
    C3270Cell marked = ps.At(prompt_row * columns + 3);
    marked.character = kEbcdicX;
    ps.Set(prompt_row * columns + 3, marked);
    SendEnterAtCursor();
    if (empty_row) return scan;
    // Before the host began, the rows above the prompt say why it refused (in DFT too).
    if ((mode_ == Mode::kCut || phase_ == kWaiting) && !messages_closed_) {
        if (!message_text_.empty()) message_text_ += '\n';
        for (int row = 0; row < prompt_row; ++row) {
            std::vector<std::uint8_t> line;
            for (int c = 0; c < columns; ++c) {
                const std::uint8_t b = CellByte(row * columns + c);
                line.push_back(b < kEbcdicBlank ? kEbcdicBlank : b);
            }
            engine_.ToWindows(line);
            AddTransferMessage(std::string(line.begin(), line.end()), 1);
        }
    }
    scan.found = true;
    return scan;
}

void C3270IndFile::CheckTransferEnd() {
    if (!Running()) return;
    const PromptScan scan = ScanHostPrompt();
    if (phase_ == kWaiting) {
        if (scan.found) {
            completed_ = true;
            finish_pending_ = true;
            rejected_ = true;
            return;
        }
        if (message_text_.empty() || scan.screen_empty) return;
    } else if (scan.found) {
        completed_ = true;
        finish_pending_ = true;
        return;
    }
    EndTransfer(false);
}

void C3270IndFile::EndTransfer(bool forced) {
    // Everything is reset before the method hears of it: its message box runs a loop.
    if (!CloseLocalFile()) Fail(kCannotWriteLocal.text);
    // Lines that the host writes after calling the file complete do not undo it.
    const bool errors = error_flag_ && !host_completed_;
    const bool failed = forced || failed_ || rejected_ || (!message_text_.empty() && errors);
    const std::string shown = std::exchange(message_text_, {});
    const bool as_error = errors || forced || (failed_ && error_flag_);
    finish_pending_ = false;
    messages_closed_ = false;
    cancel_ = false;
    mode_ = Mode::kNone;
    phase_ = kIdle;
    engine_.Host().ShowScreen(true);
    if (watchdog_) host_.StopWatchdog();
    watchdog_ = false;

    if (!shown.empty()) {
        TransferNotice messages;
        messages.type = TransferNoticeType::kMessages;
        messages.text = shown;
        messages.title = std::string(as_error ? kTransferErrorTitle.text : kTransferWarningTitle.text);
        host_.Notify(messages);
    }
    TransferNotice notice;
    notice.type = failed ? TransferNoticeType::kEnded : TransferNoticeType::kFileDone;
    notice.outcome = failed ? TransferOutcome::kFailed : TransferOutcome::kSucceeded;
    host_.Notify(notice);
}

void C3270IndFile::TransferWatchdog() {
    if (!watchdog_) return;
    if (Clock::Current().Now() < deadline_) return;
    if (!messages_closed_) {
        messages_closed_ = true;
        AddTransferMessage(kTimedOut.text, 2);
    }
    if (!Running()) {
        host_.StopWatchdog();
        watchdog_ = false;
        return;
    }
    if (!aborted_) {
        // First expiry: the host is asked to stop and has a few seconds for it.
        if (mode_ == Mode::kCut) CutProtocolError();
        AbortTransfer();
        return;
    }
    EndTransfer(true);
}

bool C3270IndFile::SendEnterAtCursor(std::uint8_t aid) {
    std::vector<std::uint8_t> reply{aid};
    PutAddress(reply, engine_.cursor().address);
    engine_.Host().NotifyEventWait(kEventReplyComing);
    return engine_.SendReply(reply);
}

void C3270IndFile::SetDeadline(int seconds) {
    SetDeadlineMs(static_cast<long>(seconds) * 1000);
}

void C3270IndFile::SetDeadlineMs(long milliseconds) {
    deadline_ = Clock::Current().Now() + std::chrono::milliseconds(milliseconds);
}

bool C3270IndFile::CloseLocalFile() {
    return file_.Close();
}

bool C3270IndFile::OpenLocalFile(int direction) {
    if (direction == 1)
        return file_.OpenForReading(request_->local_file, request_->IsText() && request_->crlf);
    if (direction == -1) return file_.OpenForWriting(request_->local_file);
    return false;
}

void C3270IndFile::Notify(TransferNoticeType type, std::int64_t count) {
    TransferNotice notice;
    notice.type = type;
    notice.count = count;
    host_.Notify(notice);
}

void C3270IndFile::LocalToEbcdic(std::span<std::uint8_t> bytes) {
    if (request_->file_format == OrliskTransferRequest::kAscii) {
        for (auto& b : bytes) b = Oem().to_windows[b];
    }
    engine_.ToEbcdic(bytes);
}

void C3270IndFile::EbcdicToLocal(std::span<std::uint8_t> bytes) {
    engine_.ToWindows(bytes);
    if (request_->file_format == OrliskTransferRequest::kAscii) {
        for (auto& b : bytes) b = Oem().to_oem[b];
    }
}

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
