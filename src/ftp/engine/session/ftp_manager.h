#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ftp/engine/command_mode.h"
#include "ftp/engine/ftp_manager_base.h"
#include "ftp/engine/host_list.h"
#include "ftp/engine/session/ftp_list_model.h"
#include "ftp/engine/session/ftp_option.h"
#include "ftp/engine/session/local_side.h"
#include "ftp/engine/session/session_ui.h"
#include "ftp/listing/ftp_listing.h"
#include "platform/message_loop.h"
#include "platform/sync.h"

namespace keswin::ftp {

class CFTPJob;
class CProfileSection;

/// XFER_LASTERROR values.
enum XferLastError : int {
    kXferSucceeded = 1,
    kXferFailed = 3,
    kXferNone = 4,
};

/// The controller of one FTP session. The session document owns it and the view attaches to it. It
/// holds the options and the host profile in use, runs at most one job at a time, turns the engine's
/// results into list updates, status texts, messages and the next step, keeps both listings and the
/// four lists of the form, reads and writes the session's settings and the host list, and serves
/// command mode and the transfer object of an emulator session. Everything runs on the session's
/// thread; the window is reached only through `IFtpSessionUi`.
class CFTPManager : public CFTPManagerBase, public ICommandModeHost, private MessageTarget {
public:
    explicit CFTPManager(IFtpSessionUi& ui);
    ~CFTPManager() override;

    /// Creates the engine and starts the session: the logon follows on the message loop.
    void AttachView();
    void DetachView();

    // Jobs.
    void SetJob(std::unique_ptr<CFTPJob> job);
    CFTPJob* Job() const { return job_.get(); }
    bool IsIdle() const { return !job_; }
    /// Whether the listing that follows a changing operation runs (an abort then does nothing).
    bool AutomaticRefresh() const { return automatic_refresh_; }
    bool AbortOperation() override;
    void ResetSession(bool restart_logon);
    void StartHostListing(bool list, bool run);
    bool ChangeHostFolder(const std::string& path, bool run, bool remember_only);
    bool ChangeLocalFolder(const std::filesystem::path& folder, bool remember) override;
    /// The drive list's change: the folder change, recorded as a change of drive.
    bool ChangeLocalDrive(const std::filesystem::path& drive);
    void RefreshLocal() override;
    void SetXferMode(int mode) override;
    void SwitchToCommandMode();
    void SetFtpMode(int mode);
    void ApplyMode();
    void SetStatusText(const std::string& text);
    void SetIdle();
    void DropOnFolder(bool host, const std::optional<std::string>& path);
    void QueueCommandLine(const std::string& line);
    void RunCommandLine(const std::string& line);
    bool StartRawCommand(const std::string& line, bool with_data) override;
    bool IsTransferring() const;
    void SetXferLastError(int value);
    int XferLastErrorValue() const { return last_error_; }
    /// Stores the value without announcing it (the emulator session told it).
    void StoreXferLastError(int value) { last_error_ = value; }
    void LogonSucceeded();
    /// An operation that the engine refused to start ends as failed, on the next turn of the loop.
    void FailLater();
    void SyncHostType();
    void ApplyTimeoutOptions();

    // The view's commands.
    void Transfer();
    void DeleteSelected();
    void RenameSelected();
    void ViewSelected();
    void ChangeFolderCommand();
    void CreateFolderCommand();
    void RemoveFolderCommand();
    void ConnectToAnotherHost();
    void Refresh();
    void HostPropertiesCommand();
    /// A list got the focus: the selection of the other three goes.
    void ListFocused(CFTPListModel* list);
    /// Selects again what the four lists remembered when the last operation asked for their
    /// selection.
    void RestoreSelections();
    /// The text for the status strip after a selection change in a file list.
    void FileSelectionChanged(CFTPListModel* list);

