#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "comm/modem/dial_progress.h"
#include "comm/modem/hayes_call.h"
#include "comm/modem/modem_settings.h"
#include "comm/modem/telephony_setup.h"
#include "interfaces/config.h"
#include "platform/sync.h"

namespace keswin::modem {

/// What the line manager asks of the method that owns it.
class CTapiOwner {
public:
    virtual ~CTapiOwner() = default;
    virtual bool OwnerActive() = 0;
    /// The method's own disconnect (states 2 and 3 to the session).
    virtual void OwnerDisconnect() = 0;
    /// Reports "connecting" to the session before a number is dialed.
    virtual void OwnerConnecting() = 0;
    /// The host ended the call: the next disconnection has reason 11.
    virtual void OwnerRemoteDisconnect() = 0;
    /// Forgets that the host ended an earlier call.
    virtual void OwnerClearRemoteDisconnect() = 0;
};

/// Call states, as the dialing dialog shows them.
enum class CallState : std::uint32_t {
    Idle = 1,
    DialTone = 8,
    Dialing = 16,
    RingBack = 32,
    Busy = 64,
    SpecialInfo = 128,
    Connected = 256,
    Proceeding = 512,
    Disconnected = 0x4000,
};

/// Why a call ended (the disconnect modes).
enum class DisconnectMode : std::uint32_t {
    Normal = 1,
    Unknown = 2,
    Reject = 4,
    NoAnswer = 64,
    BadAddress = 128,
    Unavailable = 2048,
    NoDialTone = 4096,
};

/// The modem method's line manager: it keeps the "Comm-Modem" settings, the country list and the
/// dialing location for the property pages, checks that a line can place data calls, turns phone
/// numbers into what the modem dials, dials with redials and alternate numbers (in parts where the
/// modem cannot wait for a tone itself), follows the call's states from the modem's result codes,
/// and hangs up. Lines are Hayes modems on serial devices (see `LoadLineDevices`).
///
/// Runs on the UI thread; its waits keep the UI running, so the dialing dialog's Hang Up works.
class CTapiLine {
public:
    explicit CTapiLine(CTapiOwner* owner);
    ~CTapiLine();

    /// Reads the line devices and the location; false (after telling the user) when there is no
    /// line.
    bool Init();
    /// Reads the line devices and the location without asking anything (when the method starts).
    void Prepare();
    void Shutdown();
    /// Ends the call: the method disconnects first when it is active, then the modem hangs up.
    bool HangUp();
    /// 0 when the line can place data calls; 1 no such line, 5 the line is in use.
    int VerifyUsableLine(int device = -1);
    /// Dials the numbers with redials; true when a call connected.
    bool DialWithRedial(bool show_dialog);
    /// Fills the canonical, dialable and displayable forms of `number`; false when it is empty.
    bool Translate(const std::string& number);

    /// The "Comm-Modem" keys and the device configuration, read or written by the config's mode.
    void ExchangeSettings(IConfigReadWrite* config);

    bool GetLineName(int device, std::string& name);
    int GetCountryCount() const;
    /// Entry `index` (from 0) of the country list.
    std::string GetCountryEntry(int index) const;
    /// The location's country entry and city code.
    std::string LocationCountryEntry() const;

    /// The call in progress or connected; null without one.
    CHayesCall* Call() const { return call_.get(); }
    bool LineInUse() const { return line_in_use_; }
    /// Whether a dial is under way (its waits are running).
    bool InDial() const { return in_dial_; }
    bool HangingUp() const { return hanging_up_; }
    CallState State() const { return call_state_; }
    int Attempt() const { return attempt_; }
    int Attempts() const { return attempts_; }
    /// The dialing dialog's Hang Up: no further attempts, and the call ends.
    void UserHangUp();

    ModemSettings& Settings() { return settings_; }
    const ModemSettings& Settings() const { return settings_; }
    DialLocation& Location() { return location_; }
    const std::vector<LineDevice>& Lines() const { return lines_; }
    void ReloadLines() { lines_ = LoadLineDevices(); }
    const std::string& Dialable() const { return dialable_; }
    const std::string& Displayable() const { return displayable_; }
    const std::string& Canonical() const { return canonical_; }
    bool settings_confirmed = false;
    std::uint16_t language = 0;

private:
    bool DialOnce();
    /// Sends the dialable string in parts; true when the last part went out and the call
    /// connected.
    bool DialCall(const LineDevice& line, std::string dialable);
    /// Waits for the call's result; the call state it reached.
    CallState WaitForCall(const std::string& part_modifiers, bool& rejected_modifier);
    void Status(unsigned id, const std::string& fill = {});
    int Message(unsigned id, unsigned style, const std::string& fill = {});
    std::string Text(unsigned id) const;
    void HandleCallState(CallState state, DisconnectMode mode = DisconnectMode::Normal);

    CTapiOwner* owner_;
    ModemSettings settings_;
    DialLocation location_;
    std::vector<LineDevice> lines_;
    bool started_ = false;
    std::string dialable_, displayable_, canonical_;
    std::shared_ptr<CHayesCall> call_;
    bool in_dial_ = false;
    bool line_in_use_ = false;
    bool hanging_up_ = false;
    CallState call_state_ = CallState::Idle;
    std::unique_ptr<CDialProgress> progress_;
    int attempt_ = 0;
    int attempts_ = 0;
    Event cancel_{Event::Reset::Manual};
};

/// The length and hex text of a stored device configuration, checked: the bytes, or nullopt when
/// the length does not match the text or a character is no hexadecimal digit.
std::optional<std::vector<std::uint8_t>> DecodeDeviceConfig(int length, const std::string& hex);
std::string EncodeDeviceConfigHex(const std::vector<std::uint8_t>& bytes);

}  // namespace keswin::modem
