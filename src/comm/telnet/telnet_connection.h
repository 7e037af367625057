#pragma once

#include <cstdint>
#include <memory>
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

    /// The data of the current receive pass that is not yet in the hose; the engine's client
    /// notices flush it before they queue themselves.
    std::vector<std::uint8_t>& Pending() { return pending_; }

protected:
    void OnFdClose() override;
    long OnConnect(int error) override;
    int OnClosed(int error, int reason) override;
    void OnReceive(int error) override;
    void OnSend(int error) override;

private:
    CCommTelnet* method_;
    std::vector<std::uint8_t> pending_;
};

}  // namespace keswin::telnet
