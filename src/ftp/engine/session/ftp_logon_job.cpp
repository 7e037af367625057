/*
 * Takes a host profile from one of several sources, applies its options to the manager and
 * connects. Attach data or a retry goes straight to the connection; otherwise the profile is the
 * stored default host, when the session was opened from a file, or the choice made in the logon
 * dialog. OnDone then hands over to a refresh job, to a new logon job for a retry, or ends.
 */
#include "ftp/engine/session/ftp_logon_job.h"

#include "ftp/engine/session/ftp_manager.h"
#include "ftp/engine/session/ftp_refresh_job.h"
#include "interfaces/host_application.h"

namespace keswin::ftp {

// Reads the manager's current profile, so that must be set before the call. Host type 0 is passed
// when the type is to be detected, and translation needs both the profile's wish and an attached
// manager.
void CFTPLogonJob::ApplyProfileOptions() {
    auto& profile = manager_.CurrentProfile();
    EngineOptions options;
    options.host_type = profile.options.detect_host_type ? 0 : profile.options.host_type;
    options.translate = profile.options.translate && manager_.Attached();
    options.transfer_mode = manager_.Options().xfer_mode;
    manager_.SetOptions(options);
    manager_.ApplyTimeoutOptions();
    manager_.HostListing().target_folder = profile.host_folder;
}

bool CFTPLogonJob::Start() {
    auto& attach = manager_.attach_data_;
    if (attach) {
        // With the user name or password empty, a stored entry found for the host replaces the
        // whole attach data, not just the empty field.
        if (attach->user_name.empty() || attach->password.empty())
            if (const CHostEntry* stored = manager_.Hosts().Find(attach->host_name, true)) *attach = *stored;
        manager_.CurrentProfile() = *attach;
    }
    // A retry without attach data uses the current profile left by the earlier attempt, so no
    // dialog appears.
    if (manager_.RetryCount() > 0 || attach) {
        // A retried or scripted logon applies the profile as a logon from the dialog does.
        manager_.Reset();
        ApplyProfileOptions();
        const auto& p = manager_.CurrentProfile();
        manager_.connect_failed_ = false;
        if (!manager_.Connect(p.host_name, p.user_name, p.password, p.account)) return false;
        // A transfer for an emulator session starts in the program's folder for file dialogs.
        if (IHostApplication* host = attach ? CurrentHostApplication() : nullptr)
            if (const auto folder = host->GetFolder(0, {}); !folder.empty())
                manager_.ChangeLocalFolder(folder, false);
        return true;
    }
    LogonRequest request;
    request.hosts = &manager_.Hosts();
    request.auto_connect = manager_.Options().auto_connect;
    request.can_translate = manager_.Attached();
    bool show = true;
    if (manager_.OpenedFromFile()) {
        // Cleared at once, so that a later logon shows the dialog.
        manager_.SetOpenedFromFile(false);
        request.preselect = manager_.Hosts().default_host;
        // If the default host is not in the list, show stays true and the dialog opens with that
        // name as its preselection.
        if (const CHostEntry* stored = manager_.Hosts().Find(request.preselect)) {
            request.chosen = *stored;
            show = false;
        }
    }
    // Cancelling returns before the reset below, so the session and its profile stay as they were.
    if (show && !manager_.Ui().ShowLogon(request)) return false;
    manager_.ResetSession(false);
    manager_.CurrentProfile() = request.chosen;
    // Compared first, so that the document is marked modified only when the setting really
    // changes.
    if (request.auto_connect != manager_.Options().auto_connect) {
        manager_.Options().auto_connect = request.auto_connect;
        manager_.Ui().SetModified();
    }
    if (manager_.Hosts().default_host != request.chosen.profile_name) {
        manager_.Hosts().default_host = request.chosen.profile_name;
        manager_.Ui().SetModified();
    }
    ApplyProfileOptions();
    const auto& p = manager_.CurrentProfile();
    manager_.connect_failed_ = false;
    if (!manager_.Connect(p.host_name, p.user_name, p.password, p.account)) return false;
    if (!p.local_folder.empty() && p.local_folder != manager_.LocalFolder().string())
        manager_.ChangeLocalFolder(p.local_folder, false);
    return true;
}

CFTPJob::Next CFTPLogonJob::OnDone(int result) {
    Next next = Next::Finish();
    if (result == 0) {
        manager_.LogonSucceeded();
        // A session opened with attach data gets no refresh job after its logon.
        if (!manager_.attach_data_) {
            const bool list =
                manager_.Options().ftp_mode == kDragAndDropMode && manager_.CurrentProfile().options.refresh;
            next = Next::With(std::make_unique<CFTPRefreshJob>(manager_, "", list ? "TT" : "FT"));
        }
    } else if (result == 1) {
        // The new job's Start sees the same retry count above 0 and takes the branch without the
        // dialog.
        if (manager_.RetryCount() > 0) next = Next::With(std::make_unique<CFTPLogonJob>(manager_));
    } else {
        // Any result other than 0 or 1 resets the session and ends the logon without a retry.
        manager_.ResetSession(true);
    }
    // A retry is the same logon going on.
    if (!next.job || !next.job->IsLogon()) manager_.LogonEnded();
    return next;
}

}  // namespace keswin::ftp
