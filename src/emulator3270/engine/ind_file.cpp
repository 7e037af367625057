/*
 * Starts, supervises and ends an IND$FILE transfer, leaving the exchange of data blocks to the DFT
 * and CUT halves of the class. A request is kept, its command is typed at the host, and only a
 * successful send sets up the state and makes Running true. From then on the screen scan, the
 * watchdog, an abort or a lost connection set flags that EndTransfer weighs into a single outcome.
 * Texts gather in message_text_ on the way and are shown once, before the closing notice. All
 * paths share the kept request, the deadline and the local file.
 */
#include "emulator3270/engine/ind_file.h"

#include <algorithm>
#include <utility>

#include "emulator3270/engine/engine.h"
#include "emulator3270/engine/ind_file_codes.h"
#include "emulator3270/engine/transfer_strings.h"
#include "platform/text.h"

namespace keswin::tn3270 {

using namespace ind_file_codes;
namespace {

// Code page 437 (the OEM text of format 0) to and from code page 1252.
struct OemTables {
    std::array<std::uint8_t, 256> to_windows{};
    std::array<std::uint8_t, 256> to_oem{};
};

// The tables are built on the first call and kept. A character without a counterpart in the other
// code page becomes a question mark, so a conversion never changes the number of bytes.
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

// The hooks are withdrawn first, so the engine cannot call into an object that is being torn down.
// A transfer still running gets no closing notice here.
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
    // The copy stays after a failure too, because the later steps and an abort work from it and
    // not from the caller's object.
    request_ = request;
    if (TypeOrliskCommand()) return;
    // The text is taken out of the member before the notice, so a new request made from within the
    // notice does not find it again.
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

// Building the text types nothing. While a transfer runs, its own request must stay in place, so
// the one given here is then used for the text alone.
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
            // The next command is typed at the cursor again, even if its request asks to keep the
            // command position.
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
    // Only a file to be sent is tested beforehand; one to be received is not touched before the
    // command goes out.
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
    // A kept position lets the commands of a batch go to the same place on the screen. Values of 0
    // and -1 count as none, and the cursor is used.
    if (request_->keep_command_position && command_position_ > 0) position = command_position_;
    command_position_ = position;

    // The reply looks like typed input followed by Enter: AID, cursor address behind the text,
    // then SBA, start address and text. The cursor wraps, so 40 bytes typed at 1900 on a 1920-cell
    // screen leave it at 20.
    std::vector<std::uint8_t> reply{kEnterAid};
    PutAddress(reply, (position + static_cast<int>(ebcdic.size())) % size);
    reply.push_back(kSba);
    PutAddress(reply, position);
    reply.insert(reply.end(), ebcdic.begin(), ebcdic.end());
    // A failed send returns before the state is set up, so the object stays idle and the caller
    // reports the failure.
    if (!engine_.SendReply(reply)) return false;
    InitTransferState();
    return true;
}

void C3270IndFile::InitTransferState() {
    // A zero in either limit turns time supervision off until an abort starts it. The watchdog_
    // flag mirrors the host's timer, so the timer is not started twice.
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
        // The sign is the one OpenLocalFile takes: 1 reads the PC file, -1 writes it.
        pending_cut_direction_ = request_->send ? 1 : -1;
    }
    content_data_ = false;
    end_of_file_ = false;
    direction_ = 0;
    phase_ = kWaiting;
    sequence_ = 0;
    // A packet size below 1 still gives a block of 1024 bytes; a size of 4 gives 4096.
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
    // Texts count as errors from the start. Unless this flag is cleared or the host calls the file
    // complete, any text left at the end makes the transfer fail.
    error_flag_ = true;
    failed_ = false;
    aborted_ = false;
    rejected_ = false;
    host_completed_ = false;
}

void C3270IndFile::AddTransferMessage(std::string_view text, int separators) {
    const std::string trimmed = Trimmed(text);
    // The test is for a substring, so a text contained in an earlier one is dropped as well. An
    // empty text is always found, which keeps blank screen rows out.
    if (message_text_.find(trimmed) != std::string::npos) return;
    if (!message_text_.empty()) message_text_.append(static_cast<std::size_t>(separators), '\n');
    message_text_ += trimmed;
}

