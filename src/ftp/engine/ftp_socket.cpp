#include "ftp/engine/ftp_socket.h"

#include "comm/socket/winsock_error.h"

namespace keswin::ftp {

CFTPSocket::CFTPSocket(std::shared_ptr<comm::NotifyQueue> queue, IFtpSocketOwner& owner, long connect_events)
    : CSocketWnd(queue),
      queue_(std::move(queue)),
      owner_(owner),
      connect_events_(connect_events),
      read_announced_(std::make_shared<std::atomic<bool>>(false)),
      alive_(std::make_shared<std::atomic<bool>>(true)) {}

CFTPSocket::~CFTPSocket() {
    // Announcements still on the queue find the socket gone.
    alive_->store(false);
    Shutdown();
}

void CFTPSocket::OnResolved(const char* dotted_address) {
    owner_.OnSocketResolved(dotted_address);
}

long CFTPSocket::OnConnect(int error) {
    owner_.OnSocketConnected(error);
    return connect_events_;
}

void CFTPSocket::OnAccept(int error) {
    if (error == 0) error = AcceptConnection(restrict_ ? &only_from_ : nullptr);
    // Someone other than the host called: it is turned away and the socket listens on.
    if (error == comm::wsa::kConnectionRefused && restrict_) return;
    OnConnectComplete(error);
}

void CFTPSocket::OnReceive(int error) {
    if (error != 0) {
        owner_.OnSocketReadable(error);  // already on the queue
        return;
    }
    // On the receive thread: only announce. Reading happens on the queue, where the pass parks the
    // receive thread until the owner reads again.
    if (read_announced_->exchange(true)) return;
    queue_->Post([this, alive = alive_, announced = read_announced_] {
        announced->store(false);
        if (!alive->load()) return;
        owner_.OnSocketReadable(0);
    });
}

void CFTPSocket::OnSend(int error) {
    if (error == 0) owner_.OnSocketWritable();
}

void CFTPSocket::OnFdClose() {
    owner_.OnSocketPeerClosed();
}

}  // namespace keswin::ftp