    // Settings.
    void LoadSettings(const std::filesystem::path& file);
    /// False when the file could not be written.
    bool SaveSettings(const std::filesystem::path& file);
    /// The session came from a file: the logon goes to its default host without asking.
    void SetOpenedFromFile(bool opened) { opened_from_file_ = opened; }
    bool OpenedFromFile() const { return opened_from_file_; }
    /// A host profile supplied by a transfer object: the logon uses it without the dialog.
    void SetAttachData(std::optional<CHostEntry> entry) { attach_data_ = std::move(entry); }
    const std::optional<CHostEntry>& AttachData() const { return attach_data_; }
    void SetAttached(bool attached) { attached_ = attached; }
    bool Attached() const { return attached_; }
    /// Called each time the session goes idle.
    void SetOnIdle(std::function<void()> on_idle) { on_idle_ = std::move(on_idle); }
    /// The transfer object's operation-done event: set each time the session goes idle and when a
    /// command line ends without starting an operation. Null clears it.
    void SetOperationDoneEvent(std::shared_ptr<Event> event) { operation_done_ = std::move(event); }
    /// The logon-done event, made when missing: set now when no logon is pending or running,
    /// otherwise reset and set when the logon ends, whatever its result (also by a reset or the
    /// manager's end).
    std::shared_ptr<Event> CreateLogonDoneEvent();
    /// Whether a logon is posted or running.
    bool LogonPending() const { return logon_pending_; }
    /// While set, a manager made meanwhile starts in command mode (a transfer object's session).
    static void SetCommandModeRequest(bool requested);
    void SetHostFolderToList(const std::string& folder) { host_folder_to_list_ = folder; }
    const std::string& HostFolderToList() const { return host_folder_to_list_; }

    // State for the jobs, the view and the transfer object.
    IFtpSessionUi& Ui() { return ui_; }
    CFTPOption& Options() { return options_; }
    CHostList& Hosts() { return hosts_; }
    CHostEntry& CurrentProfile() { return profile_; }
    CFTPListing& HostListing() override { return host_listing_; }
    CFTPListing& LocalListing() { return local_listing_; }
    CFTPListModel& HostFiles() { return host_files_; }
    CFTPListModel& HostTree() { return host_tree_; }
    CFTPListModel& LocalFiles() { return local_files_; }
    CFTPListModel& LocalTree() { return local_tree_; }
    std::filesystem::path LocalFolder() override { return local_folder_; }
    int RetryCount() const { return retry_count_; }
    void SetRetryCount(int count) { retry_count_ = count; }
    std::string& NewFolderName() { return new_folder_name_; }
    CFTPTempFiles& TempFiles() { return temp_files_; }
    /// Empties the host lists; with a root the host tree gets its parent line.
    void ClearHostLists(bool with_root);
    /// Fills the host lists from the host listing.
    void FillHostLists();
    /// A text of the module in the session's language, and one with its arguments filled in.
    std::string Text(int id) const;
    std::string Format(int id, std::initializer_list<std::string> args) const;
    void SetLanguage(std::uint16_t language) { language_ = language; }
    std::uint16_t Language() const { return language_; }

    // ICommandModeHost.
    bool IsReady() override { return CFTPManagerBase::IsReady(); }
    void WriteOutput(const std::string& line) override { ui_.AppendLog(line); }
    void ShowMessage(const std::string& text, const std::string& caption) override;
    void LineEnded(bool ok) override;
    void RecordCommand(const std::string& command) override { CFTPManagerBase::RecordCommand(command); }
    void ShowHelp(const std::string& keyword) override { ui_.ShowHelp(keyword); }
    void CloseSession() override { ui_.CloseSession(); }
    bool ResetSession() override;
    bool StartLogon() override;
    bool ChangeHostFolder(const std::string& path) override { return ChangeHostFolder(path, true, false); }
    std::string HostFolder() override { return host_listing_.current_folder; }
    bool ReceiveFiles(const std::vector<std::string>& names, const std::string& target, bool view) override;
    bool SendFiles(const std::vector<std::filesystem::path>& files, const std::string& target) override;
    bool DeleteHostFiles(const std::vector<std::string>& names, bool single) override;
    bool MakeHostFolder(const std::string& name) override;
    bool RemoveHostFolder(const std::string& name) override;
    bool RenameHostFile(const std::string& old_name, const std::string& new_name) override;
    const CFTPListing& HostListing() const { return host_listing_; }
    bool RefreshHostListingThen(const std::string& line, const std::string& folder,
                                const std::string& pattern) override;
    void SetHostPattern(const std::string& pattern) override { ui_.SetHostPattern(pattern); }
    void RestoreFolders() override;
    bool ConfirmLocal(bool folder, const std::string& name) override;
    void ViewLocalFile(const std::filesystem::path& file) override;

