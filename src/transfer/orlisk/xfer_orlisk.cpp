/*
 * Runs batches of IND$FILE transfers and keeps their settings. SendFiles, ReceiveFiles or the file
 * dialog fill request_ and call StartNextOrliskTransfer, which makes a copy for one file and posts
 * it to the method's own courier; DeliverStart then hands it to the session window. Reports come
 * back through Notify, which counts bytes and retries, starts the next file or ends the batch.
 * next_index_ is the position in the batch, -1 when there is none. The dialogs and the automation
 * properties change the same request_, so a new setting counts from the next file started.
 */
#include "transfer/orlisk/xfer_orlisk.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/text.h"
#include "transfer/framework/transfer_texts.h"
#include "transfer/orlisk/orlisk_strings.h"
#include "utility/message_box.h"

namespace keswin::orlisk {
namespace {

// Created at first use, so it is ready whatever the order of static initialisation. Its functions
// are empty until SetOrliskDialogs fills them, and callers test for that.
OrliskDialogs& Dialogs() {
    static OrliskDialogs dialogs;
    return dialogs;
}

struct Ids {
    MessageId start = RegisterMessage(kWmOrliskStartTransfer);
    MessageId command = RegisterMessage(kWmOrliskGetCommand);
    MessageId general = RegisterMessage(kWmOrliskGeneral);
};

// The messages are registered once, at the first call, and the numbers are shared from then on.
const Ids& MessageIds() {
    static const Ids ids;
    return ids;
}

/// One automation name of a numbered setting.
struct NamedValue {
    const char* name;
    int value;
};

constexpr NamedValue kEnvironments[] = {
    {"TSO", COrliskRequest::kTso}, {"CICS", COrliskRequest::kCics}, {"CMS", COrliskRequest::kCms}};
constexpr NamedValue kRecordFormats[] = {{"default", COrliskRequest::kDefault},
                                         {"fixed", COrliskRequest::kFixed},
                                         {"variable", COrliskRequest::kVariable},
                                         {"undefined", COrliskRequest::kUndefined}};
constexpr NamedValue kFormats[] = {
    {"ASCII", COrliskRequest::kAscii}, {"binary", COrliskRequest::kBinary}, {"ANSI", COrliskRequest::kAnsi}};
// Singular names, because SetOrliskTSOAllocationUnits compares by prefix: "tracks" and "Track"
// both find kTracks.
constexpr NamedValue kUnits[] = {{"none", COrliskRequest::kNoUnits},
                                 {"cylinder", COrliskRequest::kCylinders},
                                 {"track", COrliskRequest::kTracks},
                                 {"block", COrliskRequest::kBlocks}};

// A value missing from the table gives an empty string.
template <std::size_t N>
std::string NameOf(const NamedValue (&table)[N], int value) {
    for (const auto& row : table)
        if (row.value == value) return row.name;
    return {};
}

// Ignores case and takes the first row that fits; an unknown name leaves the field as it was. With
// prefix, the given name has to begin with the row's name: "CYLINDERS" fits "cylinder", but "cyl"
// is too short.
template <std::size_t N>
void SetByName(const NamedValue (&table)[N], const std::string& name, int& field, bool prefix = false) {
    for (const auto& row : table) {
        const std::string_view want(row.name);
        const bool match = prefix ? name.size() >= want.size() &&
                                        keswin::text::EqualsNoCase(name.substr(0, want.size()), want)
                                  : keswin::text::EqualsNoCase(name, want);
        if (match) {
            field = row.value;
            return;
        }
    }
}

// Values out of range are ignored, not cut: 40 for a range of 1 to 32 leaves the old value in
// place.
void SetInRange(int& field, int value, int low, int high) {
    if (value >= low && value <= high) field = value;
}

std::string FileName(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void SetOrliskDialogs(OrliskDialogs dialogs) {
    Dialogs() = std::move(dialogs);
}

/// The method's own place in the UI thread's queue: a start waits there, behind whatever the user
/// did meanwhile, before it reaches the session.
class CXferOrlisk::StartCourier final : public MessageTarget {
public:
    explicit StartCourier(CXferOrlisk& method) : method_(method) {}
    std::intptr_t HandleMessage(Message& message) override {
        // wparam carries the serial number of the start that posted this message.
        method_.DeliverStart(static_cast<unsigned>(message.wparam));
        return 0;
    }

private:
    CXferOrlisk& method_;
};

CXferOrlisk::CXferOrlisk() : CXferTransferBase(xfer::XferModuleInfo{kOrliskResourceKey, kOrliskHelpFile}) {}

// Defined here because StartCourier is a complete type only in this file, and deleting the courier
// needs that.
CXferOrlisk::~CXferOrlisk() = default;

// A running batch owns the file list and the counters, so a second one is refused with 0.
int CXferOrlisk::Send(int translate) {
    if (BatchRunning()) return 0;
    return CXferTransferBase::Send(translate);
}

int CXferOrlisk::Receive(int translate) {
    if (BatchRunning()) return 0;
    return CXferTransferBase::Receive(translate);
}

// Tells the session while mode and batch state still show what is running, and only then clears
// them. The abort is sent, not posted, so the session has dealt with it before this returns. The
// failed result is what later makes Notify treat a late success as a failure.
int CXferOrlisk::Abort() {
    if (xfer::CXferStatus* status = Status()) status->CloseDialog(false);
    if (Mode() != kXferIdle || BatchRunning()) PostGeneral(kOrliskAbort, sending_, false);
    SetResult(kXferResultFailed);
    next_index_ = -1;
    // A start still on its way goes no further: the abort ends the whole batch.
    pending_start_.reset();
    SetMode(kXferIdle);
    return 0;
}

int CXferOrlisk::Shutdown() {
    if (Mode() != kXferIdle) Abort();
    return 0;
}

// Gives 0 when no dialogs are installed, the same as for a cancelled dialog.
int CXferOrlisk::ShowProperties(TargetId parent) {
    if (!Dialogs().properties) return 0;
    return Dialogs().properties(*this, parent);
}

std::unique_ptr<xfer::CXferFileDialogBase> CXferOrlisk::CreateFileDialog(bool send,
                                                                         const std::string& filter) {
    // No dialog during a batch: accepting it would overwrite the template and the file list in
    // use.
    if (BatchRunning() || !Dialogs().file_dialog) return nullptr;
    return Dialogs().file_dialog(*this, FileDialogSetup(send, filter));
}

void CXferOrlisk::AfterFileSelection() {
    if (xfer::CXferStatus* status = Status()) status->BeginBatch(FileCount(), TotalBytes());
}

int CXferOrlisk::InsertMenuItems(ITransferMenu* menu) {
    if (!menu) return 1;
    const auto put = [&](int command, unsigned id) {
        // The resource texts are in code page 1252, while the menu takes UTF-8.
        menu->InsertItem(command, keswin::text::Cp1252ToUtf8(Text(id)));
    };
    put(xfer_command::kProperties, text::kPropertiesMenu);
    put(xfer_command::kSend, text::kSendMenu);
    put(xfer_command::kReceive, text::kReceiveMenu);
    menu->RemoveItem(xfer_command::kDragDrop);
    menu->RemoveItem(xfer_command::kCommandMode);
    return 0;
}

unsigned CXferOrlisk::GetSendTitleId() {
    return text::kSendTitle;
}
unsigned CXferOrlisk::GetReceiveTitleId() {
    return text::kReceiveTitle;
}
unsigned CXferOrlisk::GetReceivePromptId() {
    return text::kReceivePrompt;
}
unsigned CXferOrlisk::GetSendPromptId() {
    return text::kSendPrompt;
}

void CXferOrlisk::ShowNameMessage(unsigned id, const std::string& name) {
    ShowMessage(xfer::FormatXferText(Text(id), {name}), Text(text::kTransferErrorCaption),
                MB_OK | MB_ICONERROR);
}

// Tests names derived from a local file, which nobody typed as a host name. "my report.txt" is
// refused for its blank, and "A#1" for CMS only. An empty name comes from a path that ends in '/'.
bool CXferOrlisk::UsableDerivedName(const std::string& name) const {
    if (name.empty() || name.size() > COrliskRequest::kHostLimit) return false;
    // Unsigned, because a plain char may be signed: an accented letter such as 0xE9 would then be
    // negative and fail the test for control characters.
    for (const unsigned char c : name) {
        // ";" starts another host command, blanks and parentheses start options, "#" is the CMS
        // line end; a control character has no place on the screen.
        if (c < 0x20 || c == 0x7F || c == ';' || c == ' ' || c == '(' || c == ')') return false;
        if (c == '#' && request_.environment == COrliskRequest::kCms) return false;
    }
    return true;
}

// Sends and waits for the end. An empty host_name means that each file goes under its own local
// name.
bool CXferOrlisk::SendFiles(const std::string& local_file, const std::string& host_name) {
    if (Mode() != kXferIdle) return false;
    PrepareModal(local_file, host_name);
    if (Files().Count() == 0) return false;
    if (host_name.size() > COrliskRequest::kHostLimit) {
        ShowNameMessage(text::kNameTooLong, host_name);
        return false;
    }
    request_.host_file = host_name;
    // A data set chosen in the dialog belongs to that send only.
    request_.data_set.clear();
    // Must be reset before the start: a failure left from an earlier batch would make Notify count
    // this one as failed too.
    SetResult(kXferResultOk);
    SetMode(kXferSending);
    // On false the batch has already been ended and any message shown, so there is nothing to wait
    // for.
    if (!StartNextOrliskTransfer(true, true)) return false;
    WaitUntilIdle();
    return Result() == kXferResultOk;
}

// Receives one host file and waits for the end. An empty local_name puts the file into the default
// folder under its host name.
bool CXferOrlisk::ReceiveFiles(const std::string& host_file, const std::string& local_name) {
    if (Mode() != kXferIdle) return false;
    if (host_file.empty()) return false;
    if (host_file.size() > COrliskRequest::kHostLimit) {
        ShowNameMessage(text::kNameTooLong, host_file);
        return false;
    }
    if (local_name.size() > COrliskRequest::kLocalLimit) {
        ShowNameMessage(text::kNameTooLong, local_name);
        return false;
    }
    PrepareModal(local_name, host_file);
    // The batch list of a receive holds host names, so the list is rebuilt with the one wanted
    // here.
    Files().Clear();
    Files().Add(host_file);
    request_.local_file = local_name;
    request_.data_set.clear();
    SetResult(kXferResultOk);
    SetMode(kXferReceiving);
    if (!StartNextOrliskTransfer(false, true)) return false;
    WaitUntilIdle();
    return Result() == kXferResultOk;
}

// Starts the first file of a batch or moves on to the next one. True means that a start was queued
// or that the batch is complete; on false EndBatch has already run, so callers need no clean-up.
bool CXferOrlisk::StartNextOrliskTransfer(bool send, bool first) {
    // Names worked out for one file go into this copy, so that they do not carry over to the next
    // file.
    COrliskRequest block = request_;
    block.send = send;
    sending_ = send;
    const int count = Files().Count();
    if (first) {
        next_index_ = 0;
    } else if (next_index_ < 0) {
        EndBatch(kXferResultFailed);
        return false;
    } else {
        ++next_index_;
    }
    // With 3 files the index runs 0, 1, 2, and at 3 the batch is complete. The result is left as
    // it stands, so the kXferResultOk set before the first file remains. An empty list ends here
    // at once.
    if (next_index_ >= count) {
        // The batch is done.
        PostGeneral(kOrliskBatchDone, send, true);
        if (xfer::CXferStatus* status = Status()) status->CloseDialog(false);
        next_index_ = -1;
        SetMode(kXferIdle);
        return true;
    }
    block.file_index = next_index_;
    // The index counts from 0, the file list from 1.
    const std::string path = Files().GetPath(next_index_ + 1);
    if (send) {
        block.local_file = path;
    } else {
        block.host_file = path;
    }
    // The template remembers the first file as the source name; the later ones appear only in
    // their own blocks.
    if (first) (send ? request_.local_file : request_.host_file) = path;

    current_size_ = 0;
    // The size of a host file is not known, so a receive keeps 0, which also switches off the cap
    // in Notify. An unreadable local file counts as 0 as well.
    if (send) current_size_ = xfer::ReadableFileSize(path).value_or(0);
    if (xfer::CXferStatus* status = Status()) {
        if (first) {
            std::int64_t total = 0;
            // The send test sits in the loop condition, so a receive reports a total of 0.
            for (int n = 1; send && n <= count; ++n)
                total += xfer::ReadableFileSize(Files().GetPath(n)).value_or(0);
            status->BeginBatch(count, total);
            status->OpenDialog(send, text::kStatusTitle, true);
            retry_count_ = 0;
        }
        status->NewFile(path, current_size_, next_index_ + 1);
    } else if (first) {
        // Needed without a status window too, because Notify checks this count against
        // total_retries. It covers the whole batch, unlike the counters below, which restart with
        // each file.
        retry_count_ = 0;
    }
    bytes_done_ = 0;
    consecutive_retries_ = 0;
    // No byte count is ever -1, so the first retry of a file is not taken for a repeated one.
    bytes_at_last_retry_ = -1;
    ReportProgress();

    const std::string& other = send ? request_.host_file : request_.local_file;
    // A name given by the user serves the first file only; otherwise each file would replace the
    // one before. Sending a.txt and b.txt with host name X stores the first as X and the second as
    // b.txt.
    if (!first || other.empty()) {
        if (send) {
            const std::string name = FileName(path);
            if (!UsableDerivedName(name)) {
                ShowNameMessage(text::kNameNotUsable, name);
                EndBatch(kXferResultFailed);
                return false;
            }
            block.host_file = name;
        } else {
            std::string local = DefaultFolder();
            // "/home/u" and "REPORT" give "/home/u/REPORT". An empty folder stays empty, which
            // leaves a relative name.
            if (!local.empty() && local.back() != '/') local += '/';
            block.local_file = local + block.host_file;
        }
    }
    // Checked after the names are derived, since folder and host name may fit singly but not
    // together.
    if (block.local_file.size() > COrliskRequest::kLocalLimit ||
        block.host_file.size() > COrliskRequest::kHostLimit) {
        ShowNameMessage(text::kNameTooLong, block.local_file.size() > COrliskRequest::kLocalLimit
                                                ? block.local_file
                                                : block.host_file);
        EndBatch(kXferResultFailed);
        return false;
    }
    SetMode(kXferWithSession);
    // Posted to ourselves first: an Abort that the queue holds before this start still stops it.
    if (!courier_) courier_ = std::make_unique<StartCourier>(*this);
    // Stored before posting; the message itself carries just the serial number that ties it to
    // this start.
    pending_start_ = block.ToBlock();
    if (!PostMessage(courier_->Id(), Message{0, ++start_serial_, 0, nullptr})) {
        EndBatch(kXferResultFailed);
        return false;
    }
    return true;
}

void CXferOrlisk::DeliverStart(unsigned serial) {
    // If start 7 was aborted and start 8 is waiting, message 7 still arrives. Without the serial
    // test it would deliver start 8 ahead of its own place in the queue.
    if (serial != start_serial_ || !pending_start_ || !BatchRunning()) return;
    // Taken out before sending: should the session call back during SendMessage and queue another
    // start, clearing afterwards would lose that one.
    const OrliskRequestBlock block = *pending_start_;
    pending_start_.reset();
    // Handed over at once: nothing can come between this check and the session's start.
    if (!SendMessage(SessionWindow(), MakeMessage(MessageIds().start, 0, block))) EndBatch(kXferResultFailed);
}

// Ends a batch with the given result. The session is told while BatchRunning can still answer for
// this batch, and the result is set before the mode turns idle, so that whoever waits for idle
// reads the final result.
void CXferOrlisk::EndBatch(int result) {
    pending_start_.reset();
    if (xfer::CXferStatus* status = Status()) status->CloseDialog(false);
    if (BatchRunning()) PostGeneral(kOrliskBatchDone, sending_, true);
    next_index_ = -1;
    SetResult(result);
    SetMode(kXferIdle);
}

void CXferOrlisk::ReportProgress() {
    if (xfer::CXferStatus* status = Status())
        status->Progress(bytes_done_, retry_count_, consecutive_retries_);
}

// Returns 1 just for a request for the next file when no batch is running; the other cases give 0.
int CXferOrlisk::Notify(int type, std::intptr_t a, std::intptr_t b) {
    switch (type) {
        case kXferNotifyNextFile:
            if (!BatchRunning()) return 1;
            StartNextOrliskTransfer(sending_, false);
            return 0;
        case kXferNotifyBytes:
            if (!BatchRunning()) return 0;
            bytes_done_ += a;
            // The count may not pass the file's size: at 900 of 1000 bytes, a report of 200 more
            // gives 1000. A size of 0 means unknown, and then nothing is capped.
            if (current_size_ > 0) bytes_done_ = std::min(bytes_done_, current_size_);
            // Data that moves again ends a run of retries.
            consecutive_retries_ = 0;
            ReportProgress();
            return 0;
        case kXferNotifyRetry:
            // Late reports of a batch that already ended count for nothing.
            if (!BatchRunning()) return 0;
            ++retry_count_;
            // A retry counts as consecutive when no byte has moved since the last one. With a
            // limit of 2 and a transfer stuck at 0, the first retry notes the position, the next
            // three count 1, 2 and 3, and the 3 ends the batch.
            if (bytes_done_ == bytes_at_last_retry_) {
                ++consecutive_retries_;
            } else {
                bytes_at_last_retry_ = bytes_done_;
            }
            ReportProgress();
            if (retry_count_ > request_.total_retries ||
                consecutive_retries_ > request_.consecutive_retries) {
                ShowMessage(Text(text::kTooManyRetries), Text(text::kTransferErrorCaption),
                            MB_OK | MB_ICONERROR);
                Abort();
            }
            return 0;
        case kXferNotifyFinished:
            // An abort's failure stays a failure whatever the session says afterwards.
            EndBatch(a == kXferResultOk && Result() != kXferResultFailed ? kXferResultOk : kXferResultFailed);
            return 0;
        case kXferNotifyMessage: {
            // For this type both arguments are pointers to text; null is shown as an empty string.
            const char* message = reinterpret_cast<const char*>(a);
            const char* caption = reinterpret_cast<const char*>(b);
            ShowMessage(message ? message : "", caption ? caption : "", MB_OK | MB_ICONWARNING);
            return 0;
        }
        default:
            return 0;
    }
}

std::string CXferOrlisk::GetHostCommand(const COrliskRequest& request, bool send) {
    COrliskRequest block = request;
    block.send = send;
    std::string command;
    // Has to be sent, not posted: the session writes through the pointer to the local string
    // before the call returns. If nothing answers, the command stays empty.
    SendMessage(SessionWindow(),
                MakeMessage(MessageIds().command, 0, OrliskCommandQuery{block.ToBlock(), &command}));
    return command;
}

// Passes a code with the current template to the session. A posted message returns at once and
// true means queued; a sent one has been handled when this returns.
bool CXferOrlisk::PostGeneral(int code, bool send, bool post) {
    COrliskRequest block = request_;
    block.send = send;
    Message message = MakeMessage(MessageIds().general, 0, OrliskGeneralRequest{code, block.ToBlock(), {}});
    if (post) return PostMessage(SessionWindow(), std::move(message));
    return SendMessage(SessionWindow(), std::move(message)).has_value();
}

// The position in the table is the environment's value, so the order has to follow the constants.
// A value outside the table takes the first name; the next two methods work alike.
std::string CXferOrlisk::EnvironmentName(int environment) const {
    constexpr unsigned kIds[] = {text::kTso, text::kCics, text::kCms};
    return Text(kIds[environment >= 0 && environment < 3 ? environment : 0]);
}

std::string CXferOrlisk::FormatName(int format) const {
    constexpr unsigned kIds[] = {text::kAscii, text::kBinary, text::kAnsi};
    return Text(kIds[format >= 0 && format < 3 ? format : 0]);
}

std::string CXferOrlisk::RecordFormatName(int record_format) const {
    constexpr unsigned kIds[] = {text::kRecordDefault, text::kRecordFixed, text::kRecordVariable,
                                 text::kRecordUndefined};
    return Text(kIds[record_format >= 0 && record_format < 4 ? record_format : 0]);
}

// ---- automation properties ----------------------------------------------------------------------------

short CXferOrlisk::GetOrliskPacketSize() {
    return static_cast<short>(request_.packet_size);
}
void CXferOrlisk::SetOrliskPacketSize(short size) {
    // The same limits as the field in the properties dialog.
    SetInRange(request_.packet_size, size, 1, 32);
}
std::string CXferOrlisk::GetOrliskHostEnvironment() {
    return NameOf(kEnvironments, request_.environment);
}
void CXferOrlisk::SetOrliskHostEnvironment(const std::string& name) {
    SetByName(kEnvironments, name, request_.environment);
}
std::string CXferOrlisk::GetOrliskRecordFormat() {
    return NameOf(kRecordFormats, request_.record_format);
}
void CXferOrlisk::SetOrliskRecordFormat(const std::string& name) {
    SetByName(kRecordFormats, name, request_.record_format);
}
short CXferOrlisk::GetOrliskLogicalRecordLength() {
    // The largest length that the setter and the dialogs let in, 32761, fits a short, whose limit
    // is 32767.
    return static_cast<short>(request_.lrecl);
}
void CXferOrlisk::SetOrliskLogicalRecordLength(short length) {
    SetInRange(request_.lrecl, length, 0, 32761);
}
std::string CXferOrlisk::GetOrliskLocalFileFormat() {
    return NameOf(kFormats, request_.file_format);
}
void CXferOrlisk::SetOrliskLocalFileFormat(const std::string& name) {
    SetByName(kFormats, name, request_.file_format);
}
void CXferOrlisk::SetOrliskPromptBeforeOverwrite(bool on) {
    // Prompting is the reverse of the dialog's overwrite box: on means ask, off means replace.
    request_.overwrite = on ? COrliskRequest::kAsk : COrliskRequest::kReplace;
}
short CXferOrlisk::GetOrliskStartupTimeout() {
    return static_cast<short>(request_.startup_timeout);
}
void CXferOrlisk::SetOrliskStartupTimeout(short seconds) {
    SetInRange(request_.startup_timeout, seconds, 10, 600);
}
short CXferOrlisk::GetOrliskResponseTimeout() {
    return static_cast<short>(request_.response_timeout);
}
void CXferOrlisk::SetOrliskResponseTimeout(short seconds) {
    SetInRange(request_.response_timeout, seconds, 10, 600);
}
void CXferOrlisk::SetOrliskAdditionalCommands(const std::string& text) {
    request_.additional = text.substr(0, COrliskRequest::kOptionsLimit);
}
short CXferOrlisk::GetOrliskTSOBlockSize() {
    return static_cast<short>(request_.block_size);
}
void CXferOrlisk::SetOrliskTSOBlockSize(short size) {
    // Only the range is checked here; the TSO dialog fits the size to the record length when it
    // opens.
    SetInRange(request_.block_size, size, 0, 32760);
}
std::string CXferOrlisk::GetOrliskTSOAllocationUnits() {
    return NameOf(kUnits, request_.units);
}
void CXferOrlisk::SetOrliskTSOAllocationUnits(const std::string& name) {
    SetByName(kUnits, name, request_.units, true);
}
short CXferOrlisk::GetOrliskTSOAUPrimary() {
    return static_cast<short>(request_.primary);
}
void CXferOrlisk::SetOrliskTSOAUPrimary(short quantity) {
    // No upper test is needed: a short ends at 32767, which is also the limit of the dialog's
    // field.
    if (quantity >= 0) request_.primary = quantity;
}
short CXferOrlisk::GetOrliskTSOAUSecondary() {
    return static_cast<short>(request_.secondary);
}
void CXferOrlisk::SetOrliskTSOAUSecondary(short quantity) {
    if (quantity >= 0) request_.secondary = quantity;
}
short CXferOrlisk::GetOrliskTSOAverageBlockSize() {
    return static_cast<short>(request_.average_block);
}
void CXferOrlisk::SetOrliskTSOAverageBlockSize(short size) {
    SetInRange(request_.average_block, size, 0, 32760);
}

}  // namespace keswin::orlisk
