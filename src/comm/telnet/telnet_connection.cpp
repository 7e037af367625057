#include "comm/telnet/telnet_connection.h"

#include "comm/telnet/comm_telnet.h"

namespace keswin::telnet {

namespace {
constexpr std::size_t kReadSize = 1024;
}

CTelnetConnection::CTelnetConnection(CCommTelnet* method, std::shared_ptr<comm::NotifyQueue> queue)
    : comm::CSocketWnd(std::move(queue)), method_(method) {
    pending_.reserve(2 * kReadSize);
}

CTelnetConnection::~CTelnetConnection() {
    Shutdown();
}

void CTelnetConnection::OnFdClose() {
    // Everything the host sent has been read and handed to the hose by now.
    method_->OnHostClosed();
}

long CTelnetConnection::OnConnect(int error) {
    method_->OnConnected(error);
    // A held session leaves the host's data in the socket until it is released.
    return (method_->Held() ? 0 : comm::kFdRead) | comm::kFdWrite;
}

int CTelnetConnection::OnClosed(int error, int reason) {
    method_->OnConnectionClosed(error, reason);
    return 0;
}

void CTelnetConnection::OnReceive(int error) {
    if (error != 0 || !method_->IsConnected()) return;
    std::uint8_t buffer[kReadSize];
    const comm::ReceiveResult got = Receive(buffer);
    if (got.count == 0) return;
    if (method_->engine_) {
        method_->engine_->ProcessInput(std::span<const std::uint8_t>(buffer, got.count), pending_);
    } else {
        pending_.insert(pending_.end(), buffer, buffer + got.count);
    }
    // A pass that held only Telnet commands still travels, as an empty packet.
    method_->PutHostData(pending_.data(), static_cast<int>(pending_.size()), false);
    pending_.clear();
}

void CTelnetConnection::OnSend(int) {
    // Writers wait inside SendAll until the socket takes more; nothing to do here.
}

}  // namespace keswin::telnet
