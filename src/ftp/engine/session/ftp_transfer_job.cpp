#include "ftp/engine/session/ftp_transfer_job.h"

#include "ftp/engine/local_names.h"
#include "ftp/engine/session/ftp_manager.h"
#include "ftp/engine/session/session_texts.h"

namespace keswin::ftp {

namespace fs = std::filesystem;

namespace {
constexpr auto kUpdateInterval = std::chrono::milliseconds(500);
}

CFTPTransferJob::CFTPTransferJob(CFTPManager& manager, std::vector<std::string> names, bool single,
                                 bool receive, bool view, std::string target)
    : CFTPFileListJob(manager, std::move(names), single),
      target_(std::move(target)),
      view_(view),
      receive_(receive) {}

std::string CFTPTransferJob::DestinationName(const std::string& name) const {
    if (!target_.empty()) return target_;
    if (!receive_) return fs::path(name).filename().string();
    return LocalNameFromHost(name).value_or("");
}

bool CFTPTransferJob::DestinationExists(const std::string& name) const {
    const std::string destination = DestinationName(name);
    if (destination.empty()) return false;
    if (receive_) {
        std::error_code ec;
        return fs::exists(ResolveLocalTarget(manager_.LocalFolder(), destination), ec);
    }
    return manager_.HostFiles().HasItem(destination);
}

bool CFTPTransferJob::ConfirmTransfer(const std::string& name) {
    auto& options = manager_.Options();
    auto& ui = manager_.Ui();
    if (options.confirm_transfer) {
        const std::string text =
            FormatText(kTextTransferQuestion, {name, manager_.Text(receive_ ? kTextFrom : kTextTo)});
        if (ui.MessageBox(text, manager_.Text(kTextTransferFile), Buttons::YesNo) != kAnswerYes) return false;
    }
    if (!options.confirm_overwrite) return true;
    bool result = true;
    // The real destination is checked again after every new name.
    while (DestinationExists(name)) {
        const std::string shown = DestinationName(name);
        if (ui.MessageBox(FormatText(kTextFileExistsOverwrite, {shown}), manager_.Text(kTextOverwriteFile),
                          Buttons::YesNo) == kAnswerYes)
            return result;
        std::string old_name = shown, new_name = shown;
        if (!ui.PromptRename(manager_.Text(kTextTransferFile), old_name, new_name, true)) return false;
        // An empty name keeps the destination, which still exists: the question comes again.
        if (!new_name.empty()) target_ = new_name;
    }
    return result;
}

bool CFTPTransferJob::AcceptItem(const std::string& name) {
    if (view_ || target_ == "-") return true;
    return ConfirmTransfer(name);
}

void CFTPTransferJob::ProcessItem(const std::string& name) {
    current_ = name;
    total_bytes_ = 0;
    bytes_done_ = 0;
    if (!receive_) refresh_host_ = true;
    if (receive_ && !view_) refresh_local_ = true;
    manager_.SetStatusText(StatusText());
    if (receive_) {
        std::string local;
        if (view_) {
            received_ = manager_.TempFiles().NewTempFileName();
            if (received_.empty()) {
                manager_.FailLater();
                return;
            }
            local = received_.string();
        } else if (target_ == "-") {
            local.assign(1, '-');
        } else {
            // A name from the host is only ever a name in the session's folder; a target the user
            // gave may be a full path.
            const std::string destination = DestinationName(name);
            if (destination.empty()) {
                manager_.FailLater();
                return;
            }
            received_ = ResolveLocalTarget(manager_.LocalFolder(), destination);
            local = received_.string();
        }
        if (!manager_.GetFile(name, local)) manager_.FailLater();
    } else {
        const fs::path local = ResolveLocalTarget(manager_.LocalFolder(), name);
        const std::string remote = target_.empty() ? local.filename().string() : target_;
        if (!manager_.PutFile(local.string(), remote)) manager_.FailLater();
    }
}

void CFTPTransferJob::OnProgress(std::int64_t done, std::int64_t total) {
    if (aborted_) return;
    auto& ui = manager_.Ui();
    if (total_bytes_ == 0 && total > 0) {
        total_bytes_ = total;
        ui.SetProgress(total, 0);
    }
    bytes_done_ = done;
    const auto now = std::chrono::steady_clock::now();
    if (now - last_update_ > kUpdateInterval) {
        ui.SetProgress(total_bytes_, done);
        manager_.SetStatusText(StatusText());
        last_update_ = now;
    }
}

std::string CFTPTransferJob::StatusText() const {
    const std::string word = manager_.Text(receive_ ? kTextReceived : kTextSent);
    std::string text =
        FormatText(kTextFileOfFiles, {std::to_string(index_), std::to_string(total_), current_});
    if (total_bytes_ > 0)
        text +=
            FormatText(kTextBytesOfTotal, {std::to_string(bytes_done_), std::to_string(total_bytes_), word});
    else
        text += FormatText(kTextBytes, {std::to_string(bytes_done_), word});
    return text;
}

CFTPJob::Next CFTPTransferJob::OnDone(int result) {
    manager_.SetXferLastError(result != 0 ? kXferFailed : kXferSucceeded);
    manager_.Ui().SetProgress(0, -1);
    return CFTPFileListJob::OnDone(result);
}

int CFTPTransferJob::OnItemFailed(const std::string& name) {
    target_.clear();
    return manager_.Ui().MessageBox(
        FormatText(kTextErrorCopying, {name, manager_.Text(receive_ ? kTextFrom : kTextTo)}),
        manager_.Text(kTextTransferError), Buttons::AbortRetryIgnore);
}

void CFTPTransferJob::OnItemDone(const std::string& name) {
    if (view_) {
        manager_.Ui().ShowTextFile(received_, name);
    } else if (receive_ && target_ != "-") {
        const std::string local = received_.filename().string();
        if (received_.parent_path() == manager_.LocalFolder() && !manager_.LocalFiles().HasItem(local)) {
            CFTPListingEntry entry{local, local, false, bytes_done_, 0};
            manager_.LocalListing().AddEntry(entry);
            manager_.LocalFiles().Add({local, local, bytes_done_, 0, 0, 0, 0});
        }
    }
    target_.clear();
}

void CFTPTransferJob::Abort() {
    aborted_ = true;
    CFTPFileListJob::Abort();
}

}  // namespace keswin::ftp
