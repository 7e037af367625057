#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "comm/socket/socket_wnd.h"

namespace keswin::telnet {

class CCommTelnet;

/// The Telnet method's socket. Its notices go to the method: connects, closes and write
/// readiness on the session's UI thread (through the method's message-loop queue), received
/// bytes on the socket's receive thread. The receive pass reads up to 1024 bytes, filters them
/// through the method's engine and hands the data to the session's hose before anything the
/// engine reported is acted on.
class CTelnetConnection final : public comm::CSocketWnd {
public:
    CTelnetConnection(CCommTelnet* method, std::shared_ptr<comm::NotifyQueue> queue);
    ~CTelnetConnection() override;

    /// Called by the engine's client notices: true when the notice came from the receive pass in
    /// progress, which then keeps it at its place in the pass's data.
    bool AddNoticeToPass(std::function<void()> notice);

protected:
    void OnFdClose() override;
    long OnConnect(int error) override;
    int OnClosed(int error, int reason) override;
    void OnReceive(int error) override;
    void OnSend(int error) override;

private:
    CCommTelnet* method_;
    std::vector<std::uint8_t> pending_;
    /// Notices of the pass in progress, each with the amount of data that precedes it.
    std::vector<std::pair<std::size_t, std::function<void()>>> notices_;
    std::thread::id pass_thread_;
};

}  // namespace keswin::telnet
