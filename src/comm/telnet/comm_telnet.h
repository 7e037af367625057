#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "comm/base/comm_base.h"
#include "comm/socket/notify_queue.h"
#include "comm/socket/winsock_init.h"
#include "comm/telnet/engine/telnet_client.h"
#include "comm/telnet/engine/telnet_protocol.h"
#include "comm/telnet/engine/tn3270e_owner.h"
#include "comm/telnet/telnet_settings.h"
#include "platform/com.h"

namespace keswin::telnet {

class CTelnetConnection;

inline constexpr Guid CLSID_CommTelnet = MakeGuid("{EF618A61-DEB1-11CD-9A03-0000C02062E1}");

/// The communication error number for a socket error number.
int CommErrorFromSocketError(int socket_error);

/// The Telnet communication method: a session's connection to a Telnet, TN3270, TN3270E or
/// TN5250 host. The session's connection creates it by class identifier and drives it through
/// `ICommMethod2` and named events; host data leaves through the producer end, data for the host
/// arrives through the consumer end (see `CCommBase`).
///
/// Threads: the interface, the events, the socket's connect and close notices and every notice
/// to the session run on the UI thread that called `Initialize`; received bytes are filtered on
/// the socket's receive thread; packets for the host are written on the consumer end's thread.
///
/// Order of host data and notices: what the engine reports while it filters (the terminal type,
/// the TN3270E device name and state block, a TN3270E refusal) sits at its place in the stream.
/// The receive pass hands the data before a notice to the hose, runs the notice on the UI thread
/// and waits for it there, and only then hands over the data after it; the host's close is
/// reported only after the last byte was read and handed over. So a session that takes the
/// packets already queued in its hose before it acts on a notice sees data and notices in stream
/// order.
class CCommTelnet final : public comm::CCommBase, public CTelnetClient, public CTn3270eOwner {
public:
    CCommTelnet();
    static HRESULT Create(IUnknown* outer, const Guid& iid, void** out);

    int Initialize(IEventManager* events, std::uint16_t language, TargetId notify_view, int session_value,
                   CCommCallback* callback) override;
    int ShowProperties(TargetId view) override;
    /// Puts "Telnet Properties" (command 3771) into the session's menu; 0 when it did.
    int UpdateMenu(void* menu) override;
    const char* ResourceKey() const override;
    static constexpr unsigned kPropertiesCommand = 3771;
    int GetAutoConnect() override { return settings().options.auto_connect ? 1 : 0; }
    void SetHold(bool hold) override;
    int GetAutoReconnect() override { return settings().options.auto_reconnect ? 1 : 0; }
    int GetCommType() override { return 1; }
    void SetConnectTarget(const char* text) override;
    void SetConnectPort(const char* text) override;
    int SetConfigValue(const std::string& name, const std::string& value) override;

    int OnSendBreak() override;
    int OnClearPort() override;
    int OnGetXferConfig(CommXferConfig* record) override;
    int OnSetXferConfig(CommXferConfig* record) override;
    int DoConfig(IConfigReadWrite* config) override;

    // Automation members of the Telnet method.
    std::string TelnetHostName() const { return settings().host_name; }
    void SetTelnetHostName(const std::string& name);
    std::string TelnetPortNumber() const { return settings().options.port_number; }
    void SetTelnetPortNumber(const std::string& port) { SetConnectPort(port.c_str()); }
    long TelnetBreakMode() const { return settings().options.break_mode; }
    bool SetTelnetBreakMode(long mode);
    long TelnetCharacterMode() const { return settings().options.char_mode; }
    bool SetTelnetCharacterMode(long mode);
    bool AutomationAutoConnect() const { return settings().options.auto_connect; }
    void SetAutomationAutoConnect(bool on);
    bool Setup(const std::string& keywords) { return ApplyConfigString(keywords.c_str()) != 0; }

    /// The base's members, then TelnetHostName, TelnetPortNumber, TelnetBreakMode,
    /// TelnetCharacterMode, AutoConnect and Setup.
    const DispatchTable<comm::CCommBase>& AutomationTable() const override;
    /// The settings as the property sheet shows them, and the accepted ones back.
    TelnetSheetData SheetData() const;
    void ApplySheetData(const TelnetSheetData& data);
    bool LocalEcho() const { return telnet_echo_.load(); }
    CTelnetProtocol* Engine() const { return engine_.get(); }

private:
    friend class CTelnetConnection;
    struct Settings {
        std::string host_name;
        TelnetOptions options;
        int no_delay = 0;
        std::string terminal_type_override;
    };

    ~CCommTelnet() override;

    int DoConnect() override;
    int DoDisconnect() override;
    int WriteRaw(const void* data, int length, bool end_of_record) override;

    // Connection notices.
    void OnConnected(int error);
    void OnHostClosed();
    void OnConnectionClosed(int error, int reason);
    /// Keeps a notice of the engine in stream order (see the class comment).
    void QueueNotice(std::function<void()> notice);
    /// Runs a notice on the UI thread and waits until it ran; false when the connection is
    /// closing (the notice is then dropped).
    bool RunNoticeInOrder(std::function<void()> notice);
    /// Ends every wait of the receive pass for a notice.
    void StopNoticeWaits();
    void ApplyModes();
    /// Makes the description (the host the session shows) the host name too.
    void TakeShownHost();
    void Echo(const std::uint8_t* data, int length);
    void ShowReject(int reason);

    // CTelnetClient, called by the engine on the receive thread.
    void SetBinaryMode(int on) override;
    void NotifyTermType(int terminal_type) override;
    void SetLocalEcho(int on) override;
    void CommCallbackDeviceName(std::string_view device_name) override;
    void CommCallbackState(const Tn3270eStateBlock& block) override;
    void ShowRejectReason(int reason) override;
    // CTn3270eOwner.
    bool Attempt3270E() const override;
    std::string LuName() const override;
    std::string HostName() const override;

    Settings settings() const {
        std::lock_guard lock(settings_mutex_);
        return settings_;
    }
    template <class F>
    void ChangeSettings(F change) {
        std::lock_guard lock(settings_mutex_);
        change(settings_);
    }

    class Handlers;

    comm::CWinsockInit winsock_;
    mutable std::mutex settings_mutex_;
    Settings settings_;
    std::shared_ptr<comm::NotifyQueue> queue_;
    std::unique_ptr<CTelnetConnection> connection_;
    std::unique_ptr<CTelnetProtocol> engine_;
    std::unique_ptr<Handlers> handlers_;
    std::atomic<bool> telnet_echo_{false};
    std::atomic<bool> closed_by_host_{false};
    std::atomic<bool> no_delay_set_{false};
    std::shared_ptr<std::atomic<bool>> alive_;
    std::mutex notice_mutex_;
    std::condition_variable notice_ran_;
    bool notice_waits_stopped_ = false;
};

}  // namespace keswin::telnet
