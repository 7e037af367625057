#include "ftp/engine/session/ftp_refresh_job.h"

#include "ftp/engine/session/ftp_manager.h"

namespace keswin::ftp {

bool CFTPRefreshJob::Start() {
    const std::string flags = second_.empty() ? "TT" : second_;
    const bool list = flags.size() < 1 || flags[0] == 'T';
    const bool run = flags.size() < 2 || flags[1] == 'T';
    auto& listing = manager_.HostListing();
    // Only the profile's start folder may be missing: the host's own start folder then serves.
    const bool start_folder = !listing.target_folder.empty() &&
                              listing.target_folder == manager_.CurrentProfile().host_folder &&
                              listing.current_folder.empty();
    return manager_.ChangeFolderAndList(&listing, first_, list, run, start_folder);
}

CFTPJob::Next CFTPRefreshJob::OnDone(int result) {
    auto& listing = manager_.HostListing();
    if (result != 0) {
        listing.target_folder.clear();
        if (result == 2) listing.Reset("");
        manager_.Ui().SetHostFolderText(listing.current_folder);
        return Next::Finish();
    }
    listing.target_folder.clear();
    manager_.FillHostLists();
    return Next::Finish();
}

}  // namespace keswin::ftp