    /// The result of the last command line (the transfer object's Command).
    bool LastLineOk() const { return last_line_ok_; }
    /// Whether the last command line has not ended yet.
    bool LineRunning() const { return line_running_; }

    // Engine callbacks.
    void OnConnectionClosed(int reason) override;
    void OnOperationDone(int result) override;
    void OnHostError(const std::string& reply) override;
    void OnSocketError(int error) override;
    void OnOutputLine(const std::string& line) override { ui_.AppendLog(line); }
    void OnStatus(const std::string& text) override;
    void OnListingProgress(int files, int folders) override;
    void OnHostFolder(const std::string& folder) override;
    void OnTransferProgress(std::int64_t done, std::int64_t expected) override;
    void OnFileError(int error) override;
    void OnNeedAnswer(const std::string& reply) override;

    /// The watchdog's dialog was answered: true to abort now.
    void OnWaitingDialogResult(bool abort_now);
    /// The no-reply interval of the watchdog.
    static constexpr std::chrono::milliseconds kNoReplyInterval{15000};

private:
    void ExchangeOptions(CProfileSection& section);
    std::intptr_t HandleMessage(Message& message) override;
    bool OperationRunning() const;
    void RestartWatchdog();
    void StopWatchdog();
    void WatchdogTimeOut();
    void ApplyPendingFolders();
    void LoadHostList();
    /// Moves the local side to the folder that a pattern of the local edit names; the names part.
    std::string TakeFolderOfPattern(const std::string& pattern);
    /// Changes the local folder and records `command` with it.
    bool MoveLocalFolder(const std::filesystem::path& folder, bool remember, std::string_view command);
    std::unique_ptr<CFTPJob> MakeTransferJob(bool receive, bool view);

    IFtpSessionUi& ui_;
    std::uint16_t language_ = 0x0409;
    CFTPOption options_;
    CHostList hosts_;
    CHostEntry profile_;
    std::unique_ptr<CFTPJob> job_;
    CFTPListing host_listing_;
    CFTPListing local_listing_;
    CFTPListModel host_files_{CFTPListModel::Order::ByName};
    CFTPListModel local_files_{CFTPListModel::Order::ByName};
    CFTPListModel host_tree_{CFTPListModel::Order::Tree};
    CFTPListModel local_tree_{CFTPListModel::Order::Tree};
    std::unique_ptr<CFTPCommandLine> command_line_;
    std::filesystem::path local_folder_;
    CFTPTempFiles temp_files_;
    std::string status_text_;
    int retry_count_ = 0;
    std::string new_folder_name_;
    bool switched_to_command_mode_ = false;
    bool opened_from_file_ = false;
    bool transfer_after_folder_change_ = false;
    bool automatic_refresh_ = false;
    bool hide_toolbar_ = false;
    int last_error_ = kXferNone;
    bool attached_ = false;
    bool view_attached_ = false;
    bool logged_on_before_ = false;
    bool connect_failed_ = false;
    std::string queued_line_;
    std::string host_folder_to_restore_;
    std::filesystem::path local_folder_to_restore_;
    std::string host_folder_to_list_;
    std::optional<CHostEntry> attach_data_;
    bool last_line_ok_ = true;
    bool line_running_ = false;
    bool in_abort_line_ = false;
    std::function<void()> on_idle_;
    std::shared_ptr<Event> operation_done_;
    std::shared_ptr<Event> logon_done_;
    bool logon_pending_ = false;
    void LogonEnded();
    void PostLogon();
    friend class CFTPLogonJob;

    // The response watchdog: timer 0 waits the no-reply interval, timer 1 counts down.
    int countdown_seconds_ = 0;
    bool countdown_dialog_ = true;
    int remaining_ = 0;
    bool waiting_timer_ = false;
    bool countdown_timer_ = false;
    bool waiting_dialog_shown_ = false;
    const MessageId do_logon_message_;
};

}  // namespace keswin::ftp
