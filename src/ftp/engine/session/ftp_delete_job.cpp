/*
 * Supplies the delete steps for the name loop of CFTPFileListJob: the question before a file, the
 * delete command, the failure box and the list update.
 */
#include "ftp/engine/session/ftp_delete_job.h"

#include "ftp/engine/session/ftp_manager.h"
#include "ftp/engine/session/session_texts.h"

namespace keswin::ftp {

bool CFTPDeleteJob::AcceptItem(const std::string& name) {
    // Returning false skips just this file; the loop goes on with the next.
    if (!manager_.Options().confirm_delete) return true;
    const std::string side = manager_.Text(kTextSideHost);
    return manager_.Ui().MessageBox(FormatText(kTextDeleteFileQuestion, {side, name}),
                                    FormatText(kTextDeleteFileCaption, {side}), Buttons::YesNo) == kAnswerYes;
}

void CFTPDeleteJob::ProcessItem(const std::string& name) {
    // A delete that cannot start is passed to the manager, since NextItem already counts the item
    // as started.
    if (!manager_.DeleteFile(name)) manager_.FailLater();
}

int CFTPDeleteJob::OnItemFailed(const std::string& name) {
    return manager_.Ui().MessageBox(FormatText(kTextErrorDeleting, {name}), manager_.Text(kTextDeleteError),
                                    Buttons::AbortRetryIgnore);
}

void CFTPDeleteJob::OnItemDone(const std::string& name) {
    // Runs before the base class pops the name, so the reference is still valid.
    manager_.HostFiles().RemoveName(name);
    manager_.HostListing().RemoveName(name);
    manager_.SetStatusText("");
}

}  // namespace keswin::ftp
