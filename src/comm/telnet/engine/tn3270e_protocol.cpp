/*
 * Adds the TN3270E exchange to the plain Telnet engine as a small state machine. An accepted DO
 * starts it at NeedDeviceType; the host's SEND is answered with a device-type request, its IS
 * moves on to NeedFunctions, and its functions request is answered with the agreed list and ends
 * it at HaveFunctions. Separately, tn3270e_state_ says whether the option is in use: 1 when it is,
 * 2 once either side has turned it down. Changes that the session must learn about set
 * report_pending_.
 */
#include "comm/telnet/engine/tn3270e_protocol.h"

#include <algorithm>

#include "comm/telnet/engine/telnet_bytes.h"
#include "comm/telnet/engine/terminal_type_names.h"

namespace keswin::telnet {

namespace {

/// A name in a TN3270E subnegotiation runs up to the first byte of this set.
bool EndsName(std::uint8_t byte) {
    // The CONNECT code lies below SEND's, so it ends the device type that stands before it. The
    // option code is tested by itself because it falls within the range of printable characters.
    return byte >= kEor || byte <= kTn3270eSend || byte == kOptTn3270e;
}

/// Reads a name at `pos`, keeping at most `limit` bytes of it; `pos` ends on the byte after it.
std::string ReadName(std::span<const std::uint8_t> payload, std::size_t& pos, std::size_t limit) {
    std::string name;
    while (pos < payload.size() && !EndsName(payload[pos])) {
        // Bytes past the limit are dropped but still stepped over, so `pos` reaches the real end
        // of the name and the caller can test the byte there.
        if (name.size() < limit) name.push_back(static_cast<char>(payload[pos]));
        ++pos;
    }
    return name;
}

}  // namespace

CTn3270eProtocol::CTn3270eProtocol(TelnetWriter writer, CTelnetClient* client, bool binary_mode,
                                   int terminal_type, const CTn3270eOwner* owner)
    : CTelnetProtocol(std::move(writer), client, binary_mode, terminal_type), owner_(owner) {
    // Each function starts as both wanted and accepted, so the first request offers all five;
    // OnFunctions later overwrites `accepted` with the host's choice.
    functions_ = {{
        {kFunctionBindImage, true, true},
        {kFunctionDataStreamCtl, true, true},
        {kFunctionResponses, true, true},
        {kFunctionScsCtlCodes, true, true},
        {kFunctionSysreq, true, true},
    }};
}

CTn3270eProtocol::Negotiation CTn3270eProtocol::NegotiationState() const {
    std::lock_guard lock(mutex_);
    return negotiation_;
}

int CTn3270eProtocol::SendBreak(bool send_break) {
    if (Tn3270eState() != 1) return CTelnetProtocol::SendBreak(send_break);
    const std::array<std::uint8_t, 2> bytes = {kIac, kIp};
    return SendRaw(bytes);
}

int CTn3270eProtocol::SendSysReq() {
    // Outside TN3270E there is no separate system request, so it goes out as the plain engine's
    // interrupt.
    if (Tn3270eState() != 1) return SendBreak(false);
    const std::array<std::uint8_t, 2> bytes = {kIac, kAo};
    return SendRaw(bytes);
}

void CTn3270eProtocol::UpdateFunctionFlags() {
    std::lock_guard lock(mutex_);
    // Cleared first, so that a function agreed earlier but missing from the present list goes back
    // to 0.
    flags_.bind_image = flags_.data_stream_ctl = flags_.responses = flags_.scs_ctl_codes = flags_.sysreq = 0;
    for (const std::uint8_t code : negotiated_) {
        switch (code) {
            case kFunctionBindImage:
                flags_.bind_image = 1;
                break;
            case kFunctionDataStreamCtl:
                flags_.data_stream_ctl = 1;
                break;
            case kFunctionResponses:
                flags_.responses = 1;
                break;
            case kFunctionScsCtlCodes:
                flags_.scs_ctl_codes = 1;
                break;
            case kFunctionSysreq:
                flags_.sysreq = 1;
                break;
            default:
                break;
        }
    }
}

void CTn3270eProtocol::OnDo(std::uint8_t option) {
    if (option != kOptTn3270e) return CTelnetProtocol::OnDo(option);
    if (owner_ && owner_->Attempt3270E()) {
        // WILL must go out before any subnegotiation. The state is set before ReportTn3270eState
        // so that the report already shows TN3270E in use.
        SendCommand(kWill, option);
        tn3270e_state_ = 1;
        report_pending_ = true;
        end_of_record_active_ = true;
        // The session frames TN3270E records from the first record on.
        ReportTn3270eState();
        negotiation_ = Negotiation::NeedDeviceType;
    } else {
        SendCommand(kWont, option);
    }
}

void CTn3270eProtocol::OnDont(std::uint8_t option) {
    CTelnetProtocol::OnDont(option);
    // After a REJECT the state is already 2, so the host's DONT that answers our WONT does not
    // cause a second report.
    if (option == kOptTn3270e && tn3270e_state_ != 2) {
        // Plain records follow; their first five bytes are no TN3270E header.
        tn3270e_state_ = 2;
        report_pending_ = true;
    }
}

void CTn3270eProtocol::ProcessSubnegotiation(std::uint8_t option, std::span<const std::uint8_t> payload) {
    if (option == kOptTn3270e) {
        OnTn3270e(payload);
    } else {
        CTelnetProtocol::ProcessSubnegotiation(option, payload);
    }
}

void CTn3270eProtocol::OnTn3270e(std::span<const std::uint8_t> payload) {
    // Two bytes are the least a message can hold. The check also guarantees that subspan(1) is not
    // empty, which OnDeviceType and OnFunctions rely on when they read payload[0].
    if (payload.size() < 2) return;
    const std::uint8_t command = payload[0];
    // A message that does not belong to the current step is dropped without an answer.
    switch (negotiation_) {
        case Negotiation::NeedDeviceType:
            if (command == kTn3270eSend) {
                if (payload[1] == kTn3270eDeviceType) SendDeviceTypeRequest();
            } else if (command == kTn3270eDeviceType) {
                OnDeviceType(payload.subspan(1));
            }
            break;
        case Negotiation::NeedFunctions:
            if (command == kTn3270eFunctions) OnFunctions(payload.subspan(1));
            break;
        default:
            break;
    }
}

void CTn3270eProtocol::SendDeviceTypeRequest() {
    // For type 21 and LU name LU01 the message is IAC SB TN3270E DEVICE-TYPE REQUEST "IBM-3278-2"
    // CONNECT "LU01" IAC SE. Without an LU name CONNECT is left out and the host picks the device.
    std::vector<std::uint8_t> request = {kIac, kSb, kOptTn3270e, kTn3270eDeviceType, kTn3270eRequest};
    AppendEscaped(request, TerminalTypeNames::NameOf(terminal_type_));
    const std::string lu_name = owner_ ? owner_->LuName() : std::string();
    if (!lu_name.empty()) {
        request.push_back(kTn3270eConnect);
        AppendEscaped(request, lu_name);
    }
    request.push_back(kIac);
    request.push_back(kSe);
    SendRaw(request);
}

void CTn3270eProtocol::OnDeviceType(std::span<const std::uint8_t> payload) {
    if (payload[0] == kTn3270eIs) {
        std::size_t pos = 1;
        // The device type itself is not kept; the call only moves `pos` to the byte after it,
        // where CONNECT may introduce the device name the host assigned.
        ReadName(payload, pos, kMaxHostName);
        if (pos < payload.size() && payload[pos] == kTn3270eConnect) {
            ++pos;
            const std::string device_name = ReadName(payload, pos, kMaxHostName);
            if (client_) client_->CommCallbackDeviceName(device_name);
        }
        negotiation_ = Negotiation::HaveDeviceType;
        RebuildNegotiated();
        // The client speaks first about functions: the request follows the host's IS at once, and
        // only then does the state let FUNCTIONS messages in.
        SendFunctions(kTn3270eRequest);
        report_pending_ = true;
        negotiation_ = Negotiation::NeedFunctions;
    } else if (payload[0] == kTn3270eReject) {
        // REJECT REASON 4 gives 4; a REJECT without a complete reason gives -1, which the table of
        // reject reasons lists as an unknown error.
        const int reason = payload.size() >= 3 && payload[1] == kTn3270eReason ? payload[2] : -1;
        const std::array<std::uint8_t, 3> refuse = {kIac, kWont, kOptTn3270e};
        SendRaw(refuse);
        if (client_) client_->ShowRejectReason(reason);
        tn3270e_state_ = 2;
        report_pending_ = true;
    }
}

void CTn3270eProtocol::OnFunctions(std::span<const std::uint8_t> payload) {
    if (payload[0] != kTn3270eRequest) return;  // IS confirms what the negotiated list holds
    std::vector<std::uint8_t> host_codes;
    // Reading stops at the first IAC or code above SYSREQ, or after five codes. A repeated code
    // uses up one of the five but is otherwise harmless, because the list is only searched.
    for (std::size_t pos = 1; pos < payload.size() && host_codes.size() < 5; ++pos) {
        if (payload[pos] == kIac || payload[pos] > kFunctionSysreq) break;
        host_codes.push_back(payload[pos]);
    }
    // If the host asks for BIND-IMAGE and SYSREQ only, those two stay accepted, the other three
    // are cleared, and the IS reply names just the two.
    for (auto& function : functions_) {
        function.accepted =
            std::find(host_codes.begin(), host_codes.end(), function.code) != host_codes.end();
    }
    RebuildNegotiated();
    SendFunctions(kTn3270eIs);
    report_pending_ = true;
    negotiation_ = Negotiation::HaveFunctions;
}

// The list follows the order of functions_, not the host's. It may end up empty; SendFunctions
// then sends no codes, which in TN3270E means basic operation without optional functions.
void CTn3270eProtocol::RebuildNegotiated() {
    negotiated_.clear();
    for (const auto& function : functions_) {
        if (function.wanted && function.accepted) negotiated_.push_back(function.code);
    }
}

void CTn3270eProtocol::SendFunctions(std::uint8_t verb) {
    std::vector<std::uint8_t> message = {kIac, kSb, kOptTn3270e, kTn3270eFunctions, verb};
    message.insert(message.end(), negotiated_.begin(), negotiated_.end());
    message.push_back(kIac);
    message.push_back(kSe);
    SendRaw(message);
}

}  // namespace keswin::telnet
