#include "comm/telnet/telnet_connection.h"

#include <algorithm>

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
    pending_.clear();
    notices_.clear();
    if (method_->engine_) {
        pass_thread_ = std::this_thread::get_id();
        method_->engine_->ProcessInput(std::span<const std::uint8_t>(buffer, got.count), pending_);
        pass_thread_ = {};
    } else {
        pending_.insert(pending_.end(), buffer, buffer + got.count);
    }
    // Outside the engine's lock: the data before each notice goes into the hose, then the notice
    // runs on the UI thread, and only then does the data after it follow.
    std::size_t done = 0;
    for (auto& [at, notice] : notices_) {
        if (at > done) method_->PutHostData(pending_.data() + done, static_cast<int>(at - done), false);
        done = std::max(done, at);
        if (!method_->RunNoticeInOrder(std::move(notice))) return;
    }
    // A pass that held only Telnet commands still travels, as an empty packet.
    if (done < pending_.size() || notices_.empty()) {
        method_->PutHostData(pending_.data() + done, static_cast<int>(pending_.size() - done), false);
    }
    pending_.clear();
    notices_.clear();
}

bool CTelnetConnection::AddNoticeToPass(std::function<void()> notice) {
    if (pass_thread_ != std::this_thread::get_id()) return false;
    notices_.emplace_back(pending_.size(), std::move(notice));
    return true;
}

void CTelnetConnection::OnSend(int) {
    // Writers wait inside SendAll until the socket takes more; nothing to do here.
}

}  // namespace keswin::telnet
