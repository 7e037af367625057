// The manager's commands: those of the window's menus and buttons, and the host commands of command
// mode, each run as a job.
#include <memory>

#include "ftp/engine/local_names.h"
#include "ftp/engine/macro_lines.h"
#include "ftp/engine/session/ftp_delete_job.h"
#include "ftp/engine/session/ftp_make_folder_job.h"
#include "ftp/engine/session/ftp_manager.h"
#include "ftp/engine/session/ftp_remove_folder_job.h"
#include "ftp/engine/session/ftp_rename_job.h"
#include "ftp/engine/session/ftp_transfer_job.h"
#include "ftp/engine/session/session_texts.h"

namespace keswin::ftp {

namespace fs = std::filesystem;

// ---- The view's commands ----

std::unique_ptr<CFTPJob> CFTPManager::MakeTransferJob(bool receive, bool view) {
    CFTPListModel& list = receive ? host_files_ : local_files_;
    list.RememberSelection();
    return std::make_unique<CFTPTransferJob>(*this, list.SelectedNames(), false, receive, view);
}

void CFTPManager::Transfer() {
    if (job_ || !CFTPManagerBase::IsReady()) return;
    if (host_files_.HasSelection())
        SetJob(MakeTransferJob(true, false));
    else if (local_files_.HasSelection())
        SetJob(MakeTransferJob(false, false));
}

void CFTPManager::ViewSelected() {
    if (job_) return;
    if (host_files_.HasSelection()) {
        if (CFTPManagerBase::IsReady()) SetJob(MakeTransferJob(true, true));
        return;
    }
    for (const auto& name : local_files_.SelectedNames()) ui_.ShowTextFile(local_folder_ / name, name);
}

void CFTPManager::DeleteSelected() {
    if (job_) return;
    if (host_files_.HasSelection()) {
        host_files_.RememberSelection();
        SetJob(std::make_unique<CFTPDeleteJob>(*this, host_files_.SelectedNames(), false));
        return;
    }
    local_files_.RememberSelection();
    bool deleted = false;
    for (const auto& name : local_files_.SelectedNames()) {
        if (!ConfirmLocal(false, name) || DeleteLocalFile(local_folder_ / name) != kLocalOk) continue;
        RecordCommand("Ldelete " + LocalWord(name));
        deleted = true;
    }
    RefreshLocal();
    // The status text no longer speaks of the files that went.
    if (deleted) SetStatusText("");
    RestoreSelections();
}

void CFTPManager::RenameSelected() {
    if (job_) return;
    if (host_files_.HasSelection()) {
        SetJob(std::make_unique<CFTPRenameJob>(*this));
        return;
    }
    const CFTPListLine* line = local_files_.SingleSelected();
    if (!line) return;
    std::string old_name = line->text, new_name = line->text;
    if (!ui_.PromptRename(Format(kTextRenameFile, {Text(kTextSideLocal)}), old_name, new_name, false)) return;
    if (RenameLocalFile(local_folder_ / old_name, local_folder_ / new_name) != kLocalOk) return;
    RecordCommand("Lrename " + LocalWord(old_name) + " " + LocalWord(new_name));
    RefreshLocal();
    RestoreSelections();
}

void CFTPManager::ChangeFolderCommand() {
    if (job_) return;
    std::string folder;
    bool host = host_tree_.HasSelection() || host_files_.HasSelection();
    if (!ui_.PromptFolder(Text(kTextChangeFolder), folder, host, CFTPManagerBase::IsReady())) return;
    if (host)
        ChangeHostFolder(folder, true, false);
    else
        ChangeLocalFolder(folder, false);
}

void CFTPManager::CreateFolderCommand() {
    if (job_) return;
    std::string folder;
    bool host = host_tree_.HasSelection() || host_files_.HasSelection();
    if (!ui_.PromptFolder(Text(kTextCreateFolder), folder, host, CFTPManagerBase::IsReady()) ||
        folder.empty())
        return;
    new_folder_name_ = folder;
    if (host) {
        SetJob(std::make_unique<CFTPMakeFolderJob>(*this));
        return;
    }
    const fs::path path = ResolveLocalTarget(local_folder_, folder);
    if (CreateLocalFolder(path) != kLocalOk) {
        ui_.MessageBox(Text(kTextUnableToCreateFolder), Text(kTextMakeDirectoryError), Buttons::Ok);
        return;
    }
    RecordCommand("Lmkdir " + LocalWord(folder));
    RefreshLocal();
}

void CFTPManager::RemoveFolderCommand() {
    if (job_) return;
    if (host_tree_.HasSelection()) {
        SetJob(std::make_unique<CFTPRemoveFolderJob>(*this));
        return;
    }
    const CFTPListLine* line = local_tree_.Current();
    if (!line || line->kind != kTreeSubfolder) return;
    const std::string name = line->text;
    if (!ConfirmLocal(true, name)) return;
    if (RemoveLocalFolder(local_folder_ / name) != kLocalOk) {
        ui_.MessageBox(Format(kTextErrorDeleting, {name}), Text(kTextDeleteError), Buttons::Ok);
        return;
    }
    RecordCommand("Lrmdir " + LocalWord(name));
    local_tree_.RemoveSubfolder(name);
    RestoreSelections();
}

void CFTPManager::ConnectToAnotherHost() {
    if (job_) return;
    if (CFTPManagerBase::IsReady() &&
        ui_.MessageBox(Text(kTextDisconnectCurrent), Text(kTextDisconnecting), Buttons::YesNo) != kAnswerYes)
        return;
    ResetSession(true);
}

void CFTPManager::Refresh() {
    if (job_) return;
    RefreshLocal();
    StartHostListing(true, true);
}

void CFTPManager::HostPropertiesCommand() {
    SyncHostType();
    if (!ui_.ShowHostProperties(profile_.options, profile_.profile_name)) return;
    // Only the options go into the stored profile: a password that the user chose not to save stays
    // out of the host list, and a profile that is not stored (an emulator session's) is not added.
    if (const CHostEntry* stored =
            profile_.profile_name.empty() ? nullptr : hosts_.Find(profile_.profile_name)) {
        CHostEntry updated = *stored;
        updated.options = profile_.options;
        hosts_.InsertOrUpdate(std::move(updated));
    }
    ApplyTimeoutOptions();
    ui_.SetModified();
    EngineOptions engine = GetOptions();
    engine.host_type = profile_.options.detect_host_type ? engine.host_type : profile_.options.host_type;
    engine.translate = profile_.options.translate && attached_;
    SetOptions(engine);
    if (CFTPManagerBase::IsReady() && options_.ftp_mode == kDragAndDropMode && profile_.options.refresh &&
        host_listing_.Entries().empty() && IsIdle())
        StartHostListing(true, true);
}

// ---- Command mode's host commands ----

bool CFTPManager::ReceiveFiles(const std::vector<std::string>& names, const std::string& target, bool view) {
    if (names.empty() || job_) return false;
    SetJob(std::make_unique<CFTPTransferJob>(*this, names, names.size() == 1, true, view, target));
    return job_ != nullptr;
}

bool CFTPManager::SendFiles(const std::vector<fs::path>& files, const std::string& target) {
    if (files.empty() || job_) return false;
    std::vector<std::string> names;
    for (const auto& f : files) names.push_back(f.string());
    SetJob(std::make_unique<CFTPTransferJob>(*this, names, names.size() == 1, false, false, target));
    return job_ != nullptr;
}

bool CFTPManager::DeleteHostFiles(const std::vector<std::string>& names, bool single) {
    if (names.empty() || job_) return false;
    SetJob(std::make_unique<CFTPDeleteJob>(*this, names, single));
    return job_ != nullptr;
}

bool CFTPManager::MakeHostFolder(const std::string& name) {
    if (job_) return false;
    SetJob(std::make_unique<CFTPMakeFolderJob>(*this, name));
    return job_ != nullptr;
}

bool CFTPManager::RemoveHostFolder(const std::string& name) {
    if (job_) return false;
    SetJob(std::make_unique<CFTPRemoveFolderJob>(*this, name));
    return job_ != nullptr;
}

bool CFTPManager::RenameHostFile(const std::string& old_name, const std::string& new_name) {
    if (job_) return false;
    SetJob(std::make_unique<CFTPRenameJob>(*this, old_name, new_name));
    return job_ != nullptr;
}

bool CFTPManager::ConfirmLocal(bool folder, const std::string& name) {
    const std::string side = Text(kTextSideLocal);
    if (folder) {
        if (!options_.confirm_remove_dir) return true;
        return ui_.MessageBox(Format(kTextRemoveFolderQuestion, {side, name}),
                              Format(kTextRemoveFolderCaption, {side}), Buttons::YesNo) != kAnswerNo;
    }
    if (!options_.confirm_delete) return true;
    return ui_.MessageBox(Format(kTextDeleteFileQuestion, {side, name}),
                          Format(kTextDeleteFileCaption, {side}), Buttons::YesNo) == kAnswerYes;
}

void CFTPManager::ViewLocalFile(const fs::path& file) {
    ui_.ShowTextFile(file, file.filename().string());
}

}  // namespace keswin::ftp
