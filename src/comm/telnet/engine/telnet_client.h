#pragma once

#include <cstdint>
#include <string_view>

namespace keswin::telnet {

/// What the session learns about a TN3270E connection: whether TN3270E is in use
/// (1) or plain Telnet records flow (2), and which of the five functions were agreed.
struct Tn3270eStateBlock {
    std::int32_t state = 0;
    std::int32_t bind_image = 0;
    std::int32_t data_stream_ctl = 0;
    std::int32_t responses = 0;
    std::int32_t scs_ctl_codes = 0;
    std::int32_t sysreq = 0;

    friend bool operator==(const Tn3270eStateBlock&, const Tn3270eStateBlock&) = default;
};

/// The owner's side of the Telnet engine: the engine tells it what the host agreed.
///
/// The engine calls these while it filters received bytes, on the thread that feeds it
/// (a socket's receive thread). Every call is in stream order: the bytes that the engine
/// has appended to the caller's output buffer at that moment precede it, the rest
/// follow. An owner that must act on another thread (switch the session's framing,
/// show a message) hands the buffered bytes on first and then queues the notice behind
/// them; it may take and clear the output buffer inside the call.
///
/// Every operation has an empty default, so an owner that cares for none of them (the
/// FTP control connection) may pass no client at all.
class CTelnetClient {
public:
    virtual ~CTelnetClient() = default;

    /// The binary state that the host agreed; non-zero is binary.
    virtual void SetBinaryMode(int on) {}
    /// The terminal type in use; 0 when the host refused record mode.
    virtual void NotifyTermType(int terminal_type) {}
    virtual void SetLocalEcho(int on) {}
    /// The device (LU) name that a TN3270E host connected the session to.
    virtual void CommCallbackDeviceName(std::string_view device_name) {}
    /// The TN3270E state block, which selects the record framing of the session.
    virtual void CommCallbackState(const Tn3270eStateBlock& block) {}
    /// A TN3270E host refused the device type; `reason` is its REJECT reason code,
    /// or -1 when it gave none. See Tn3270eRejectReason for the texts.
    virtual void ShowRejectReason(int reason) {}
};

}  // namespace keswin::telnet