// This only asks for the end and sets a grace period of 7 seconds; the watchdog calls EndTransfer
// when that runs out. Closing the messages keeps later host lines and the time-out text from being
// added.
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

// The message and flags are set before the abort, which leaves the transfer running until the host
// reacts or the grace period ends.
void C3270IndFile::Fail(std::string_view message) {
    AddTransferMessage(message, 2);
    error_flag_ = true;
    failed_ = true;
    file_.Close();
    AbortTransfer();
}

// Looks below the top row for the host's three asterisks in columns 1 to 3. A new prompt is
// answered with Enter and its third asterisk overwritten with X, so the next scan recognises it as
// answered and sends nothing.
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
    // A row above the prompt that begins with three blanks or nulls leaves found false, although
    // Enter has been sent.
    if (empty_row) return scan;
    // Before the host began, the rows above the prompt say why it refused (in DFT too).
    if ((mode_ == Mode::kCut || phase_ == kWaiting) && !messages_closed_) {
        if (!message_text_.empty()) message_text_ += '\n';
        for (int row = 0; row < prompt_row; ++row) {
            std::vector<std::uint8_t> line;
            for (int c = 0; c < columns; ++c) {
                const std::uint8_t b = CellByte(row * columns + c);
                // Codes below the blank, nulls among them, would not convert to text, so they
                // become blanks and are trimmed at the ends of the row.
                line.push_back(b < kEbcdicBlank ? kEbcdicBlank : b);
            }
            engine_.ToWindows(line);
            AddTransferMessage(std::string(line.begin(), line.end()), 1);
        }
    }
    scan.found = true;
    return scan;
}

// A prompt only marks the end as pending; before the host began, it also marks a refusal. Without
// a prompt, a waiting transfer goes on unless there is a message and the screen has content, while
// one past waiting ends at once.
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
    // The outcome and the title are decided apart. If the host called the file complete and later
    // wrote a line, the text appears as a warning and the file still counts as done. A rejection
    // fails even when its text is only a warning.
    const bool failed = forced || failed_ || rejected_ || (!message_text_.empty() && errors);
    const std::string shown = std::exchange(message_text_, {});
    const bool as_error = errors || forced || (failed_ && error_flag_);
    finish_pending_ = false;
    messages_closed_ = false;
    cancel_ = false;
    mode_ = Mode::kNone;
    phase_ = kIdle;
    engine_.Host().ShowScreen(true);
    // This has to follow the closing of the file, since a failed close goes through Fail and can
    // start the watchdog.
    if (watchdog_) host_.StopWatchdog();
    watchdog_ = false;

    if (!shown.empty()) {
        TransferNotice messages;
        messages.type = TransferNoticeType::kMessages;
        messages.text = shown;
        messages.title = std::string(as_error ? kTransferErrorTitle.text : kTransferWarningTitle.text);
        host_.Notify(messages);
    }
    // The outcome comes from locals taken before the reset, so a transfer started during the
    // message notice cannot alter it.
    TransferNotice notice;
    notice.type = failed ? TransferNoticeType::kEnded : TransferNoticeType::kFileDone;
    notice.outcome = failed ? TransferOutcome::kFailed : TransferOutcome::kSucceeded;
    host_.Notify(notice);
}

// Expiry works in two stages. With a startup limit of 30 seconds and a silent host, the abort
// comes at about 30 seconds and the forced end about 7 seconds later.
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

// Line-end handling is asked for only when a text file is read with crlf set. A direction of 0
// opens nothing and returns false.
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

// Format 0 data passes through code page 1252, because the engine converts from there. The byte
// 0x84, a small a with diaeresis, becomes 0xE4 before it becomes EBCDIC. EbcdicToLocal takes the
// same two steps in reverse order.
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

}  // namespace keswin::tn3270
