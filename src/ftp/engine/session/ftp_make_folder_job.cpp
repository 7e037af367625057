/*
 * Requests a new host folder and keeps its name until the result arrives in OnDone.
 */
#include "ftp/engine/session/ftp_make_folder_job.h"

#include "ftp/engine/session/ftp_manager.h"

namespace keswin::ftp {

bool CFTPMakeFolderJob::Start() {
    name_ = first_.empty() ? manager_.NewFolderName() : first_;
    // On false, SetJob drops this job and marks the line failed.
    if (name_.empty() || !manager_.MakeFolder(name_)) return false;
    return true;
}

CFTPJob::Next CFTPMakeFolderJob::OnDone(int result) {
    // A nonzero result leaves tree and listing unchanged.
    if (result == 0) {
        manager_.HostTree().AddTreeLine(name_, kPictureClosedFolder, 2, kTreeSubfolder);
        manager_.HostListing().AddName(name_, true);
    }
    return Next::Finish();
}

}  // namespace keswin::ftp
