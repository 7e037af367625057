#include "ftp/engine/session/ftp_remove_folder_job.h"

#include "ftp/engine/session/ftp_manager.h"
#include "ftp/engine/session/session_texts.h"

namespace keswin::ftp {

bool CFTPRemoveFolderJob::Start() {
    name_ = first_;
    if (name_.empty()) {
        const CFTPListLine* line = manager_.HostTree().Current();
        if (!line || line->kind != kTreeSubfolder) return false;
        name_ = line->text;
    }
    while (!name_.empty() && name_.front() == ' ') name_.erase(0, 1);
    if (name_.empty()) return false;
    if (manager_.Options().confirm_remove_dir) {
        const std::string side = manager_.Text(kTextSideHost);
        if (manager_.Ui().MessageBox(FormatText(kTextRemoveFolderQuestion, {side, name_}),
                                     FormatText(kTextRemoveFolderCaption, {side}),
                                     Buttons::YesNo) == kAnswerNo)
            return false;
    }
    return manager_.RemoveFolder(name_);
}

CFTPJob::Next CFTPRemoveFolderJob::OnDone(int result) {
    if (result == 0) {
        manager_.HostTree().RemoveSubfolder(name_);
        manager_.HostListing().RemoveName(name_);
    }
    return Next::Finish();
}

}  // namespace keswin::ftp
