#include "ftp/engine/ftp_engine.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <future>

#include "comm/socket/serial_notify_queue.h"
#include "comm/socket/winsock_error.h"

#include "comm/telnet/engine/telnet_bytes.h"
#include "ftp/engine/engine_texts.h"
#include "ftp/engine/ftp_local_file.h"

namespace keswin::ftp {

namespace {

constexpr auto kAbortStep = std::chrono::milliseconds(1000);
// How long a final reply to a data command waits for a host that never connects (an empty listing
// on some hosts) before the command completes.
constexpr auto kDataGrace = std::chrono::milliseconds(500);
constexpr std::size_t kControlBlock = 16 * 1024;
constexpr int kListingProgressEvery = 10;
// The terminal-type group whose names a host asking for TERMINAL-TYPE gets, VT100 first.
constexpr int kTerminalTypeVt100 = 4;
constexpr std::array<std::uint8_t, 3> kUrgentInterrupt{telnet::kIac, telnet::kIp, telnet::kIac};

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// The echo of a sent line: what a password or account answer holds never reaches the output.
std::string EchoOf(const std::string& line) {
    for (std::string_view secret : {"PASS ", "ACCT "}) {
        if (StartsWithNoCase(line, secret))
            return line.substr(0, secret.size()) + std::string(line.size() - secret.size(), '*');
    }
    return line;
}

}  // namespace

bool CFTPEngine::IsSendable(const std::string& text) {
    return text.find('\r') == std::string::npos && text.find('\n') == std::string::npos;
}

CFTPEngine::CFTPEngine(IFtpEngineEvents& events, std::shared_ptr<comm::NotifyQueue> queue)
    : events_(events),
      notify_(queue ? std::move(queue) : std::make_shared<comm::SerialNotifyQueue>()),
      life_(std::make_shared<Life>()),
      telnet_([this](std::span<const std::uint8_t> bytes,
                     bool) { return control_ ? control_->SendAll(bytes) : comm::wsa::kNotConnected; },
              nullptr, false, kTerminalTypeVt100) {
    data_ = std::make_unique<CFTPDataSocket>(*this);
}

CFTPEngine::~CFTPEngine() {
    // The connections close on the engine's thread, after what is already queued; nothing posted
    // later runs.
    if (notify_->IsCurrentThread()) {
        Shutdown();
        return;
    }
    std::promise<void> done;
    notify_->Post([this, &done] {
        Shutdown();
        done.set_value();
    });
    done.get_future().wait();
}

void CFTPEngine::Shutdown() {
    if (!life_->alive) return;
    shutting_down_ = true;
    DoReset();
    data_.reset();
    control_.reset();
    retired_.clear();
    life_->alive = false;
}

void CFTPEngine::Post(std::function<void()> task) {
    notify_->Post([this, life = life_, task = std::move(task)] {
        if (life->alive) task();
        // Commands dropped while one of them ran go once nothing of theirs is on the stack.
        if (life->alive) graveyard_.clear();
    });
}

void CFTPEngine::After(std::chrono::milliseconds delay, std::uint64_t& generation,
                       void (CFTPEngine::*handler)()) {
    const std::uint64_t mine = ++generation;
    notify_->PostDelayed(delay, [this, life = life_, &generation, mine, handler] {
        if (!life->alive || generation != mine) return;
        ++generation;  // fired: no longer running
        (this->*handler)();
        if (life->alive) graveyard_.clear();
    });
}

void CFTPEngine::Retire(std::unique_ptr<CFTPSocket> socket) {
    if (!socket || shutting_down_) return;  // when shutting down, no notice of it is running
    // The socket closes now (its port is free when the operation's end is reported); the object
    // goes later.
    socket->Close(0);
    // The object goes from the queue, once nothing of it is on the stack, and at the latest with
    // the shutdown: a notice of it that is still queued must find it gone, not the engine.
    retired_.push_back(std::move(socket));
    notify_->Post([this, life = life_] {
        if (life->alive) retired_.clear();
    });
}

void CFTPEngine::ArmAbortTimer() {
    After(kAbortStep, abort_timer_, &CFTPEngine::OnAbortTimer);
}

void CFTPEngine::CancelAbortTimer() {
    ++abort_timer_;
}

void CFTPEngine::ArmGraceTimer() {
    After(kDataGrace, grace_timer_, &CFTPEngine::OnGraceTimer);
}

void CFTPEngine::CancelGraceTimer() {
    ++grace_timer_;
}

// ---- Operations (session thread) ----

bool CFTPEngine::Connect(const std::string& host, const std::string& user, const std::string& password,
                         const std::string& account) {
    if (!IsSendable(user) || !IsSendable(password) || !IsSendable(account)) return false;
    Post([=, this] { DoConnect(host, user, password, account); });
    return true;
}

bool CFTPEngine::ChangeFolderAndList(const ListingRequest& listing, const std::string& pattern, bool list,
                                     bool run) {
    if (!IsSendable(listing.target_folder) || !IsSendable(listing.file_pattern) || !IsSendable(pattern))
        return false;
    Post([=, this] {
        listing_ = listing;
        if (!listing.target_folder.empty() && listing.target_folder != current_folder_)
            Queue(std::make_unique<CCwdCommand>(*this, listing.target_folder, listing.start_folder));
        if (listing.target_folder.empty() || listing.target_folder != current_folder_)
            Queue(std::make_unique<CPwdCommand>(*this, ""));
        if (list) {
            QueueType(1);
            Queue(std::make_unique<CListCommand>(*this, pattern, listing.file_pattern));
        }
        if (run && !head_sent_) RunQueue();
    });
    return true;
}

void CFTPEngine::PostOperation(std::function<bool()> queue_commands) {
    Post([this, queue_commands = std::move(queue_commands)] {
        if (queue_commands() && !head_sent_) RunQueue();
    });
}

bool CFTPEngine::DeleteFile(const std::string& name) {
    if (!IsSendable(name)) return false;
    PostOperation([=, this] { return Queue(std::make_unique<CDeleCommand>(*this, name)); });
    return true;
}

bool CFTPEngine::GetFile(const std::string& remote, const std::string& local) {
    if (!IsSendable(remote)) return false;
    PostOperation([=, this] {
        DataPlan plan;
        int type = 1;
        if (local == "-") {
            plan.kind = kDataToOutput;
            plan.to_output = true;
        } else if (!PrepareFileTransfer(kDataReceive, local, plan, type)) {
            return false;
        }
        QueueType(type);
        return Queue(std::make_unique<CRetrCommand>(*this, remote, plan));
    });
    return true;
}

bool CFTPEngine::PutFile(const std::string& local, const std::string& remote) {
    if (!IsSendable(remote)) return false;
    PostOperation([=, this] {
        DataPlan plan;
        int type = 2;
        if (!PrepareFileTransfer(kDataSend, local, plan, type)) return false;
        QueueType(type);
        return Queue(std::make_unique<CStorCommand>(*this, remote, plan));
    });
    return true;
}

bool CFTPEngine::MakeFolder(const std::string& name) {
    if (!IsSendable(name)) return false;
    PostOperation([=, this] { return Queue(std::make_unique<CMkdCommand>(*this, name)); });
    return true;
}

bool CFTPEngine::RemoveFolder(const std::string& name) {
    if (!IsSendable(name)) return false;
    PostOperation([=, this] { return Queue(std::make_unique<CRmdCommand>(*this, name)); });
    return true;
}

bool CFTPEngine::RenameFile(const std::string& old_name, const std::string& new_name) {
    if (!IsSendable(old_name) || !IsSendable(new_name)) return false;
    PostOperation([=, this] {
        Queue(std::make_unique<CRnfrCommand>(*this, old_name));
        return Queue(std::make_unique<CRntoCommand>(*this, new_name));
    });
    return true;
}

bool CFTPEngine::SendRawCommand(const std::string& text, bool with_data) {
    if (!IsSendable(text)) return false;
    PostOperation([=, this] {
        if (!with_data) return Queue(std::make_unique<CRawCommand>(*this, text));
        DataPlan plan;
        plan.kind = kDataListing;
        plan.to_output = true;
        QueueType(1);
        return Queue(std::make_unique<CRawDataCommand>(*this, text, plan));
    });
    return true;
}

void CFTPEngine::Abort() {
    Post([this] { DoAbort(); });
}

void CFTPEngine::Reset() {
    ready_ = false;
    {
        std::lock_guard lock(shared_lock_);
        shared_connected_ = false;
    }
    Post([this] { DoReset(); });
}

void CFTPEngine::SupplyAnswer(const std::string& text) {
    Post([=, this] {
        user_answer_ = text;
        ResumePendingReplies();
    });
}

void CFTPEngine::SetOptions(const EngineOptions& options) {
    {
        std::lock_guard lock(shared_lock_);
        shared_options_ = options;
    }
    Post([=, this] {
        options_ = options;
        host_type_.SetHostType(options.host_type);
    });
}

EngineOptions CFTPEngine::GetOptions() const {
    std::lock_guard lock(shared_lock_);
    return shared_options_;
}

void CFTPEngine::SetEventManager(IEventManager* manager) {
    Post([=, this] { event_manager_ = manager; });
}

std::optional<std::string> CFTPEngine::GetHostName() const {
    std::lock_guard lock(shared_lock_);
    if (!shared_connected_) return std::nullopt;
    return shared_host_;
}

// ---- Engine thread ----

void CFTPEngine::SyncShared() {
    std::lock_guard lock(shared_lock_);
    shared_options_.host_type = host_type_.Index();
    shared_connected_ = connected_;
    shared_host_ = host_;
}

void CFTPEngine::DoConnect(std::string host, std::string user, std::string password, std::string account) {
    if (control_) return;  // one connection at a time; the existing one stays as it is
    std::string service = "ftp";
    if (auto blank = host.find(' '); blank != std::string::npos) {
        service = host.substr(blank + 1);
        while (!service.empty() && (service.back() == ' ' || service.front() == ' ')) {
            if (service.back() == ' ')
                service.pop_back();
            else
                service.erase(0, 1);
        }
        host.resize(blank);
    }
    host_ = host;
    user_ = user;
    password_ = password;
    account_ = account;
    PostStatus(kTextResolving, host);
    control_ = std::make_unique<CFTPSocket>(notify_, *this, comm::kFdRead);
    connecting_ = true;
    // The name is looked up beside the engine's thread, so that an abort ends the attempt at once; a
    // failure reaches OnSocketConnected.
    control_->Connect(host.c_str(), service.c_str());
}

void CFTPEngine::OnSocketResolved(const char* dotted_address) {
    PostStatus(kTextAttempting, dotted_address);
}

void CFTPEngine::OnSocketConnected(int error) {
    graveyard_.clear();  // a notice runs with no command on the stack
    connecting_ = false;
    if (error) {
        Retire(std::move(control_));
        PostSocketError(error);
        return;
    }
    connected_ = true;
    SyncShared();
    telnet_.ResetNegotiation();
    replies_.Reset();
    control_lines_.Reset();
    Queue(std::make_unique<CWelcomeCommand>(*this));
    Queue(std::make_unique<CSystCommand>(*this));
    RunQueue();
}

void CFTPEngine::OnSocketReadable(int error) {
    graveyard_.clear();  // a notice runs with no command on the stack
    if (!control_) return;
    if (error) {
        CloseControl(1);
        PostSocketError(error);
        return;
    }
    ReadControl(false);
}

void CFTPEngine::OnSocketPeerClosed() {
    graveyard_.clear();  // a notice runs with no command on the stack
    // Everything the host sent is read first; only then does its close count.
    if (control_ && ReadControl(true)) CloseControl(1);
}

bool CFTPEngine::ReadControl(bool to_the_end) {
    std::array<std::uint8_t, kControlBlock> buffer{};
    // A bounded pass, so that a talkative host cannot keep the data connection waiting; the
    // receive thread announces the rest.
    for (int pass = 0; pass < 16 || to_the_end; ++pass) {
        if (!control_) return false;
        const comm::ReceiveResult got = control_->Receive(buffer);
        if (got.error == comm::wsa::kWouldBlock) return true;
        if (got.error) {
            CloseControl(1);
            PostSocketError(got.error);
            return false;
        }
        if (got.end_of_stream) {
            CloseControl(1);
            return false;
        }
        std::vector<std::uint8_t> data;
        telnet_.ProcessInput(std::span(buffer.data(), got.count), data);
        control_lines_.Feed(data, [this](std::string_view line) { OnLine(line); });
    }
    return true;
}

void CFTPEngine::CloseControl(int reason) {
    if (!control_) return;
    graveyard_.insert(graveyard_.end(), std::make_move_iterator(queue_.begin()),
                      std::make_move_iterator(queue_.end()));
    queue_.clear();
    head_sent_ = false;
    data_->Close();
    // A download that the host never confirmed is not taken for whole.
    data_->DiscardUnconfirmedDownload();
    waiting_for_data_ = false;
    abort_requested_ = false;
    pending_.clear();
    replies_.Reset();
    Retire(std::move(control_));
    connecting_ = false;
    connected_ = false;
    engine_ready_ = false;
    ready_ = false;
    CancelAbortTimer();
    CancelGraceTimer();
    abort_state_ = 0;
    abort_replies_outstanding_ = 0;
    abort_finishing_ = false;
    SyncShared();
    events_.ConnectionClosed(reason);
}

void CFTPEngine::OnLine(std::string_view line) {
    auto reply = replies_.AddLine(line);
    if (!reply) return;
    abort_state_ = 0;
    // Replies keep their order: while older ones wait, a new one waits behind them.
    if (!pending_.empty() || !DispatchReply(*reply)) pending_.push_back(std::move(*reply));
}

bool CFTPEngine::DispatchReply(const FtpReply& reply) {
    if (waiting_for_data_) return false;
    // A reply that no sent command waits for (none is queued, or the queued ones wait for their
    // start) is only shown.
    if (queue_.empty() || !head_sent_) {
        PostReplyLines(reply);
        if (abort_replies_outstanding_ > 0 && --abort_replies_outstanding_ == 0 && abort_finishing_)
            FinishAbort();
        return true;
    }
    std::unique_ptr<CFTPCommand> command = std::move(queue_.front());
    queue_.pop_front();
    const std::uint64_t serial = end_serial_;
    ReplyResult result = command->OnReply(reply);
    SyncShared();
    if (end_serial_ != serial) {
        // The command ended the operation itself (a local file error).
        PostReplyLines(reply);
        graveyard_.push_back(std::move(command));
        return true;
    }
    if (result == REPLY_NEED_INPUT) {
        queue_.push_front(std::move(command));
        events_.NeedInput(reply.Joined());
        return false;
    }
    if (result != REPLY_WAIT && abort_requested_) {
        abort_requested_ = false;
        result = REPLY_ABORTED;
    }
    if (result != REPLY_WAIT_DATA) PostReplyLines(reply);
    switch (result) {
        case REPLY_WAIT:
            queue_.push_front(std::move(command));
            return true;
        case REPLY_NEXT:
            head_sent_ = false;
            graveyard_.push_back(std::move(command));
            RunQueue();
            return true;
        case REPLY_FAILED: {
            std::string text = reply.Joined() + command->FailureNote();
            graveyard_.push_back(std::move(command));
            PostFailure(text);
            return true;
        }
        case REPLY_HALT:
            graveyard_.push_back(std::move(command));
            PostDone(kOperationFailed);
            return true;
        case REPLY_WAIT_DATA:
            queue_.push_front(std::move(command));
            waiting_for_data_ = true;
            if (data_->Listening()) ArmGraceTimer();
            return false;
        case REPLY_ABORTED:
        default:
            graveyard_.push_back(std::move(command));
            if (abort_replies_outstanding_ > 0) {
                // ABOR has a reply of its own to come; the next command must not take it.
                ClearQueue();
                abort_finishing_ = true;
            } else {
                PostDone(kOperationAborted);
            }
            return true;
    }
}

void CFTPEngine::ResumePendingReplies() {
    while (!pending_.empty()) {
        FtpReply reply = pending_.front();
        if (!DispatchReply(reply)) return;
        if (!pending_.empty()) pending_.erase(pending_.begin());
    }
}

void CFTPEngine::RunQueue() {
    while (true) {
        if (queue_.empty()) {
            engine_ready_ = true;
            ready_ = true;
            PostDone(kOperationCompleted);
            return;
        }
        CFTPCommand* head = queue_.front().get();
        ExecuteResult result = head->Execute();
        switch (result) {
            case ExecuteResult::Failed:
                return;
            case ExecuteResult::Pushed:
                continue;
            case ExecuteResult::Skipped:
                graveyard_.push_back(std::move(queue_.front()));
                queue_.pop_front();
                continue;
            case ExecuteResult::Sent:
                head_sent_ = true;
                PostStatus(head->StatusTextId());
                return;
        }
    }
}

bool CFTPEngine::Queue(std::unique_ptr<CFTPCommand> command) {
    queue_.push_back(std::move(command));
    return true;
}

void CFTPEngine::PushFront(std::unique_ptr<CFTPCommand> command) {
    queue_.push_front(std::move(command));
}

void CFTPEngine::ClearQueue() {
    // A transfer whose command goes unanswered is never confirmed: what arrived of a download is
    // not the file.
    if (!queue_.empty() && head_sent_ && queue_.front()->UsesDataConnection()) data_->MarkAborted();
    graveyard_.insert(graveyard_.end(), std::make_move_iterator(queue_.begin()),
                      std::make_move_iterator(queue_.end()));
    queue_.clear();
    head_sent_ = false;
    data_->Close();
    waiting_for_data_ = false;
    abort_requested_ = false;
    listing_to_output_ = false;
    CancelGraceTimer();
}

void CFTPEngine::DoAbort() {
    if (!queue_.empty()) {
        PostStatus(kTextAborting);
        const bool uses_data = queue_.front()->UsesDataConnection();
        if (!engine_ready_) {
            PostDone(kOperationAborted);
            return;
        }
        abort_requested_ = true;
        if (uses_data && head_sent_) {
            data_->MarkAborted();
            StartAbort();
        }
        return;
    }
    if (control_ && !connected_) {
        PostStatus(kTextAbortingConnect);
        // OnSocketConnected (10053) follows from inside, which ends the operation as aborted.
        if (!control_->CancelConnect()) {
            connecting_ = false;
            Retire(std::move(control_));
            PostSocketError(comm::wsa::kConnectionAborted);
        }
    }
}

void CFTPEngine::StartAbort() {
    abort_state_ = 1;
    abort_ticks_ = 0;
    abort_replies_outstanding_ = 1;
    SendFTPCommand("ABOR");
    ArmAbortTimer();
}

void CFTPEngine::OnAbortTimer() {
    ++abort_ticks_;
    if (abort_replies_outstanding_ == 0 && !abort_finishing_) {
        abort_state_ = 0;
        return;
    }
    if (abort_state_ == 1) {
        // No answer within a second: interrupt the host the urgent way and ask again.
        abort_state_ = 2;
        if (control_) control_->SendUrgent(kUrgentInterrupt);
        WriteLine(std::string(1, static_cast<char>(telnet::kDm)) + "ABOR");
        ++abort_replies_outstanding_;
        ArmAbortTimer();
        return;
    }
    if (abort_ticks_ <= 2) {
        abort_state_ = 0;
        if (data_->Exists()) {
            data_->Close();
            OnDataClosed();
        }
        if (abort_replies_outstanding_ > 0 || abort_finishing_) ArmAbortTimer();
        return;
    }
    // The host never answered the abort: end it here.
    ClearQueue();
    FinishAbort();
}

void CFTPEngine::FinishAbort() {
    CancelAbortTimer();
    abort_state_ = 0;
    abort_replies_outstanding_ = 0;
    abort_finishing_ = false;
    PostDone(kOperationAborted);
}

void CFTPEngine::DoReset() {
    ClearQueue();
    pending_.clear();
    replies_.Reset();
    control_lines_.Reset();
    telnet_.ResetNegotiation();
    CancelAbortTimer();
    abort_state_ = 0;
    abort_replies_outstanding_ = 0;
    abort_finishing_ = false;
    if (control_) {
        const bool was_connecting = connecting_;
        Retire(std::move(control_));
        connected_ = false;
        connecting_ = false;
        if (!was_connecting) events_.ConnectionClosed(0);
    }
    current_folder_.clear();
    engine_ready_ = false;
    ready_ = false;
    host_type_.Clear();
    use_x_commands_ = false;
    current_type_ = 0;
    user_answer_.clear();
    SyncShared();
}

void CFTPEngine::OnDataClosed() {
    CancelGraceTimer();
    if (waiting_for_data_) {
        waiting_for_data_ = false;
        ResumePendingReplies();
    }
}

void CFTPEngine::OnGraceTimer() {
    if (!waiting_for_data_ || !data_->Listening()) return;
    if (data_->CallerWaiting()) {
        ArmGraceTimer();  // its accept notice is on the way
        return;
    }
    data_->Close();
    OnDataClosed();
}

void CFTPEngine::OnDataLine(std::string_view line) {
    if (line.empty() || abort_requested_) return;
    if (listing_to_output_) {
        PostOutputLine(std::string(line));
        return;
    }
    if (!parser_) parser_ = std::make_unique<ListingParser>(host_type_.Kind());
    CFTPListingEntry entry;
    if (!parser_->ParseListingLine(line, entry)) return;
    if (entry.name.empty() || entry.name == "." || entry.name == "..") return;
    if (entry.folder)
        ++listed_folders_;
    else
        ++listed_files_;
    events_.ListingEntry(std::move(entry));
    if (--listing_countdown_ == 0) {
        events_.ListingProgress(listed_files_, listed_folders_);
        listing_countdown_ = kListingProgressEvery;
    }
}

int CFTPEngine::SendFTPCommand(const std::string& command, const std::string& argument) {
    const std::string line = command + argument;
    int error = WriteLine(line);
    if (error) {
        PostSocketError(error);
        return error;
    }
    PostOutputLine(EchoOf(line));
    return 0;
}

int CFTPEngine::WriteLine(const std::string& text) {
    if (!control_ || connecting_) return comm::wsa::kNotConnected;
    std::string line = text + "\r\n";
    return telnet_.Send(std::span(reinterpret_cast<const std::uint8_t*>(line.data()), line.size()), true);
}

void CFTPEngine::QueueType(int type) {
    Queue(std::make_unique<CTypeCommand>(*this, type == 1 ? "A" : "I"));
}

bool CFTPEngine::PrepareFileTransfer(DataKind kind, const std::string& local, DataPlan& plan, int& type) {
    type = options_.transfer_mode;
    if (type == kModeAutoSense) type = kind == kDataReceive ? kModeBinary : SenseLocalFileType(local);
    plan.kind = kind;
    plan.local_path = local;
    plan.text_upload = kind == kDataSend && type == kModeText;
    if (kind == kDataSend) {
        CFTPLocalFile probe;
        if (int error = probe.Open(local, false); error != 0) {
            PostFileError(error);
            return false;
        }
    }
    return true;
}

void CFTPEngine::SetCurrentFolder(const std::string& folder, const std::string& caption) {
    current_folder_ = folder;
    RestartListingCounts();
    events_.HostFolder(folder, caption);
}

void CFTPEngine::RestartListingCounts() {
    listed_files_ = 0;
    listed_folders_ = 0;
    listing_countdown_ = kListingProgressEvery;
}

void CFTPEngine::PostStatus(int id, const std::string& extra) {
    events_.Status(std::string(EngineTextOf(id)) + extra);
}

void CFTPEngine::PostOutputLine(const std::string& line) {
    events_.OutputLine(line);
}

void CFTPEngine::PostReplyLines(const FtpReply& reply) {
    for (const auto& line : reply.lines) events_.OutputLine(line);
}

void CFTPEngine::PostDone(int result) {
    ClearQueue();
    ++end_serial_;
    events_.Done(result);
}

void CFTPEngine::PostSocketError(int error) {
    if (error == comm::wsa::kConnectionAborted) {
        PostDone(kOperationAborted);
        return;
    }
    ClearQueue();
    ++end_serial_;
    events_.SocketError(error);
}

void CFTPEngine::PostFailure(const std::string& text) {
    ClearQueue();
    ++end_serial_;
    events_.Failed(text);
}

void CFTPEngine::PostFileError(int error) {
    ClearQueue();
    ++end_serial_;
    events_.FileError(error);
}

void CFTPEngine::PostTransferProgress(std::int64_t done, std::int64_t expected) {
    events_.TransferProgress(done, expected);
}

}  // namespace keswin::ftp
