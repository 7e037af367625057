#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "comm/telnet/engine/telnet_protocol.h"
#include "comm/telnet/engine/tn3270e_owner.h"

namespace keswin::telnet {

/// The Telnet engine with the TN3270E option (RFC 2355): the DEVICE-TYPE exchange with
/// an optional LU name, the FUNCTIONS exchange, the host's refusal with its reason, and
/// the TN3270E ways of sending attention and system request.
///
/// The Telnet method creates it for 3270 sessions. The session learns through the
/// client's state block whether TN3270E is in use and which functions were agreed, and
/// frames its records by it. What a host accepted stays in the function table, so it
/// shapes the request on the next connection of the same session.
class CTn3270eProtocol : public CTelnetProtocol {
public:
    CTn3270eProtocol(TelnetWriter writer, CTelnetClient* client, bool binary_mode, int terminal_type,
                     const CTn3270eOwner* owner);

    /// With TN3270E in use: IAC IP whatever the argument; otherwise as the plain engine.
    int SendBreak(bool send_break) override;
    /// With TN3270E in use: IAC AO; otherwise IAC IP.
    int SendSysReq() override;
    void UpdateFunctionFlags() override;

    enum class Negotiation { None, NeedDeviceType, HaveDeviceType, NeedFunctions, HaveFunctions };
    Negotiation NegotiationState() const;

protected:
    void OnDo(std::uint8_t option) override;
    void OnDont(std::uint8_t option) override;
    void ProcessSubnegotiation(std::uint8_t option, std::span<const std::uint8_t> payload) override;

private:
    struct Function {
        std::uint8_t code;
        bool wanted;
        bool accepted;
    };

    void OnTn3270e(std::span<const std::uint8_t> payload);
    void SendDeviceTypeRequest();
    void OnDeviceType(std::span<const std::uint8_t> payload);
    void OnFunctions(std::span<const std::uint8_t> payload);
    void RebuildNegotiated();
    void SendFunctions(std::uint8_t verb);

    const CTn3270eOwner* owner_;
    Negotiation negotiation_ = Negotiation::None;
    std::array<Function, 5> functions_;
    std::vector<std::uint8_t> negotiated_;
};

}  // namespace keswin::telnet
