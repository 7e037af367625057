#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "comm/base/comm_base.h"
#include "comm/modem/tapi_line.h"
#include "comm/socket/notify_queue.h"
#include "platform/com.h"

namespace keswin::modem {

inline constexpr Guid CLSID_CommModem = MakeGuid("{5465B9F1-1495-11CF-98D9-0000C023620B}");

/// The serial settings of the line, as the line-settings events exchange them. Only the break
/// length acts on the port; the others serve the transfer methods that ask for them.
struct CSerialSettings {
    int speed = 9600;
    int break_ms = 375;
    int data_bits = 8;  ///< 7 or 8
    int parity = 0;     ///< 0 to 2
    int stop_value = 0;
    int output_queue = 2048;
    int input_queue = 2048;
    int flow_flag = 0;  ///< 0 or 1
    int mode = 1;       ///< 0 to 3
};

/// The modem communication method: reaches a host through a data call on a Hayes modem. The
/// line manager (`CTapiLine`) dials, redials and hangs up on the UI thread; once the call is
/// connected the call's reader thread puts the host's bytes into the method's producer end and
/// the send thread writes the session's packets to the device. Everything else (interface, hoses,
/// state messages, pacing, events) is the base's.
class CCommModem final : public comm::CCommBase, public CTapiOwner {
public:
    CCommModem();
    static HRESULT Create(IUnknown* outer, const Guid& iid, void** out);

    int Initialize(IEventManager* events, std::uint16_t language, TargetId notify_view, int session_value,
                   CCommCallback* callback) override;
    int ShowProperties(TargetId view) override;
    /// Gives the session's menu the method's properties command (3771); 0 when it did.
    int UpdateMenu(void* menu) override;
    static constexpr unsigned kPropertiesCommand = 3771;
    int GetAutoConnect() override { return line_ && line_->Settings().auto_connect ? 1 : 0; }
    void SetHold(bool hold) override;

    int OnSendBreak() override;
    int OnClearPort() override;
    int OnFlush() override;
    int OnGetXferConfig(CommXferConfig* record) override;
    int OnSetXferConfig(CommXferConfig* record) override;
    int DoConfig(IConfigReadWrite* config) override;

    // Automation members of the modem method.
    std::string ModemCountryCode() const { return line_->Settings().country_code; }
    void SetModemCountryCode(const std::string& text) { line_->Settings().country_code = text; }
    std::string ModemAreaCode() const { return line_->Settings().area_code; }
    void SetModemAreaCode(const std::string& text) { line_->Settings().area_code = text; }
    std::string ModemPhoneNumber() const { return line_->Settings().phone_number; }
    void SetModemPhoneNumber(const std::string& text) { line_->Settings().phone_number = text; }
    std::string ModemAltNumber(int which) const;
    void SetModemAltNumber(int which, const std::string& text);
    bool ModemUseCodes() const { return line_->Settings().use_country_code; }
    void SetModemUseCodes(bool on) { line_->Settings().use_country_code = on; }
    long ModemTotalCountryCodes() const { return line_->GetCountryCount(); }
    /// Entry `index` (from 1) of the country list; nothing outside the list.
    std::optional<std::string> ModemGetCountryCodeString(long index) const;

    CTapiLine* Line() const { return line_.get(); }
    const CSerialSettings& Serial() const { return serial_; }

    // CTapiOwner
    bool OwnerActive() override { return IsActive() != 0; }
    void OwnerDisconnect() override { Disconnect(); }
    void OwnerConnecting() override;
    void OwnerRemoteDisconnect() override { remote_disconnect_ = 1; }
    void OwnerClearRemoteDisconnect() override { remote_disconnect_ = 0; }

private:
    ~CCommModem() override;

    const DispatchTable<comm::CCommBase>& AutomationTable() const override;

    int DoConnect() override;
    int DoDisconnect() override;
    int WriteRaw(const void* data, int length, bool end_of_record) override;

    /// The carrier ended (on the reader thread): the host ended the call.
    void OnCarrierLost();

    std::unique_ptr<CTapiLine> line_;
    CSerialSettings serial_;
    std::mutex call_mutex_;  // the send thread's use of the call against its end
    std::shared_ptr<comm::NotifyQueue> queue_;
    std::shared_ptr<std::atomic<bool>> alive_;
};

/// Shows the modem property sheet over the line manager; 1 on OK, 2 on Cancel. The module installs
/// the Qt sheet at load; without one, `ShowProperties` answers 2.
using ModemPropertiesRunner = int (*)(CTapiLine& line, bool disconnected, std::uint16_t language);
void SetModemPropertiesRunner(ModemPropertiesRunner runner);

}  // namespace keswin::modem
