#include "ftp/engine/session/ftp_rename_job.h"

#include "ftp/engine/session/ftp_manager.h"
#include "ftp/engine/session/session_texts.h"

namespace keswin::ftp {

bool CFTPRenameJob::Start() {
    if (first_.empty()) {
        const CFTPListLine* line = manager_.HostFiles().SingleSelected();
        if (!line) return false;
        first_ = line->text;
        second_ = first_;
        if (!manager_.Ui().PromptRename(FormatText(kTextRenameFile, {manager_.Text(kTextSideHost)}), first_,
                                        second_, false))
            return false;
    }
    if (first_.empty() || second_.empty()) return false;
    return manager_.RenameFile(first_, second_);
}

CFTPJob::Next CFTPRenameJob::OnDone(int result) {
    if (result == 0) refresh_host_ = true;
    return Next::Finish();
}

}  // namespace keswin::ftp
