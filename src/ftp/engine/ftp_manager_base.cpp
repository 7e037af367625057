#include "ftp/engine/ftp_manager_base.h"

#include "ftp/engine/macro_lines.h"
#include "interfaces/event_manager.h"

namespace keswin::ftp {

namespace {
constexpr char kRecordEvent[] = "RecordRawCommandEvent";
constexpr std::string_view kModeWords[] = {"", "text", "binary", "auto"};
}  // namespace

CFTPManagerBase::~CFTPManagerBase() {
    Destroy();
}

void CFTPManagerBase::Destroy() {
    if (!engine_) return;
    RecordCommand("quit");
    engine_.reset();
    window_.reset();
}

bool CFTPManagerBase::Create() {
    window_ = std::make_unique<CClientWnd>(*this);
    engine_ = std::make_unique<CFTPEngine>(*window_);
    if (event_manager_) engine_->SetEventManager(event_manager_);
    return true;
}

void CFTPManagerBase::SetEventManager(IEventManager* manager) {
    event_manager_ = manager;
    if (engine_) engine_->SetEventManager(manager);
}

void CFTPManagerBase::Record(const std::string& line) {
    if (!event_manager_) return;
    EventHandle event = 0;
    if (event_manager_->GetEvent(&event, kRecordEvent) != kEventOk || event == 0) return;
    EventBlock block;
    block.arg = reinterpret_cast<std::intptr_t>(line.c_str());
    event_manager_->Fire(event, 0, &block);
}

void CFTPManagerBase::RecordCommand(const std::string& command) {
    Record(CommandLine(command));
}

bool CFTPManagerBase::Connect(const std::string& host, const std::string& user, const std::string& password,
                              const std::string& account) {
    Record(PropertyLine("Transfer.FTPHostName", host));
    Record(PropertyLine("Transfer.FTPUserName", user));
    Record(PropertyLine("Transfer.FTPUserPassword", ""));
    return engine_->Connect(host, user, password, account);
}

bool CFTPManagerBase::ChangeFolderAndList(CFTPListing* listing, const std::string& pattern, bool list,
                                          bool run, bool start_folder) {
    if (!listing->target_folder.empty()) RecordCommand("Cd " + CommandWord(listing->target_folder));
    listing_target_ = listing;
    return engine_->ChangeFolderAndList({listing->target_folder, listing->file_pattern, start_folder},
                                        pattern, list, run);
}

bool CFTPManagerBase::DeleteFile(const std::string& name) {
    RecordCommand("Delete " + CommandWord(name));
    return engine_->DeleteFile(name);
}

bool CFTPManagerBase::GetFile(const std::string& remote, const std::string& local) {
    // The local name is the rest of the line, so it needs no grouping.
    RecordCommand("Get " + CommandWord(remote) + " " + local);
    return engine_->GetFile(remote, local);
}

bool CFTPManagerBase::PutFile(const std::string& local, const std::string& remote) {
    std::string line = "Put " + LocalWord(local);
    // A file sent under another name replays under that name.
    const auto cut = local.find_last_of('/');
    if (!remote.empty() && remote != (cut == std::string::npos ? local : local.substr(cut + 1)))
        line += " " + CommandWord(remote);
    RecordCommand(line);
    return engine_->PutFile(local, remote);
}

bool CFTPManagerBase::MakeFolder(const std::string& name) {
    RecordCommand("Mkdir " + CommandWord(name));
    return engine_->MakeFolder(name);
}

bool CFTPManagerBase::RemoveFolder(const std::string& name) {
    RecordCommand("Rmdir " + CommandWord(name));
    return engine_->RemoveFolder(name);
}

bool CFTPManagerBase::RenameFile(const std::string& old_name, const std::string& new_name) {
    RecordCommand("Rename " + CommandWord(old_name) + " " + CommandWord(new_name));
    return engine_->RenameFile(old_name, new_name);
}

bool CFTPManagerBase::SendRawCommand(const std::string& text, bool with_data) {
    // A raw line replays through command mode's QUOTE; a password or account stays out of the macro.
    if (!IsSecretCommand(text)) RecordCommand(with_data ? text : "Quote " + text);
    return engine_->SendRawCommand(text, with_data);
}

void CFTPManagerBase::SetOptions(const EngineOptions& options) {
    const int current = engine_->GetOptions().transfer_mode;
    if (options.transfer_mode != current && options.transfer_mode >= kModeText &&
        options.transfer_mode <= kModeAutoSense)
        RecordCommand(std::string(kModeWords[options.transfer_mode]));
    engine_->SetOptions(options);
}

EngineOptions CFTPManagerBase::GetOptions() const {
    return engine_->GetOptions();
}
void CFTPManagerBase::Abort() {
    engine_->Abort();
}
void CFTPManagerBase::Reset() {
    engine_->Reset();
}
bool CFTPManagerBase::IsReady() const {
    return engine_ && engine_->IsReady();
}
std::optional<std::string> CFTPManagerBase::GetHostName() const {
    return engine_->GetHostName();
}
void CFTPManagerBase::SupplyAnswer(const std::string& text) {
    engine_->SupplyAnswer(text);
}

}  // namespace keswin::ftp
