/*
 * Stands in for the session's window so that tests run without a person at the screen. Questions
 * and dialogs return at once with what the test put into public fields beforehand, and what the
 * session shows is stored in other public fields for later checks. Message box answers and new
 * names are used up from queues and a logon works once, while the folder, password and properties
 * answers stay in force for repeated calls. An answer left unset cancels its dialog, except for a
 * message box, which falls back to a default.
 */
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "ftp/engine/session/session_ui.h"

namespace keswin::ftp::testing {

/// The window of a session as a test plays it: answers to questions come from a queue (else the
/// default answer), the logon dialog gives a prepared profile, and what the session showed is kept.
class ScriptedUi final : public IFtpSessionUi {
public:
    // The text is kept as "caption: text". A queued answer is returned as it stands, without a
    // check that `buttons` offers it, so the queue must follow the order of the questions.
    int MessageBox(const std::string& text, const std::string& caption, Buttons buttons) override {
        messages.push_back(caption + ": " + text);
        if (!answers.empty()) {
            const int answer = answers.front();
            answers.pop_front();
            return answer;
        }
        // With an empty queue, YesNoCancel gives kAnswerYes, AbortRetryIgnore gives kAnswerAbort,
        // and the remaining button sets give kAnswerOk.
        return buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel ? kAnswerYes
               : buttons == Buttons::AbortRetryIgnore                       ? kAnswerAbort
                                                                            : kAnswerOk;
    }
    bool PromptRename(const std::string& caption, std::string&, std::string& new_name, bool) override {
        prompts.push_back(caption);
        // A cancelled rename is still recorded in `prompts`, and `new_name` keeps the caller's
        // value.
        if (renames.empty()) return false;
        new_name = renames.front();
        renames.pop_front();
        return true;
    }
    bool PromptFolder(const std::string& caption, std::string& folder, bool& host,
                      bool host_allowed) override {
        prompts.push_back(caption);
        folder = folder_answer;
        // The host is reported only if the caller allows it: with `folder_on_host` true and
        // `host_allowed` false, `host` becomes false. Both outputs are written even when an empty
        // `folder_answer` cancels.
        host = host_allowed && folder_on_host;
        return !folder_answer.empty();
    }
    bool ShowLogon(LogonRequest& request) override {
        // Counted before the check below, so cancelled dialogs count too.
        ++logon_dialogs;
        if (!logon) return false;
        request.chosen = *logon;
        // Saving needs a host list in the request; without one the profile is only chosen.
        if (save_profile && request.hosts) request.hosts->InsertOrUpdate(*logon);
        logon.reset();  // one logon each; a second dialog is cancelled
        return true;
    }
    bool AskPassword(const std::string& prompt, std::string& answer) override {
        prompts.push_back(prompt);
        answer = password_answer;
        return !password_answer.empty();
    }
    bool ShowHostProperties(CHostOption& options, const std::string&) override {
        if (!properties_answer) return false;
        options = *properties_answer;
        return true;
    }
    void ShowWaitingForHost(int seconds) override { waiting.push_back(seconds); }
    void CloseWaitingForHost() override { ++waiting_closed; }
    void AppendLog(const std::string& line) override { log.push_back(line); }
    void SetStatusText(const std::string& text) override { status = text; }
    void SetProgress(std::int64_t total, std::int64_t position) override {
        // Negative positions are dropped, so `progress` holds only values from 0 up, in call
        // order.
        if (position >= 0) progress.push_back(position);
        (void)total;
    }
    std::string HostPattern() override { return host_pattern; }
    void SetHostPattern(const std::string& pattern) override { host_pattern = pattern; }
    void SetHostFolderText(const std::string& folder) override { host_folder = folder; }
    std::string LocalPattern() override { return local_pattern; }
    void SetLocalPattern(const std::string& pattern) override { local_pattern = pattern; }
    void SetLocalFolderText(const std::string&) override {}
    void ListsChanged() override {}
    void ApplyMode(int mode) override { modes.push_back(mode); }
    void BringToFront() override {}
    void FlashIfMinimised() override {}
    void SetBusyCursor(bool on) override { busy = on; }
    void ShowTextFile(const std::filesystem::path& file, const std::string&) override {
        viewed.push_back(file);
    }
    void ShowHelp(const std::string&) override {}
    void CloseSession() override {}
    void SetModified() override { modified = true; }
    void ShowToolbar(bool) override {}
    bool ToolbarShown() override { return true; }

    std::deque<int> answers;
    std::deque<std::string> renames;
    // Must be set again before each further logon that should succeed.
    std::optional<CHostEntry> logon;
    std::optional<CHostOption> properties_answer;
    bool save_profile = true;
    int logon_dialogs = 0;
    std::string folder_answer;
    bool folder_on_host = true;
    std::string password_answer;
    // `prompts` collects rename and folder captions and password prompts in one sequence, so their
    // relative order can be checked.
    std::vector<std::string> messages, prompts, log;
    std::vector<int> waiting, modes;
    int waiting_closed = 0;
    std::vector<std::int64_t> progress;
    std::vector<std::filesystem::path> viewed;
    std::string status, host_pattern, host_folder, local_pattern = "*.*";
    bool modified = false;
    bool busy = false;
};

}  // namespace keswin::ftp::testing
