#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ftp/engine/client_wnd.h"
#include "ftp/engine/ftp_engine.h"
#include "ftp/listing/ftp_listing.h"

namespace keswin {
struct IEventManager;
}

namespace keswin::ftp {

/// The boundary between an FTP session's manager and the protocol engine. It creates the engine and
/// the client window, forwards the manager's operations, records each one as a macro line (so that a
/// recorded macro replays the session through the transfer object), and declares the eleven callbacks
/// through which the engine's reports arrive on the session's thread. Its own callbacks do nothing; the
/// session manager overrides them. Command mode and tests drive it directly.
class CFTPManagerBase {
public:
    CFTPManagerBase() = default;
    virtual ~CFTPManagerBase();
    CFTPManagerBase(const CFTPManagerBase&) = delete;
    CFTPManagerBase& operator=(const CFTPManagerBase&) = delete;

    /// Creates the client window (on the calling thread, which must run a message loop) and the
    /// engine. Returns true.
    bool Create();
    void SetEventManager(IEventManager* manager);
    IEventManager* EventManager() const { return event_manager_; }

    // Operations: each records its macro line, then asks the engine. False when the engine refused
    // the names (a line break in one).
    bool Connect(const std::string& host, const std::string& user, const std::string& password,
                 const std::string& account);
    /// Lists into `listing` (which must outlive the operation); its target folder and file pattern
    /// are copied now.
    bool ChangeFolderAndList(CFTPListing* listing, const std::string& pattern, bool list, bool run,
                             bool start_folder = false);
    bool DeleteFile(const std::string& name);
    bool GetFile(const std::string& remote, const std::string& local);
    bool PutFile(const std::string& local, const std::string& remote);
    bool MakeFolder(const std::string& name);
    bool RemoveFolder(const std::string& name);
    bool RenameFile(const std::string& old_name, const std::string& new_name);
    bool SendRawCommand(const std::string& text, bool with_data);
    void SetOptions(const EngineOptions& options);
    EngineOptions GetOptions() const;
    void Abort();
    void Reset();
    bool IsReady() const;
    std::optional<std::string> GetHostName() const;
    void SupplyAnswer(const std::string& text);

    /// Records one command line, as command mode does for its local commands.
    void RecordCommand(const std::string& command);

    // Callbacks, on the session's thread.
    virtual void OnConnectionClosed(int reason) {}
    virtual void OnOperationDone(int result) {}
    virtual void OnHostError(const std::string& reply) {}
    virtual void OnSocketError(int error) {}
    virtual void OnOutputLine(const std::string& line) {}
    virtual void OnStatus(const std::string& text) {}
    virtual void OnListingProgress(int files, int folders) {}
    virtual void OnHostFolder(const std::string& folder) {}
    virtual void OnTransferProgress(std::int64_t done, std::int64_t expected) {}
    virtual void OnFileError(int error) {}
    virtual void OnNeedAnswer(const std::string& reply) {}

protected:
    /// Ends the engine (and with it the connection) before a derived manager goes away.
    void Destroy();

private:
    friend class CClientWnd;
    void Record(const std::string& line);

    std::unique_ptr<CClientWnd> window_;
    std::unique_ptr<CFTPEngine> engine_;
    IEventManager* event_manager_ = nullptr;
    CFTPListing* listing_target_ = nullptr;
};

}  // namespace keswin::ftp
