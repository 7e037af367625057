#include "ftp/engine/session/ftp_manager.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "comm/socket/winsock_error.h"
#include "ftp/engine/macro_lines.h"
#include "ftp/engine/profile_section.h"
#include "ftp/engine/session/ftp_logon_job.h"
#include "ftp/engine/session/ftp_refresh_job.h"
#include "ftp/engine/session/session_texts.h"
#include "ftp/engine/wildcard.h"
#include "interfaces/event_manager.h"
#include "platform/registry.h"
#include "utility/string_tables.h"

namespace keswin::ftp {

namespace fs = std::filesystem;

namespace {

constexpr std::uintptr_t kWaitingTimer = 0;
constexpr std::uintptr_t kCountdownTimer = 1;
constexpr char kSettingsKey[] = "Software\\Varnel\\Velkor Keswin\\7.0\\DLLs\\FTP.DLL\\Settings";

struct FileErrorText {
    int error;
    int text;
};
constexpr FileErrorText kFileErrorTexts[] = {
    {2, kTextErrFileNotFound},   {3, kTextErrPathNotFound}, {4, kTextErrTooManyOpen},
    {5, kTextErrAccessDenied},   {80, kTextErrFileExists},  {1006, kTextErrInvalidFile},
    {1392, kTextErrCorruptFile}, {112, kTextErrDiskFull},
};

// Set while a job's Start or OnDone runs, so that a reset from inside it leaves the job alone.
// One session thread: the flag is shared by the sessions on it, which is right, since a job of one
// cannot run inside another's.
bool g_in_job = false;

// Set by a transfer object while the host opens its session (UI thread only).
bool g_command_mode_request = false;

struct Reentry {
    explicit Reentry(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
    ~Reentry() { flag_ = old_; }
    bool& flag_;
    bool old_;
};

fs::path StartFolder() {
    std::error_code ec;
    fs::path here = fs::current_path(ec);
    if (ec) here = "/";
    return here;
}

}  // namespace

CFTPManager::CFTPManager(IFtpSessionUi& ui)
    : ui_(ui),
      command_line_(std::make_unique<CFTPCommandLine>(*this)),
      local_folder_(StartFolder()),
      do_logon_message_(RegisterMessage("WM_DOLOGON")) {
    LoadHostList();
    // Defaults of the installation. "DefaultHost" is a host name, preselected once by the Logon dialog.
    if (auto host = Registry::GetString(RegistryRoot::LocalMachine, kSettingsKey, "DefaultHost");
        host && !host->empty())
        hosts_.preselect_once = host->substr(0, 100);
    if (auto mode = Registry::GetValue(RegistryRoot::LocalMachine, kSettingsKey, "DefaultMode");
        mode && mode->type == RegistryValueType::Dword && mode->AsDword() <= 1)
        options_.ftp_mode = static_cast<int>(mode->AsDword());
    if (auto mode = Registry::GetValue(RegistryRoot::LocalMachine, kSettingsKey, "DefaultXferMode");
        mode && mode->type == RegistryValueType::Dword && mode->AsDword() >= 1 && mode->AsDword() <= 3)
        options_.xfer_mode = static_cast<int>(mode->AsDword());
    if (g_command_mode_request) options_.ftp_mode = kCommandMode;
}

void CFTPManager::SetCommandModeRequest(bool requested) {
    g_command_mode_request = requested;
}

CFTPManager::~CFTPManager() {
    temp_files_.DeleteAll();
    hosts_.Save();
    StopWatchdog();
    job_.reset();
    // Whoever waits for this session stops waiting: it is gone.
    LogonEnded();
    if (operation_done_) operation_done_->Set();
    if (attached_ && EventManager()) {
        EventHandle event = 0;
        if (EventManager()->GetEvent(&event, "XferSetFTPManager") == kEventOk && event) {
            EventBlock block;
            EventManager()->Fire(event, 0, &block);
        }
    }
    Destroy();
}

std::shared_ptr<Event> CFTPManager::CreateLogonDoneEvent() {
    if (!logon_done_) logon_done_ = std::make_shared<Event>(Event::Reset::Manual);
    if (logon_pending_)
        logon_done_->ResetEvent();
    else
        logon_done_->Set();
    return logon_done_;
}

void CFTPManager::LogonEnded() {
    logon_pending_ = false;
    if (logon_done_) logon_done_->Set();
}

void CFTPManager::PostLogon() {
    logon_pending_ = true;
    PostMessage(MessageTarget::Id(), Message{do_logon_message_, 0, 0, nullptr});
}

void CFTPManager::LoadHostList() {
    hosts_.Load();
}

std::string CFTPManager::Text(int id) const {
    // The module's texts in the session's language when the module registered them, else English.
    return SessionText(id, language_);
}

std::string CFTPManager::Format(int id, std::initializer_list<std::string> args) const {
    return FormatText(id, language_, args);
}

void CFTPManager::AttachView() {
    view_attached_ = true;
    Create();
    if (hide_toolbar_) {
        ui_.ShowToolbar(false);
        hide_toolbar_ = false;
    }
    RefreshLocal();
    ApplyMode();
    ResetSession(true);
}

void CFTPManager::DetachView() {
    view_attached_ = false;
    StopWatchdog();
}

// ---- Jobs ----

void CFTPManager::SetJob(std::unique_ptr<CFTPJob> job) {
    job_ = std::move(job);
    if (!job_) return;
    ui_.SetBusyCursor(true);
    bool started;
    {
        Reentry in(g_in_job);
        started = job_->Start();
    }
    if (!started) {
        // Nothing was started: a line that asked for it has failed.
        job_.reset();
        last_line_ok_ = false;
        SetIdle();
    }
}

void CFTPManager::FailLater() {
    PostMessage(MessageTarget::Id(), Message{do_logon_message_, 1, 0, nullptr});
}

std::intptr_t CFTPManager::HandleMessage(Message& message) {
    if (message.id == do_logon_message_) {
        if (message.wparam == 1) {
            OnOperationDone(1);
        } else {
            if (IsIdle()) SetJob(std::make_unique<CFTPLogonJob>(*this));
            // A logon that did not start (or found the session busy) has ended too.
            if (!job_ || !job_->IsLogon()) LogonEnded();
        }
        return 0;
    }
    if (message.id == WM_TIMER) {
        if (message.wparam == kWaitingTimer && waiting_timer_) {
            StopWatchdog();
            if (countdown_seconds_ > 0) {
                countdown_timer_ = true;
                remaining_ = countdown_seconds_;
                SetTimer(MessageTarget::Id(), kCountdownTimer, std::chrono::milliseconds(1000));
                if (countdown_dialog_) {
                    waiting_dialog_shown_ = true;
                    ui_.ShowWaitingForHost(remaining_);
                }
            } else {
                WatchdogTimeOut();
            }
        } else if (message.wparam == kCountdownTimer && countdown_timer_) {
            if (remaining_ <= 1) {
                WatchdogTimeOut();
            } else {
                --remaining_;
                if (waiting_dialog_shown_)
                    ui_.ShowWaitingForHost(remaining_);
                else
                    SetStatusText(Format(kTextRemoteNotResponding, {std::to_string(remaining_)}));
            }
        }
    }
    return 0;
}

bool CFTPManager::AbortOperation() {
    if (automatic_refresh_) return false;
    if (job_) job_->Abort();
    Abort();
    return true;
}

void CFTPManager::ResetSession(bool restart_logon) {
    retry_count_ = 0;
    logged_on_before_ = false;
    // A line still waiting for its operation (a time-out, a cancelled password, the transfer
    // object's Abort) has failed; a line that resets the session itself sets its own result after.
    if (line_running_ && !g_in_job) last_line_ok_ = false;
    StopWatchdog();
    Reset();
    command_line_->OnListingFailed();
    queued_line_.clear();
    // A job still running ends as aborted; a logon job resetting from its own Start goes on.
    if (job_ && !g_in_job) {
        // It ends as aborted without deciding a next step: the reset decides that.
        std::unique_ptr<CFTPJob> ended = std::move(job_);
        ended->Abort();
        if (ended->IsTransfer()) SetXferLastError(kXferFailed);
        if (ended->IsLogon()) LogonEnded();
    }
    host_listing_.file_pattern.clear();
    host_listing_.Reset("");
    SetIdle();
    if (switched_to_command_mode_) {
        switched_to_command_mode_ = false;
        SetFtpMode(kDragAndDropMode);
    }
    ClearHostLists(false);
    ui_.SetHostFolderText("");
    ui_.SetHostPattern("");
    ui_.SetProgress(0, -1);
    if (restart_logon) PostLogon();
}

bool CFTPManager::ResetSession() {
    ResetSession(false);
    return false;
}

bool CFTPManager::StartLogon() {
    ResetSession(true);
    return false;
}

void CFTPManager::StartHostListing(bool list, bool run) {
    if (!CFTPManagerBase::IsReady()) return;
    host_listing_.file_pattern = ui_.HostPattern();
    if (host_listing_.target_folder == host_listing_.current_folder) ClearHostLists(true);
    std::string flags;
    flags += list ? 'T' : 'F';
    flags += run ? 'T' : 'F';
    SetJob(std::make_unique<CFTPRefreshJob>(*this, host_folder_to_list_, flags));
}

bool CFTPManager::ChangeHostFolder(const std::string& path, bool run, bool remember_only) {
    if (!CFTPManagerBase::IsReady()) return false;
    if (job_) {
        ui_.MessageBox(Text(kTextInProgress), Text(kTextBusy), Buttons::Ok);
        return false;
    }
    std::string folder = path;
    while (!folder.empty() && folder.front() == ' ') folder.erase(0, 1);
    if (remember_only) host_folder_to_restore_ = host_listing_.current_folder;
    host_listing_.target_folder = folder;
    if (remember_only) return true;
    StartHostListing(options_.ftp_mode == kDragAndDropMode && profile_.options.refresh, run);
    return true;
}

bool CFTPManager::ChangeLocalFolder(const fs::path& folder, bool remember) {
    return MoveLocalFolder(folder, remember, "Lcd");
}

bool CFTPManager::ChangeLocalDrive(const fs::path& drive) {
    return MoveLocalFolder(drive, false, "Drive");
}

bool CFTPManager::MoveLocalFolder(const fs::path& folder, bool remember, std::string_view command) {
    if (remember) local_folder_to_restore_ = local_folder_;
    if (IsTransferring()) {
        ui_.MessageBox(Text(kTextNoChangeDuringTransfer), Text(kTextChangeDirectoryErrorLower), Buttons::Ok);
        return false;
    }
    std::string text = folder.string();
    text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
    // Names are the session's own: relative ones are taken from its folder, never the process's.
    const fs::path given(text);
    std::error_code ec;
    fs::path resolved = fs::weakly_canonical(given.is_absolute() ? given : local_folder_ / given, ec);
    // A path that names a file goes to the folder that holds it.
    if (!text.empty() && !ec && fs::is_regular_file(resolved, ec)) resolved = resolved.parent_path();
    if (text.empty() || ec || !fs::is_directory(resolved, ec)) {
        ui_.MessageBox(Text(kTextErrorChangingLocal) + folder.string(), Text(kTextChangeDirectoryError),
                       Buttons::Ok);
        return false;
    }
    local_folder_ = resolved;
    RecordCommand(std::string(command) + " " + LocalWord(resolved.string()));
    RefreshLocal();
    return true;
}

void CFTPManager::RefreshLocal() {
    std::string pattern = ui_.LocalPattern();
    if (!pattern.empty()) pattern = TakeFolderOfPattern(pattern);
    if (pattern.empty()) pattern = "*.*";
    const int error = LoadLocalFolder(local_folder_, pattern, local_listing_, local_files_, local_tree_);
    ui_.SetLocalFolderText(local_folder_.string());
    ui_.ListsChanged();
    if (error == kLocalPathNotFound && local_folder_ != local_folder_.root_path())
        ChangeLocalFolder(local_folder_.parent_path(), false);
}

std::string CFTPManager::TakeFolderOfPattern(const std::string& pattern) {
    // A pattern may name a folder, or a folder and the names in it: the session moves to the folder
    // and the edit keeps the names ("*.*" when there are none).
    const fs::path given(pattern);
    const fs::path full = given.is_absolute() ? given : local_folder_ / given;
    std::error_code ec;
    fs::path folder;
    std::string names;
    if (!HasWildcard(pattern) && fs::is_directory(full, ec)) {
        folder = full;
    } else if (const auto cut = pattern.find_last_of('/'); cut != std::string::npos) {
        folder = given.is_absolute() ? fs::path(pattern.substr(0, cut + 1))
                                     : local_folder_ / pattern.substr(0, cut + 1);
        names = pattern.substr(cut + 1);
    } else {
        return pattern;
    }
    folder = fs::weakly_canonical(folder, ec);
    // A folder that is not there, or a change while files move, lists the session's folder whole.
    if (ec || !fs::is_directory(folder, ec) || IsTransferring()) return "*.*";
    local_folder_ = folder;
    if (names.empty()) names = "*.*";
    ui_.SetLocalPattern(names);
    return names;
}

void CFTPManager::SetXferMode(int mode) {
    if (options_.xfer_mode == mode || mode < 1 || mode > 3) return;
    ui_.SetModified();
    options_.xfer_mode = mode;
    if (EventManager()) {
        // Other sessions' transfer objects follow the mode.
        EventHandle event = 0;
        if (EventManager()->GetEvent(&event, "XferSetXferMode") == kEventOk && event) {
            EventBlock block;
            block.arg = mode;
            EventManager()->Fire(event, 0, &block);
        }
    }
    if (!view_attached_ && !IsReady()) return;
    EngineOptions engine = GetOptions();
    engine.transfer_mode = mode;
    SetOptions(engine);
}

void CFTPManager::SetFtpMode(int mode) {
    if (options_.ftp_mode == mode) return;
    options_.ftp_mode = mode;
    ui_.SetModified();
    ApplyMode();
}

void CFTPManager::SwitchToCommandMode() {
    if (options_.ftp_mode == kCommandMode) return;
    switched_to_command_mode_ = true;
    options_.ftp_mode = kCommandMode;
    ApplyMode();
    ui_.SetModified();
}

void CFTPManager::ApplyMode() {
    ui_.ApplyMode(options_.ftp_mode);
    if (options_.ftp_mode == kDragAndDropMode && IsIdle()) StartHostListing(true, true);
}

void CFTPManager::SetStatusText(const std::string& text) {
    if (!view_attached_) return;
    std::string shown = text;
    if (shown.empty()) {
        const auto host = GetHostName();
        shown = CFTPManagerBase::IsReady() && host ? Format(kTextConnectedTo, {*host})
                                                   : Text(kTextNoConnectionStatus);
    }
    if (retry_count_ > 0) shown += Format(kTextRetryCount, {std::to_string(retry_count_)});
    status_text_ = shown;
    ui_.SetStatusText(shown);
}

void CFTPManager::SetIdle() {
    StopWatchdog();
    ui_.SetBusyCursor(false);
    automatic_refresh_ = false;
    SetStatusText("");
    if (line_running_) {
        line_running_ = false;
        LineEnded(last_line_ok_);
    }
    if (operation_done_) operation_done_->Set();
    if (on_idle_) on_idle_();
}

void CFTPManager::ApplyPendingFolders() {
    // While an operation still runs (a host error comes before its end) the host folder waits.
    if (!host_folder_to_restore_.empty() && IsIdle()) {
        host_listing_.target_folder = host_folder_to_restore_;
        host_folder_to_restore_.clear();
        StartHostListing(false, true);
    }
    if (!local_folder_to_restore_.empty()) {
        const fs::path folder = local_folder_to_restore_;
        local_folder_to_restore_.clear();
        ChangeLocalFolder(folder, false);
    }
}

void CFTPManager::RestoreFolders() {
    ApplyPendingFolders();
}

void CFTPManager::DropOnFolder(bool host, const std::optional<std::string>& path) {
    if (job_) return;
    if (host) {
        if (path) {
            if (ChangeHostFolder(*path, true, false)) transfer_after_folder_change_ = true;
            return;
        }
        Transfer();
        return;
    }
    if (path) {
        if (ChangeLocalFolder(*path, false)) Transfer();
        return;
    }
    Transfer();
}

void CFTPManager::QueueCommandLine(const std::string& line) {
    queued_line_ = line;
    StartHostListing(true, true);
}

bool CFTPManager::RefreshHostListingThen(const std::string& line, const std::string& folder,
                                         const std::string& pattern) {
    if (!CFTPManagerBase::IsReady() || job_) return false;
    if (!folder.empty()) {
        host_folder_to_restore_ = host_listing_.current_folder;
        host_listing_.target_folder = folder;
    }
    ui_.SetHostPattern(pattern);
    QueueCommandLine(line);
    return job_ != nullptr;
}

void CFTPManager::RunCommandLine(const std::string& line) {
    // An abort typed while an operation runs belongs to the line of that operation, which goes on
    // until the abort has ended it and then takes its result from that end.
    if (job_ && CFTPCommandLine::Split(line).command == "ABORT") {
        const Reentry in(in_abort_line_);
        command_line_->RunCommandLine(line);
        return;
    }
    line_running_ = true;
    last_line_ok_ = true;
    command_line_->RunCommandLine(line);
}

void CFTPManager::LineEnded(bool ok) {
    if (in_abort_line_) return;
    last_line_ok_ = ok;
    // A line that left an operation running (the change back to the folder it started in) ends
    // with that operation, when the session goes idle.
    if (job_) return;
    line_running_ = false;
    // A line that started no operation (or whose start failed) ends here: its waiter goes on.
    if (operation_done_) operation_done_->Set();
}

void CFTPManager::ShowMessage(const std::string& text, const std::string& caption) {
    ui_.MessageBox(text, caption, Buttons::Ok);
}

bool CFTPManager::StartRawCommand(const std::string& line, bool with_data) {
    if (line.empty() || !CFTPManagerBase::IsReady()) return false;
    return SendRawCommand(line, with_data);
}

bool CFTPManager::IsTransferring() const {
    return job_ && job_->IsTransfer();
}

void CFTPManager::SetXferLastError(int value) {
    last_error_ = value;
    if (!EventManager()) return;
    EventHandle event = 0;
    if (EventManager()->GetEvent(&event, "XferSetLastError") == kEventOk && event) {
        EventBlock block;
        block.arg = value;
        EventManager()->Fire(event, 0, &block);
    }
}

void CFTPManager::LogonSucceeded() {
    logged_on_before_ = true;
    SyncHostType();
    retry_count_ = 0;
    ui_.FlashIfMinimised();
}

void CFTPManager::SyncHostType() {
    if (!CFTPManagerBase::IsReady()) return;
    const int type = GetOptions().host_type;
    if (type == profile_.options.host_type) return;
    profile_.options.host_type = type;
    // The profile in use is a stored one: the type goes into the host list with it, so that the
    // next logon to that host finds it there and changes nothing.
    if (const CHostEntry* stored =
            profile_.profile_name.empty() ? nullptr : hosts_.Find(profile_.profile_name)) {
        CHostEntry updated = *stored;
        updated.options.host_type = type;
        hosts_.InsertOrUpdate(std::move(updated));
    }
    ui_.SetModified();
}

void CFTPManager::ApplyTimeoutOptions() {
    countdown_seconds_ = profile_.options.timeout_action == 1 ? profile_.options.timeout_delay : 0;
    countdown_dialog_ = profile_.options.timeout_dialog;
}

// ---- The watchdog ----

bool CFTPManager::OperationRunning() const {
    // A job, or a command line's raw command, which runs without one.
    return job_ || line_running_;
}

void CFTPManager::RestartWatchdog() {
    StopWatchdog();
    if (!view_attached_) return;
    waiting_timer_ = true;
    SetTimer(MessageTarget::Id(), kWaitingTimer, kNoReplyInterval);
}

void CFTPManager::StopWatchdog() {
    if (waiting_timer_) KillTimer(MessageTarget::Id(), kWaitingTimer);
    if (countdown_timer_) KillTimer(MessageTarget::Id(), kCountdownTimer);
    waiting_timer_ = countdown_timer_ = false;
    if (waiting_dialog_shown_) {
        waiting_dialog_shown_ = false;
        ui_.CloseWaitingForHost();
    }
}

void CFTPManager::WatchdogTimeOut() {
    StopWatchdog();
    ResetSession(true);
}

void CFTPManager::OnWaitingDialogResult(bool abort_now) {
    if (abort_now) {
        WatchdogTimeOut();
        return;
    }
    // Keep waiting: the dialog closes, and a host that stays silent brings it back after another
    // interval rather than leaving the session waiting for ever.
    RestartWatchdog();
}

// ---- Engine callbacks ----

void CFTPManager::OnOperationDone(int result) {
    automatic_refresh_ = false;
    host_folder_to_list_.clear();
    StopWatchdog();
    if (result != 0) last_line_ok_ = false;
    bool refresh_local = false, refresh_host = false, had_job = false;
    if (job_) {
        had_job = true;
        CFTPJob::Next next;
        {
            Reentry in(g_in_job);
            next = job_->OnDone(result);
        }
        if (next.kind != CFTPJob::Next::Continue) {
            if (job_) {
                refresh_local = job_->RefreshLocal();
                refresh_host = job_->RefreshHost();
            }
            job_.reset();
            if (next.job) {
                SetJob(std::move(next.job));
            } else {
                if (transfer_after_folder_change_ && result == 0) {
                    transfer_after_folder_change_ = false;
                    Transfer();
                    // With nothing to send the session goes idle below.
                    if (job_) return;
                }
                transfer_after_folder_change_ = false;
                if (result == 1 && !CFTPManagerBase::IsReady()) {
                    // The logon is over: the strip says so, and whoever waits for the session goes on,
                    // before the message about the rejection.
                    SetIdle();
                    OnConnectionClosed(1);
                    return;
                }
            }
        }
    }
    if (!queued_line_.empty()) {
        std::string line = std::move(queued_line_);
        queued_line_.clear();
        if (result == 0) {
            command_line_->RunCommandLine(line);
            if (job_) return;  // the line's own operation ends it
        } else {
            // The listing that the line waited for failed: the line and its selection go.
            command_line_->OnListingFailed();
            last_line_ok_ = false;
        }
    }
    if (job_) return;
    // A folder to return to is changed back before the session goes idle: whoever waits for the
    // line goes on only when the session can take the next one.
    ApplyPendingFolders();
    if (refresh_local) RefreshLocal();
    if (job_) return;
    SetIdle();
    if (!had_job) return;
    if (!refresh_host) {
        RestoreSelections();
        return;
    }
    if (options_.ftp_mode == kCommandMode) {
        host_listing_.Reset(host_listing_.current_folder);
    } else if (IsIdle()) {
        automatic_refresh_ = true;
        StartHostListing(true, true);
    }
}

void CFTPManager::OnHostError(const std::string& reply) {
    automatic_refresh_ = false;
    host_folder_to_list_.clear();
    StopWatchdog();
    if (profile_.options.retry_logon && !CFTPManagerBase::IsReady()) {
        ++retry_count_;
        return;
    }
    if (!CFTPManagerBase::IsReady()) return;
    ui_.BringToFront();
    ui_.MessageBox(reply, Text(kTextHostError), Buttons::Ok);
    ApplyPendingFolders();
}

void CFTPManager::OnSocketError(int error) {
    ui_.MessageBox(std::string(comm::GetSocketErrorText(error)), Text(kTextSocketError), Buttons::Ok);
    connect_failed_ = true;
    ResetSession(true);
}

void CFTPManager::OnConnectionClosed(int reason) {
    if (reason == 0 || retry_count_ != 0) return;
    ui_.BringToFront();
    if (logged_on_before_) {
        logged_on_before_ = false;
        ui_.MessageBox(Text(kTextClosedByHost), Text(kTextHostDisconnect), Buttons::Ok);
        ResetSession(true);
        return;
    }
    // Only a host that answered can have rejected the logon; a refused connection or an unknown
    // host name was reported as a socket error already.
    if (connect_failed_) return;
    SwitchToCommandMode();
    ui_.MessageBox(Text(kTextLogonRejected), Text(kTextHostDisconnect), Buttons::Ok);
}

void CFTPManager::OnStatus(const std::string& text) {
    if (OperationRunning()) RestartWatchdog();
    SetStatusText(text);
}

void CFTPManager::OnListingProgress(int files, int folders) {
    if (OperationRunning()) RestartWatchdog();
    SetStatusText(Format(kTextReading, {std::to_string(files), std::to_string(folders)}));
}

void CFTPManager::OnHostFolder(const std::string& folder) {
    ui_.SetHostFolderText(folder);
    ClearHostLists(true);
}

void CFTPManager::OnTransferProgress(std::int64_t done, std::int64_t expected) {
    if (OperationRunning()) RestartWatchdog();
    if (job_) job_->OnProgress(done, expected);
}

void CFTPManager::OnFileError(int error) {
    std::string text = Format(kTextFileError, {std::to_string(error)});
    for (const auto& known : kFileErrorTexts)
        if (known.error == error) text = Text(known.text);
    ui_.BringToFront();
    StopWatchdog();
    ui_.MessageBox(text, Text(kTextCopyFileError), Buttons::Ok);
}

void CFTPManager::OnNeedAnswer(const std::string& reply) {
    StopWatchdog();
    std::string answer;
    if (!ui_.AskPassword(reply, answer)) {
        ResetSession(true);
        return;
    }
    SupplyAnswer(answer);
    RestartWatchdog();
}

// ---- Lists ----

void CFTPManager::ClearHostLists(bool with_root) {
    host_files_.Clear();
    host_tree_.Clear();
    if (with_root) {
        const std::string& folder = host_listing_.current_folder;
        const bool ends_in_separator = folder.empty() || folder.back() == '/' || folder.back() == '\\';
        host_tree_.AddTreeLine(ends_in_separator ? "." : "..", kPictureOpenFolder, 0, kTreeParent);
    }
    ui_.ListsChanged();
}

void CFTPManager::FillHostLists() {
    for (const auto& entry : host_listing_.Entries()) {
        if (entry.folder)
            host_tree_.AddTreeLine(entry.name, kPictureClosedFolder, 2, kTreeSubfolder);
        else
            host_files_.Add({entry.name, entry.display_text, entry.size, 0, 0, 0, 0});
    }
    if (!host_listing_.folder_caption.empty())
        host_tree_.AddTreeLine(host_listing_.folder_caption, kPictureSelectedFolder, 1, kTreeCurrent, 0,
                               true);
    ui_.SetHostFolderText(host_listing_.current_folder);
    ui_.ListsChanged();
}

void CFTPManager::RestoreSelections() {
    for (CFTPListModel* list : {&host_files_, &local_files_, &host_tree_, &local_tree_})
        list->RestoreSelection();
}

void CFTPManager::ListFocused(CFTPListModel* list) {
    for (CFTPListModel* other : {&host_files_, &local_files_, &host_tree_, &local_tree_})
        if (other != list) other->ClearSelection();
}

void CFTPManager::FileSelectionChanged(CFTPListModel* list) {
    const auto selected = list->Selected();
    if (selected.empty()) return;
    const auto& lines = list->Lines();
    if (selected.size() == 1) {
        SetStatusText(lines[selected.front()].display_text.empty() ? lines[selected.front()].text
                                                                   : lines[selected.front()].display_text);
        return;
    }
    const bool host = list == &host_files_;
    std::string text =
        Format(host ? kTextHostFilesSelected : kTextLocalFilesSelected, {std::to_string(selected.size())});
    if (!host) {
        std::int64_t bytes = 0;
        for (auto i : selected) bytes += lines[i].size;
        if (bytes > 0) text += Format(kTextSelectedBytes, {std::to_string(bytes)});
    }
    SetStatusText(text);
}

// ---- Settings ----

// The options' keys in [FTP Settings], read or written as the section's direction says.
void CFTPManager::ExchangeOptions(CProfileSection& section) {
    section.Int("FTPMode", options_.ftp_mode);
    section.Int("XferMode", options_.xfer_mode);
    section.Bool("AutoConnect", options_.auto_connect);
    section.Bool("ConfirmTransfer", options_.confirm_transfer);
    section.Bool("ConfirmOverwrite", options_.confirm_overwrite);
    section.Bool("ConfirmRename", options_.confirm_rename);
    section.Bool("ConfirmRemoveDir", options_.confirm_remove_dir);
    section.Bool("ConfirmDelete", options_.confirm_delete);
}

void CFTPManager::LoadSettings(const fs::path& file) {
    CProfileSection section(file, "FTP Settings", false);
    ExchangeOptions(section);
    if (options_.ftp_mode < 0 || options_.ftp_mode > 1) options_.ftp_mode = kDragAndDropMode;
    if (options_.xfer_mode < 1 || options_.xfer_mode > 3) options_.xfer_mode = 3;
    bool show_toolbar = true;
    section.Bool("ShowToolbar", show_toolbar);
    hide_toolbar_ = !show_toolbar;
    hosts_.ExchangeDefaults(section);
}

bool CFTPManager::SaveSettings(const fs::path& file) {
    CProfileSection section(file, "FTP Settings", true);
    ExchangeOptions(section);
    bool show_toolbar = view_attached_ ? ui_.ToolbarShown() : !hide_toolbar_;
    section.Bool("ShowToolbar", show_toolbar);
    hosts_.ExchangeDefaults(section);
    return section.Save();
}

}  // namespace keswin::ftp
