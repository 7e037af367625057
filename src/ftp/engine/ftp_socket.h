#pragma once

#include <netinet/in.h>

#include <atomic>
#include <functional>
#include <memory>

#include "comm/socket/socket_wnd.h"

namespace keswin::ftp {

/// What an FTP connection tells its owner. Every call runs on the engine's notify queue.
class IFtpSocketOwner {
public:
    virtual ~IFtpSocketOwner() = default;
    virtual void OnSocketResolved(const char* /*dotted_address*/) {}
    /// An outgoing connect or an accepted caller completed (0) or failed.
    virtual void OnSocketConnected(int error) = 0;
    /// Data can be read, or (error non-zero) the receive failed.
    virtual void OnSocketReadable(int error) = 0;
    /// The socket takes data again after a write that it refused.
    virtual void OnSocketWritable() {}
    /// The peer closed its side; what it sent may still wait to be read.
    virtual void OnSocketPeerClosed() = 0;
};

/// One FTP connection (control or data) on the suite's socket layer. It hands each notice to its
/// owner on the engine's notify queue; the receive thread only announces that data waits, and the
/// owner reads it there, so the engine's state lives on one thread and a slow reader holds the peer
/// back instead of filling memory. The engine and the data connection own one each; `Listen` with
/// `AcceptOnlyFrom` takes a caller from that address only and keeps listening for it otherwise.
class CFTPSocket final : public comm::CSocketWnd {
public:
    CFTPSocket(std::shared_ptr<comm::NotifyQueue> queue, IFtpSocketOwner& owner, long connect_events);
    ~CFTPSocket() override;

    void AcceptOnlyFrom(in_addr address) {
        only_from_ = address;
        restrict_ = true;
    }
    /// The events asked for once connected (read, or write for an upload), besides close and urgent data.
    void SetConnectEvents(long events) { connect_events_ = events; }

private:
    void OnResolved(const char* dotted_address) override;
    long OnConnect(int error) override;
    void OnAccept(int error) override;
    void OnReceive(int error) override;
    void OnSend(int error) override;
    void OnFdClose() override;

    std::shared_ptr<comm::NotifyQueue> queue_;
    IFtpSocketOwner& owner_;
    long connect_events_;
    in_addr only_from_{};
    bool restrict_ = false;
    // One read announcement at a time waits on the queue.
    std::shared_ptr<std::atomic<bool>> read_announced_;
    std::shared_ptr<std::atomic<bool>> alive_;
};

}  // namespace keswin::ftp
