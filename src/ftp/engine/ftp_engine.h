#pragma once

#include <netinet/in.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "comm/socket/notify_queue.h"
#include "comm/telnet/engine/telnet_protocol.h"
#include "ftp/engine/engine_events.h"
#include "ftp/engine/ftp_commands.h"
#include "ftp/engine/ftp_data_socket.h"
#include "ftp/engine/ftp_socket.h"
#include "ftp/engine/line_assembler.h"
#include "ftp/engine/reply_assembler.h"
#include "ftp/listing/host_types.h"
#include "ftp/listing/listing_parser.h"

namespace keswin {
struct IEventManager;
}

namespace keswin::ftp {

/// Transfer modes of a session.
enum TransferMode : int {
    kModeText = 1,
    kModeBinary = 2,
    kModeAutoSense = 3,
};

/// The three options the session gives the engine.
struct EngineOptions {
    int host_type = 0;
    bool translate = false;
    int transfer_mode = kModeAutoSense;
};

/// What a listing operation works on: copies of the host listing's folder state.
struct ListingRequest {
    std::string target_folder;
    std::string file_pattern;
    /// The target is the profile's start folder: a host that refuses it leaves the session in the
    /// host's own start folder instead of failing the log-on's listing.
    bool start_folder = false;
};

/// The client side of one FTP control connection. It turns the session's operations into a queue of
/// command objects, sends them one at a time, hands each reply to the command at the head and acts on
/// its result; it owns the data connection and keeps the host's current folder and parser kind.
///
/// Everything runs on one thread, that of the engine's notify queue: the operations, called from the
/// session's thread, are handed over to it in order, and the socket notices, timers and replies are
/// handled there, so no state of the engine is shared. Without a queue of its own the engine makes a
/// serial one. What the session must learn goes to the `IFtpEngineEvents` it was given. The engine
/// never sends QUIT: disconnecting closes the control connection.
class CFTPEngine final : public IFtpSocketOwner {
public:
    explicit CFTPEngine(IFtpEngineEvents& events, std::shared_ptr<comm::NotifyQueue> queue = nullptr);
    ~CFTPEngine();
    CFTPEngine(const CFTPEngine&) = delete;
    CFTPEngine& operator=(const CFTPEngine&) = delete;

    // Operations, from the session's thread. Each returns false (and reports nothing) when a name or
    // argument holds a CR or LF, which would add commands to the control connection.
    bool Connect(const std::string& host, const std::string& user, const std::string& password,
                 const std::string& account);
    bool ChangeFolderAndList(const ListingRequest& listing, const std::string& pattern, bool list, bool run);
    bool DeleteFile(const std::string& name);
    /// `local` is a full local path, or "-" for the output.
    bool GetFile(const std::string& remote, const std::string& local);
    bool PutFile(const std::string& local, const std::string& remote);
    bool MakeFolder(const std::string& name);
    bool RemoveFolder(const std::string& name);
    bool RenameFile(const std::string& old_name, const std::string& new_name);
    bool SendRawCommand(const std::string& text, bool with_data);
    void Abort();
    void Reset();
    void SupplyAnswer(const std::string& text);
    void SetOptions(const EngineOptions& options);
    EngineOptions GetOptions() const;
    void SetEventManager(IEventManager* manager);

    bool IsReady() const { return ready_.load(); }
    /// The host name while the control connection is connected.
    std::optional<std::string> GetHostName() const;

    /// Whether a name or argument can go on the control connection.
    static bool IsSendable(const std::string& text);

private:
    friend class CFTPCommand;
    friend class CFTPDataCommand;
    friend class CWelcomeCommand;
    friend class CUserCommand;
    friend class CPassCommand;
    friend class CAcctCommand;
    friend class CSystCommand;
    friend class CPwdCommand;
    friend class CCwdCommand;
    friend class CMkdCommand;
    friend class CRmdCommand;
    friend class CTypeCommand;
    friend class CPortCommand;
    friend class CListCommand;
    friend class CRetrCommand;
    friend class CStorCommand;
    friend class CRawDataCommand;
    friend class CFTPDataSocket;

    struct Life {
        bool alive = true;  // read and written on the engine's thread only
    };

