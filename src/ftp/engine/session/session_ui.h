#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "ftp/engine/host_list.h"

namespace keswin::ftp {

/// Buttons of a message box, and the answers.
enum class Buttons { Ok, YesNo, YesNoCancel, AbortRetryIgnore };
enum Answer : int {
    kAnswerOk = 1,
    kAnswerCancel = 2,
    kAnswerAbort = 3,
    kAnswerRetry = 4,
    kAnswerIgnore = 5,
    kAnswerYes = 6,
    kAnswerNo = 7,
};

/// What the Logon dialog starts from and gives back.
struct LogonRequest {
    CHostList* hosts = nullptr;
    /// Preselect this profile (the session's default host) instead of the first.
    std::string preselect;
    bool auto_connect = false;
    /// Whether the session can translate characters (the Host Properties dialog's translate box).
    bool can_translate = false;
    CHostEntry chosen;
    bool save_password = true;
};

/// What the session manager asks of the window that shows the session: questions, prompts, the
/// dialogs of a logon, the log and the status strip, and the form's edits. The FTP view implements
/// it; a session without a window (a transfer object's session under test, command mode unseen)
/// uses an implementation that answers with the defaults. Every call is made on the session's thread.
class IFtpSessionUi {
public:
    virtual ~IFtpSessionUi() = default;

    virtual int MessageBox(const std::string& text, const std::string& caption, Buttons buttons) = 0;
    /// The Rename dialog; false on Cancel.
    virtual bool PromptRename(const std::string& caption, std::string& name, std::string& new_name,
                              bool new_name_only) = 0;
    /// The Change Folder or Create Folder prompt; `host` in and out; false on Cancel.
    virtual bool PromptFolder(const std::string& caption, std::string& folder, bool& host,
                              bool host_allowed) = 0;
    /// The Logon dialog; false on Cancel.
    virtual bool ShowLogon(LogonRequest& request) = 0;
    /// The Enter Password dialog with the host's reply; false on Cancel.
    virtual bool AskPassword(const std::string& prompt, std::string& answer) = 0;
    /// The Host Properties dialog; true when the options changed.
    virtual bool ShowHostProperties(CHostOption& options, const std::string& profile_name) = 0;
    /// The modeless Waiting for Host dialog: shown with a count, updated, closed.
    virtual void ShowWaitingForHost(int seconds) = 0;
    virtual void CloseWaitingForHost() = 0;

    virtual void AppendLog(const std::string& line) = 0;
    virtual void SetStatusText(const std::string& text) = 0;
    /// Progress: total 0 means unknown; position -1 hides the progress.
    virtual void SetProgress(std::int64_t total, std::int64_t position) = 0;

    virtual std::string HostPattern() = 0;
    virtual void SetHostPattern(const std::string& pattern) = 0;
    virtual void SetHostFolderText(const std::string& folder) = 0;
    virtual std::string LocalPattern() = 0;
    virtual void SetLocalPattern(const std::string& pattern) = 0;
    virtual void SetLocalFolderText(const std::string& folder) = 0;
    /// The lists changed as a whole (refilled); the window redraws them.
    virtual void ListsChanged() = 0;

    /// Lays the form out for FTPMode and focuses its first control.
    virtual void ApplyMode(int ftp_mode) = 0;
    virtual void BringToFront() = 0;
    virtual void FlashIfMinimised() = 0;
    virtual void SetBusyCursor(bool busy) = 0;
    /// Shows a text file read-only (the viewer of the View command).
    virtual void ShowTextFile(const std::filesystem::path& file, const std::string& title) = 0;
    virtual void ShowHelp(const std::string& keyword) = 0;
    /// Closes the session's window (command mode's BYE).
    virtual void CloseSession() = 0;
    /// The session's settings changed (the document is marked modified).
    virtual void SetModified() = 0;
    virtual void ShowToolbar(bool show) = 0;
    virtual bool ToolbarShown() = 0;
};

}  // namespace keswin::ftp
