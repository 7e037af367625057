/*
 * Connects the Kermit engine to a session: settings, menu, command mode and the worker's jobs. The
 * Start functions run on the UI side; they store what a job needs in members and set the mode
 * last, and the worker then reads those members in the Run functions or DoCommand. Results return
 * through FinishTransfer and AddToHistory, which pass them to the command window as messages.
 * Command mode counts as open while interpreter_ is set, and window_ tells the worker whether
 * there is a window to write to.
 */
#include "transfer/kermit/method/kermit_method.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <system_error>
#include <thread>

#include "services/eventmgr/events/event_object.h"
#include "transfer/framework/engine_base/local_file_engine.h"
#include "transfer/framework/engine_base/transfer_engine.h"
#include "transfer/framework/xfer_status.h"
#include "transfer/kermit/command/kermit_texts.h"
#include "transfer/kermit/engine/kermit_engine.h"

namespace keswin::kermit {

namespace fs = std::filesystem;

namespace {

constexpr unsigned kHelpFileId = 2210;
// The session file stores the check type as a number from 1 to 3, while the settings hold the
// character '1' to '3'.
constexpr int kMinCheckType = 1;
constexpr int kMaxCheckType = 3;

struct CheckName {
    char type;
    const char* name;
};
// Both the getter and the setter of the check type's name go through this table, so a name that is
// read can be set again.
constexpr CheckName kCheckNames[] = {{'1', "OneByte"}, {'2', "TwoByte"}, {'3', "ThreeByteCRC"}};

struct TextKey {
    KermitTextParameter which;
    const char* key;
};
// The keys are the entry names in the session file; after a rename, values stored under the old
// key would no longer be read.
constexpr TextKey kTextKeys[] = {
    {KermitTextParameter::EndOfPacket, "EndOfPacket"},
    {KermitTextParameter::PadCharacter, "PadCharacter"},
    {KermitTextParameter::Padding, "Padding"},
    {KermitTextParameter::QuoteChar, "QuoteChar"},
    {KermitTextParameter::StartOfPacket, "StartOfPacket"},
    {KermitTextParameter::DelayOn1st, "DelayOn1st"},
    {KermitTextParameter::Timeout, "Timeout"},
};

bool SameText(std::string_view a, std::string_view b) {
    // The sizes are compared first because this form of std::equal reads as many characters from b
    // as a has. The casts are needed since tolower is undefined for negative values other than
    // EOF.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

Message SimpleMessage(const char* name) {
    Message m;
    m.id = RegisterMessage(name);
    return m;
}

// The format may use at most one conversion, and it must be for an int. Output beyond 255
// characters is cut off.
std::string Format(const std::string& format, int value) {
    char text[256];
    std::snprintf(text, sizeof text, format.c_str(), value);
    return text;
}

}  // namespace

CKermitMethod::CKermitMethod() : CXferSerialImp(xfer::XferModuleInfo{kKermitResourceKey, kHelpFileId}) {}

CKermitMethod::~CKermitMethod() {
    // The worker uses this object's members, so it has to stop before anything is closed or
    // destroyed.
    StopWorker();
    if (CommandModeOpen()) CloseWindow(true);
}

bool CKermitMethod::ValidPacketLength(int length) {
    // The lower bound matters because 0 and negative multiples also leave no remainder. 3072
    // passes; 1500 leaves 476 and is refused.
    return length == KermitSettings::kMinPacketLength ||
           (length >= 1024 && length <= KermitSettings::kMaxPacketLength && length % 1024 == 0);
}

// ---- settings ------------------------------------------------------------------------------------

int CKermitMethod::Exchange(IConfigReadWrite* config) {
    // One routine serves both reading and writing. The locals start with the current values, taken
    // from send_ for both records; after a read they are checked and copied back, after a write
    // they are dropped. The text parameters are passed by address, so a read changes them
    // directly.
    if (!config) return 0;
    config->SelectSection("Xfer-Kermit");
    int overwrite = overwriteExisting_ ? 1 : 0;
    config->Bool("OverWriteExistingFile", &overwrite);
    int length = send_.maxPacketLength;
    config->Int("PacketLength", &length);
    int total = send_.totalRetryLimit;
    config->Int("TotalRetries", &total);
    int check = send_.checkType - '0';
    config->Int("ChkSumType", &check);
    int consecutive = send_.consecutiveRetryLimit;
    config->Int("ConsecutiveRetries", &consecutive);
    for (const auto& [which, key] : kTextKeys) config->String(key, &TextParameter(which));
    if (!config->IsWriteMode()) {
        // The packet length sizes the buffers and the check type picks the block check: a file
        // cannot ask for more than the protocol allows.
        overwriteExisting_ = overwrite != 0;
        // The base class's flag is the inverse of overwriteExisting_, so the two are changed
        // together.
        noOverwrite_ = !overwriteExisting_;
        for (KermitSettings* record : {&send_, &receive_}) {
            // A stored length of 50 becomes 94 and one of 9000 becomes 8192.
            record->maxPacketLength =
                std::clamp(length, KermitSettings::kMinPacketLength, KermitSettings::kMaxPacketLength);
            record->totalRetryLimit = std::max(total, 0);
            record->consecutiveRetryLimit = std::max(consecutive, 0);
            // A stored 7 is clamped to 3 and becomes the character '3'.
            record->checkType = static_cast<char>('0' + std::clamp(check, kMinCheckType, kMaxCheckType));
        }
    }
    return 1;
}

// The send record answers for both directions. The result is empty when its check type is not in
// the table.
std::string CKermitMethod::GetKermitCheckSumType() {
    for (const auto& c : kCheckNames)
        if (c.type == send_.checkType) return c.name;
    return {};
}

// Case does not matter: "twobyte" selects '2' for both directions. An unknown name changes
// nothing.
void CKermitMethod::SetKermitCheckSumType(const std::string& type) {
    for (const auto& c : kCheckNames)
        if (SameText(type, c.name)) send_.checkType = receive_.checkType = c.type;
}

void CKermitMethod::SetKermitPacketSize(short size) {
    // A refused size is ignored without notice and both records keep their old length.
    if (ValidPacketLength(size)) send_.maxPacketLength = receive_.maxPacketLength = size;
}

int CKermitMethod::ShowProperties(TargetId parent) {
    // The initializers follow the field order of KermitPropertiesData. The two retry limits are
    // both int, so swapping them would still compile.
    KermitPropertiesData data{send_.maxPacketLength, send_.checkType, send_.consecutiveRetryLimit,
                              send_.totalRetryLimit, overwriteExisting_};
    // The dialog works on a copy, so cancelling leaves the settings as they were.
    if (!ShowKermitPropertiesDialog(parent, Language(), data)) return 0;
    for (KermitSettings* record : {&send_, &receive_}) {
        record->maxPacketLength = data.packetLength;
        record->checkType = data.checkType;
        record->consecutiveRetryLimit = data.consecutiveRetries;
        record->totalRetryLimit = data.totalRetries;
    }
    overwriteExisting_ = data.overwrite;
    noOverwrite_ = !overwriteExisting_;
    return 1;
}

// ---- menu ----------------------------------------------------------------------------------------

int CKermitMethod::InsertMenuItems(ITransferMenu* menu) {
    // Here 1 reports the missing menu and 0 success, the reverse of Exchange.
    if (!menu) return 1;
    menu->InsertItem(kSendCommand, Text(kTextSendMenu));
    menu->InsertItem(kReceiveCommand, Text(kTextReceiveMenu));
    menu->InsertItem(kCommandModeCommand, Text(kTextCommandModeMenu));
    menu->InsertItem(kPropertiesCommand, Text(kTextPropertiesMenu));
    menu->RemoveItem(kDragDropCommand);
    return 0;
}

int CKermitMethod::IsCommandHandled(int command) {
    // These are the four commands that InsertMenuItems adds; the drag and drop command, which it
    // removes, is not among them.
    return command == kSendCommand || command == kPropertiesCommand || command == kReceiveCommand ||
                   command == kCommandModeCommand
               ? 1
               : 0;
}

unsigned CKermitMethod::GetSendTitleId() {
    return kTextSendTitle;
}
unsigned CKermitMethod::GetReceiveTitleId() {
    return kTextReceiveTitle;
}
unsigned CKermitMethod::GetSendProgressTitleId() {
    return kTextSendProgressTitle;
}
unsigned CKermitMethod::GetReceiveProgressTitleId() {
    return kTextReceiveProgressTitle;
}

int CKermitMethod::MinMaxNotify(int hide) {
    const int result = CXferSerialImp::MinMaxNotify(hide);
    // The command window is hidden and shown along with the base class's own handling.
    if (view_) view_->Show(hide != 0);
    return result;
}

int CKermitMethod::Receive(int translate) {
    // A receive from the menu asks no server for the file of an earlier "get".
    if (Mode() == kXferIdle) remote_name_.clear();
    return CXferSerialImp::Receive(translate);
}

int CKermitMethod::Abort() {
    // Set before the base class aborts, so that FinishTransfer can already see it when the engine
    // ends with an error status.
    if (CommandModeOpen()) abortedByCommand_ = true;
    return CXferSerialImp::Abort();
}

// ---- command mode --------------------------------------------------------------------------------

void CKermitMethod::FireCommandModeEvent(int open) {
    FireEvent("RecordCommandModeEvent", open);
}

std::string CKermitMethod::TranslationText(bool translate) {
    if (!translate) return Text(kTextNotConverted);
    const std::string format = Text(kTextConverted);
    const std::string name = TranslationTypeName();
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        // Each "%s" is replaced by hand, so no other percent sign in the text is taken as a
        // conversion, and a "%s" inside the inserted name stays as it is. At the last character
        // compare sees only one character and cannot match.
        if (format.compare(i, 2, "%s") == 0) {
            out += name;
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

// Opens command mode, or moves the focus to its window when it is already open. The return value
// is 0 in every case, so a caller has to ask CommandModeOpen() for the outcome.
int CKermitMethod::StartCommandMode(TargetId parent) {
    if (CommandModeOpen()) {
        if (const TargetId window = window_.load()) PostMessage(window, SimpleMessage(kSetFocusMessage));
        return 0;
    }
    FireCommandModeEvent(1);
    // AddToHistory compares against this thread to choose between sending and posting, so it is
    // set before the interpreter can produce text.
    ui_thread_ = std::this_thread::get_id();
    CKermitCommandInterpreter::StartCommandFolder(DefaultFolder());
    // Made before the window, because the setup hands the window a plain pointer to it. From here
    // on CommandModeOpen() is true.
    interpreter_ = std::make_unique<CKermitCommandInterpreter>(
        *this, [this](const std::string& text) { AddToHistory(text, false); });
    KermitCommandViewSetup setup;
    setup.parent = parent;
    setup.interpreter = interpreter_.get();
    setup.language = Language();
    setup.translation_text = [this](bool translate) { return TranslationText(translate); };
    setup.show_properties = [this](TargetId window) { ShowProperties(window); };
    setup.modify_translation = [this](TargetId window) {
        return FireEvent("XlateDialogEvent", static_cast<std::intptr_t>(window)) != 0;
    };
    setup.closed = [this] {
        // The window destroys itself; the recorder learns that command mode is closed.
        view_.release();
        window_ = 0;
        CloseWindow(true);
    };
    view_ = CreateKermitCommandView(setup);
    if (!view_) {
        // No window, no command mode: a script's command then answers FALSE, and the recorder
        // learns that command mode closed again.
        CloseWindow(true);
        return 0;
    }
    window_ = view_->Window();
    return 0;
}

// Ends command mode without destroying anything that may still be running. The window gets a
// message and ownership of the view is given up; the interpreter is moved aside, which makes
// CommandModeOpen() false at once.
void CKermitMethod::CloseWindow(bool fireEvent) {
    if (fireEvent) FireCommandModeEvent(0);
    if (view_) {
        // The window may be in the middle of the line that closes it: it goes away on its own message.
        PostMessage(view_->Window(), SimpleMessage(kDestroyMyselfMessage));
        view_.release();
    }
    window_ = 0;
    // The interpreter stays: it may be running the line that closed command mode.
    closedInterpreter_ = std::move(interpreter_);
}

void CKermitMethod::CloseCommandMode() {
    // The check keeps a second close from firing the closing event again.
    if (CommandModeOpen()) CloseWindow(true);
}

// The text goes into history_ whether or not there is a window, and the window gets its own copy
// in a message.
void CKermitMethod::AddToHistory(const std::string& text, bool prompt) {
    {
        // The lock ends before the message goes out: a window that reads CommandHistory() while
        // handling a sent message would otherwise deadlock on this mutex.
        std::lock_guard lock(historyMutex_);
        history_ += text;
        history_ += "\r\n";
    }
    if (const TargetId window = window_.load()) {
        // The worker posts a copy and never waits for the window's thread.
        Message message = MakeMessage(RegisterMessage(kAddToHistoryMessage),
                                      static_cast<std::uintptr_t>(prompt ? -1 : 0), text);
        if (std::this_thread::get_id() == ui_thread_)
            SendMessage(window, std::move(message));
        else
            PostMessage(window, std::move(message));
    }
}

std::string CKermitMethod::CommandHistory() {
    std::lock_guard lock(historyMutex_);
    return history_;
}

void CKermitMethod::RecordCommand(const std::string& macroLine) {
    // The event carries a bare pointer into macroLine, so a receiver that keeps the text has to
    // copy it.
    FireEvent("RecordRawCommandEvent", reinterpret_cast<std::intptr_t>(macroLine.c_str()));
}

// Runs one line and waits for the transfer it may start. It gives 0 when command mode is closed,
// the line is refused or the transfer fails, and 1 for a line that is accepted and starts nothing.
int CKermitMethod::RunCommandLine(const std::string& line) {
    if (!interpreter_) return 0;
    // The line may close command mode, which empties interpreter_. The reference stays valid
    // because CloseWindow keeps the object, so Refused() and Started() can still be asked
    // afterwards.
    CKermitCommandInterpreter& interpreter = *interpreter_;
    // Reset first, so that the result of an earlier transfer is not taken for this line's.
    SetResult(kXferResultOk);
    interpreter.ExecuteCommandLine(line);
    if (interpreter.Refused()) return 0;
    if (interpreter.Started()) {
        WaitUntilIdle();
        return EndedWithin(Result() == kXferResultOk) ? 1 : 0;
    }
    return 1;
}

void CKermitMethod::StartSend(KermitSendRequest request) {
    // front() is used below, so an empty list has to end here.
    if (Mode() != kXferIdle || request.files.empty()) return;
    std::string spec;
    // Two files give "a.txt|b.txt". This text and files_ only describe the request; the engine
    // gets the full list from resolved_.
    for (const auto& f : request.files) spec += (spec.empty() ? "" : "|") + f.string();
    files_.Clear();
    files_.FromText(request.files.front().string());
    file_spec_ = spec;
    resolved_ = request.files;
    file_count_ = static_cast<int>(request.files.size());
    total_bytes_ = request.totalBytes;
    as_name_ = request.asName;
    // Left over from an earlier "get", this name belongs to receives only.
    remote_name_.clear();
    translate_ = request.translate;
    SetResult(kXferResultOk);
    // The mode comes last: once it is set, the worker may read all the fields above.
    SetMode(kXferSending);
}

// The target may be a folder or a file. remoteName is the file to ask a server for, and is empty
// when the host sends without being asked.
void CKermitMethod::StartReceive(fs::path target, std::string remoteName, bool translate) {
    if (Mode() != kXferIdle) return;
    files_.Clear();
    file_spec_ = target.string();
    std::error_code ec;
    // The trailing "/" marks the target as a folder, so "/tmp/in" becomes "/tmp/in/" if that
    // folder exists. An error from the check counts as not a folder.
    if (fs::is_directory(target, ec)) file_spec_ += "/";
    resolved_ = {target};
    file_count_ = 0;
    total_bytes_ = 0;
    as_name_.clear();
    remote_name_ = std::move(remoteName);
    translate_ = translate;
    SetResult(kXferResultOk);
    SetMode(kXferReceiving);
}

// Stores one server command for DoCommand. While another operation runs, the call does nothing.
void CKermitMethod::StartServerCommand(char letter, std::string text, bool closeFirst) {
    if (Mode() != kXferIdle) return;
    pendingCommand_ = letter;
    commandText_ = std::move(text);
    switchLineForCommand_ = closeFirst;
    // The window closes before the command runs: the server leaves its mode.
    if (closeFirst) CloseCommandMode();
    SetResult(kXferResultOk);
    SetMode(kXferCommand);
}

// ---- the worker's side ---------------------------------------------------------------------------

CKermitMethod::EngineResult CKermitMethod::RunSendEngine(transfer::ComLink& link,
                                                         transfer::TransferMonitor& monitor) {
    // The file engine works in the folder of the first file; the files themselves are passed to
    // SendFiles with their own paths.
    transfer::LocalFileEngine files(resolved_.empty() ? fs::path() : resolved_.front().parent_path(),
                                    overwriteExisting_);
    files.SetTranslation(Translation());
    CKermitEngine engine(link, monitor, files);
    const int status = engine.SendFiles(send_, resolved_, as_name_);
    return {status, engine.FilesDone()};
}

CKermitMethod::EngineResult CKermitMethod::RunReceiveEngine(transfer::ComLink& link,
                                                            transfer::TransferMonitor& monitor,
                                                            const fs::path& folder,
                                                            const fs::path& localName) {
    transfer::LocalFileEngine files(folder, overwriteExisting_);
    files.SetTranslation(Translation());
    CKermitEngine engine(link, monitor, files);
    // Unlike a send, this uses the receive record, and remote_name_ carries the name that
    // StartReceive stored.
    const int status = engine.ReceiveFiles(receive_, localName, remote_name_);
    return {status, engine.FilesDone()};
}

void CKermitMethod::FinishTransfer(int status, int files, int direction) {
    CXferSerialImp::FinishTransfer(status, files, direction);
    // Without a command window nobody reads these messages, so the base class's handling is
    // enough.
    if (!window_.load()) return;
    std::string message;
    if (status == 0) {
        // Only a count of exactly 1 takes the singular text; 0 and 3 both take the plural. Any
        // direction other than 1 is reported as a receive.
        const bool one = files == 1;
        message = Format(Text(direction == 1 ? (one ? kTextFileSent : kTextFilesSent)
                                             : (one ? kTextFileReceived : kTextFilesReceived)),
                         files);
    } else if (abortedByCommand_.exchange(false) || status == transfer::kTransferAborted ||
               status == transfer::kTransferRemoteAbort) {
        message = Text(kTextTransferAborted);
    } else if (status == transfer::kTransferWriteFailed) {
        message = Text(kTextWriteError);
    } else if (status == transfer::kTransferProtocolError) {
        message = Text(kTextProtocolError);
    } else {
        message = Text(kTextTransferError);
    }
    AddToHistory(message, true);
    PostMessage(window_.load(), SimpleMessage(kSetFocusMessage));
}

// Runs the command that StartServerCommand stored, on the worker. The result is 1 even when the
// command fails; the failure is recorded through SetResult and, if there is a window, in its
// history.
int CKermitMethod::DoCommand() {
    if (pendingCommand_ == 0) return 1;
    // The line is switched before the link is made and given back only after the engine has
    // finished with it.
    if (switchLineForCommand_) SwitchLine();
    transfer::CXferComLink link = MakeLink();
    transfer::TransferMonitor monitor(WorkerStop());
    SetMonitor(&monitor);
    // The engine's constructor requires a file engine, so it gets one with no folder and
    // overwriting off.
    transfer::LocalFileEngine files(fs::path(), false);
    CKermitEngine engine(link, monitor, files);
    const int status = engine.ServerCommand(send_, pendingCommand_, commandText_);
    if (status == 0) DrainAfterSuccess(link);
    // The monitor is a local object, so the pointer to it is withdrawn before the function ends.
    SetMonitor(nullptr);
    if (status != 0) {
        SetResult(kXferResultFailed);
        if (window_.load()) AddToHistory(Text(kTextHostError) + engine.HostMessage(), true);
    }
    // A zero letter means that no command is waiting, so another call without a new command
    // returns at the top.
    pendingCommand_ = 0;
    commandText_.clear();
    // Server commands have no progress dialog: the line goes back at once.
    if (switchLineForCommand_) RestoreLine(true);
    // Reset only now, because the flag also decides whether the line has to be restored.
    switchLineForCommand_ = false;
    return 1;
}

}  // namespace keswin::kermit