    // Engine thread.
    void Post(std::function<void()> task);
    void After(std::chrono::milliseconds delay, std::uint64_t& generation, void (CFTPEngine::*handler)());
    /// Frees a socket on a later turn of the queue: it may be the one whose notice is running.
    void Retire(std::unique_ptr<CFTPSocket> socket);
    void Shutdown();
    void DoConnect(std::string host, std::string user, std::string password, std::string account);
    void OnSocketResolved(const char* dotted_address) override;
    void OnSocketConnected(int error) override;
    void OnSocketReadable(int error) override;
    void OnSocketPeerClosed() override;
    /// Reads what the host has sent; false when the connection ended meanwhile.
    bool ReadControl(bool to_the_end);
    void CloseControl(int reason);
    void ArmAbortTimer();
    void CancelAbortTimer();
    void ArmGraceTimer();
    void CancelGraceTimer();
    void OnLine(std::string_view line);
    bool DispatchReply(const FtpReply& reply);
    void ResumePendingReplies();
    void RunQueue();
    /// Appends a command; true, so that an operation can end with it.
    bool Queue(std::unique_ptr<CFTPCommand> command);
    /// Queues an operation's commands on the engine's thread and starts the queue unless a command
    /// is out; `queue_commands` returns false when it queued nothing.
    void PostOperation(std::function<bool()> queue_commands);
    void PushFront(std::unique_ptr<CFTPCommand> command);
    void ClearQueue();
    void DoAbort();
    void DoReset();
    void StartAbort();
    void OnAbortTimer();
    void FinishAbort();
    void OnDataClosed();
    void OnDataLine(std::string_view line);
    void OnGraceTimer();

    int SendFTPCommand(const std::string& command, const std::string& argument = {});
    int WriteLine(const std::string& text);
    void QueueType(int type);
    bool PrepareFileTransfer(DataKind kind, const std::string& local, DataPlan& plan, int& type);
    void SetCurrentFolder(const std::string& folder, const std::string& caption);
    void RestartListingCounts();
    void SyncShared();

    void PostStatus(int id, const std::string& extra = {});
    void PostOutputLine(const std::string& line);
    void PostReplyLines(const FtpReply& reply);
    void PostDone(int result);
    void PostSocketError(int error);
    void PostFailure(const std::string& text);
    void PostFileError(int error);
    void PostTransferProgress(std::int64_t done, std::int64_t expected);

    IFtpEngineEvents& events_;
    std::shared_ptr<comm::NotifyQueue> notify_;
    std::shared_ptr<Life> life_;
    bool shutting_down_ = false;

    // Read from the session's thread.
    std::atomic<bool> ready_{false};
    mutable std::mutex shared_lock_;
    std::string shared_host_;
    bool shared_connected_ = false;
    EngineOptions shared_options_;

    // Engine thread only.
    std::deque<std::unique_ptr<CFTPCommand>> queue_;
    // Commands dropped while one of them may still be running; freed at the next turn of the loop.
    std::vector<std::unique_ptr<CFTPCommand>> graveyard_;
    bool head_sent_ = false;
    std::uint64_t end_serial_ = 0;
    std::vector<FtpReply> pending_;
    ReplyAssembler replies_;
    LineAssembler control_lines_{true};
    // The control connection's Telnet layer: no client, the VT names for TERMINAL-TYPE; its answers
    // go out on the control socket from the engine thread.
    telnet::CTelnetProtocol telnet_;
    std::unique_ptr<CFTPSocket> control_;
    /// Closed connections whose objects wait to go (see `Retire`).
    std::vector<std::unique_ptr<CFTPSocket>> retired_;
    bool connecting_ = false;
    bool connected_ = false;
    bool engine_ready_ = false;
    bool waiting_for_data_ = false;
    bool abort_requested_ = false;
    bool listing_to_output_ = false;
    bool use_x_commands_ = false;
    int current_type_ = 0;
    std::string current_folder_;
    std::string host_, user_, password_, account_, user_answer_;
    HostTypeState host_type_;
    EngineOptions options_;
    IEventManager* event_manager_ = nullptr;
    ListingRequest listing_;
    std::unique_ptr<ListingParser> parser_;
    int listing_countdown_ = 10;
    int listed_files_ = 0;
    int listed_folders_ = 0;
    std::unique_ptr<CFTPDataSocket> data_;

    int abort_state_ = 0;  // 0 idle, 1 ABOR sent, 2 urgent ABOR sent
    int abort_replies_outstanding_ = 0;
    int abort_ticks_ = 0;
    bool abort_finishing_ = false;
    // A timer runs while its generation is unchanged; cancelling it moves the generation on.
    std::uint64_t abort_timer_ = 0;
    std::uint64_t grace_timer_ = 0;
};

}  // namespace keswin::ftp
