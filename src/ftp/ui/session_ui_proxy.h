#pragma once

#include <functional>

#include "ftp/engine/session/session_ui.h"

namespace keswin::ftp {

/// The session's window as the manager sees it: the view once it exists, and until then (or after
/// it has gone) the answers of a session without a window: message boxes go to the program's box
/// (standard error under --no-prompt) and take their default answer, dialogs are cancelled.
class CSessionUiProxy final : public IFtpSessionUi {
public:
    void SetTarget(IFtpSessionUi* target) { target_ = target; }
    IFtpSessionUi* Target() const { return target_; }
    void SetOnModified(std::function<void()> on_modified) { on_modified_ = std::move(on_modified); }

    int MessageBox(const std::string& text, const std::string& caption, Buttons buttons) override;
    bool PromptRename(const std::string& caption, std::string& name, std::string& new_name,
                      bool new_name_only) override {
        return target_ && target_->PromptRename(caption, name, new_name, new_name_only);
    }
    bool PromptFolder(const std::string& caption, std::string& folder, bool& host,
                      bool host_allowed) override {
        return target_ && target_->PromptFolder(caption, folder, host, host_allowed);
    }
    bool ShowLogon(LogonRequest& request) override { return target_ && target_->ShowLogon(request); }
    bool AskPassword(const std::string& prompt, std::string& answer) override {
        return target_ && target_->AskPassword(prompt, answer);
    }
    bool ShowHostProperties(CHostOption& options, const std::string& name) override {
        return target_ && target_->ShowHostProperties(options, name);
    }
    void ShowWaitingForHost(int seconds) override {
        if (target_) target_->ShowWaitingForHost(seconds);
    }
    void CloseWaitingForHost() override {
        if (target_) target_->CloseWaitingForHost();
    }
    void AppendLog(const std::string& line) override {
        if (target_) target_->AppendLog(line);
    }
    void SetStatusText(const std::string& text) override {
        if (target_) target_->SetStatusText(text);
    }
    void SetProgress(std::int64_t total, std::int64_t position) override {
        if (target_) target_->SetProgress(total, position);
    }
    std::string HostPattern() override { return target_ ? target_->HostPattern() : std::string(); }
    void SetHostPattern(const std::string& pattern) override {
        if (target_) target_->SetHostPattern(pattern);
    }
    void SetHostFolderText(const std::string& folder) override {
        if (target_) target_->SetHostFolderText(folder);
    }
    std::string LocalPattern() override { return target_ ? target_->LocalPattern() : std::string("*.*"); }
    void SetLocalPattern(const std::string& pattern) override {
        if (target_) target_->SetLocalPattern(pattern);
    }
    void SetLocalFolderText(const std::string& folder) override {
        if (target_) target_->SetLocalFolderText(folder);
    }
    void ListsChanged() override {
        if (target_) target_->ListsChanged();
    }
    void ApplyMode(int mode) override {
        if (target_) target_->ApplyMode(mode);
    }
    void BringToFront() override {
        if (target_) target_->BringToFront();
    }
    void FlashIfMinimised() override {
        if (target_) target_->FlashIfMinimised();
    }
    void SetBusyCursor(bool busy) override {
        if (target_) target_->SetBusyCursor(busy);
    }
    void ShowTextFile(const std::filesystem::path& file, const std::string& title) override {
        if (target_) target_->ShowTextFile(file, title);
    }
    void ShowHelp(const std::string& keyword) override {
        if (target_) target_->ShowHelp(keyword);
    }
    void CloseSession() override {
        if (target_) target_->CloseSession();
    }
    void SetModified() override {
        if (on_modified_) on_modified_();
    }
    void ShowToolbar(bool show) override {
        if (target_) target_->ShowToolbar(show);
    }
    bool ToolbarShown() override { return !target_ || target_->ToolbarShown(); }

private:
    IFtpSessionUi* target_ = nullptr;
    std::function<void()> on_modified_;
};

}  // namespace keswin::ftp
