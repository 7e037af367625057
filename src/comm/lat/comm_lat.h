#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "comm/base/comm_base.h"
#include "comm/lat/lat_port.h"
#include "comm/lat/lat_settings.h"
#include "platform/com.h"

namespace keswin::lat {

inline constexpr Guid CLSID_CommPlat = MakeGuid("{D062A081-7C31-11CF-8DCE-0000C0CB9F0D}");
inline constexpr Guid CLSID_CommSlat = MakeGuid("{EB5A05C0-5BFE-11CF-8DCE-0000C0CB9F0D}");

/// A LAT communication method: connects a session to a LAT service through a LAT port (the
/// PATHWORKS interface or the SuperLAT driver). Connecting opens a LAT session to the chosen
/// service (asking once for a refused password); a reader thread puts the service's output into
/// the producer end, and the send thread writes straight to the port. The two modules differ only
/// in their port and the `LatVariant`.
class CCommLat : public comm::CCommBase {
public:
    CCommLat(const LatVariant& variant, std::unique_ptr<CLatPort> port);

    int Initialize(IEventManager* events, std::uint16_t language, TargetId notify_view, int session_value,
                   CCommCallback* callback) override;
    int ShowProperties(TargetId view) override;
    /// Gives the session's menu the method's properties command (3771); 0 when it did.
    int UpdateMenu(void* menu) override;
    static constexpr unsigned kPropertiesCommand = 3771;
    int GetAutoConnect() override { return auto_connect_ ? 1 : 0; }
    void SetHold(bool hold) override;
    int OnSendBreak() override;
    int DoConfig(IConfigReadWrite* config) override;

    // Automation members of the LAT methods.
    std::string LATHostName() const {
        std::lock_guard lock(settings_mutex_);
        return service_;
    }
    void SetLATHostName(const std::string& name) {
        std::lock_guard lock(settings_mutex_);
        service_ = name;
    }
    /// Passwords are never read back.
    std::string LATPassword() const { return {}; }
    void SetLATPassword(const std::string& password) {
        std::lock_guard lock(settings_mutex_);
        password_ = password;
    }
    bool LATSavePassword() const { return save_password_; }
    void SetLATSavePassword(bool on) { save_password_ = on; }
    bool AutomationAutoConnect() const { return auto_connect_; }
    void SetAutomationAutoConnect(bool on) { auto_connect_ = on; }

    CLatPort* Port() const { return port_.get(); }

protected:
    ~CCommLat() override;

    const DispatchTable<comm::CCommBase>& AutomationTable() const override;

private:
    int DoConnect() override;
    int DoDisconnect() override;
    int WriteRaw(const void* data, int length, bool end_of_record) override;

    /// Opens the LAT session; the result of the attempt (after at most one password prompt).
    int ConnectPort();
    bool StartReader();
    void StopReader();
    void ReadLoop(std::stop_token stop);
    void Message(unsigned id);

    const LatVariant& variant_;
    std::unique_ptr<CLatPort> port_;
    mutable std::mutex settings_mutex_;
    std::string service_;
    std::string password_;
    bool auto_connect_ = true;
    bool save_password_ = false;
    std::jthread reader_;
    std::mutex hold_mutex_;
    std::condition_variable_any hold_changed_;
    bool held_ = false;
    int prompts_ = 0;
    static constexpr int kMaxPrompts = 1;
};

HRESULT CreatePlat(IUnknown* outer, const Guid& iid, void** out);
HRESULT CreateSlat(IUnknown* outer, const Guid& iid, void** out);

}  // namespace keswin::lat
