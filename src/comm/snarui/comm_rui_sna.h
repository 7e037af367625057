#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "comm/base/comm_base.h"
#include "comm/base/drivers/driver_library.h"
#include "comm/snarui/rui_sheet_data.h"
#include "comm/snarui/rui_sna_wnd.h"
#include "platform/com.h"
#include "services/eventmgr/events/event_object.h"

namespace keswin::rui {

inline constexpr Guid CLSID_CommMSSNA = MakeGuid("{55D21120-FB66-11CF-82C5-0000C079870D}");

/// The SNA RUI communication method: connects a 3270 display or printer session to a host through
/// a dependent LU of an SNA client's RUI interface. Its window (`CRuiSnaWnd`) runs the LU's
/// sessions on the UI thread; the session's records queue in the window's send list, and the
/// host's chains reach the session as SNA records with an 11-byte header.
class CRuiSna final : public comm::CCommBase, public CRuiOwner {
public:
    CRuiSna();
    static HRESULT Create(IUnknown* outer, const Guid& iid, void** out);

    int Initialize(IEventManager* events, std::uint16_t language, TargetId notify_view, int session_value,
                   CCommCallback* callback) override;
    int ShowProperties(TargetId view) override;
    /// The RUI method adds nothing to the menu: 0 when the session has one.
    int UpdateMenu(void* menu) override { return menu ? 0 : 1; }
    int GetAutoConnect() override { return auto_connect_ ? 1 : 0; }
    void SetConnectTarget(const char* text) override;
    int SetConfigValue(const std::string& name, const std::string& value) override;
    int DoConfig(IConfigReadWrite* config) override;
    virtual void SetTerminalType(int type) { terminal_type_ = type; }

    // Automation members.
    bool AutomationAutoConnect() const { return auto_connect_; }
    void SetAutomationAutoConnect(bool on) { auto_connect_ = on; }
    std::string SNALogicalUnit() const { return lu_name_; }
    /// Takes a name of the LU list (without regard to case), or any name when the list is empty.
    bool SetSNALogicalUnit(const std::string& name);
    bool Setup(const std::string& keywords) { return ApplyConfigString(keywords.c_str()) != 0; }

    /// The LUs and pools that suit the session (printer LUs for a printer session).
    std::vector<std::string> BuildLuList();
    int TerminalType() const { return terminal_type_; }

    // CRuiOwner
    void RuiStateChange(int state, int error) override { PostStateChange(state, error); }
    void RuiHostRecord(const std::vector<std::uint8_t>& record) override;
    void RuiFirstInit() override;
    bool RuiClosedByHost() override { return remote_disconnect_ != 0; }

private:
    ~CRuiSna() override;

    const DispatchTable<comm::CCommBase>& AutomationTable() const override;

    int DoConnect() override;
    int DoDisconnect() override;
    int WriteRaw(const void*, int, bool) override { return 1; }
    bool OnSessionPacket(HosePacket* packet) override;
    bool AcceptsRawWrites() override { return false; }

    class TermTypeHandler;

    std::unique_ptr<comm::CDriverLibrary> library_;
    std::unique_ptr<CRuiSnaWnd> window_;
    std::unique_ptr<TermTypeHandler> term_type_handler_;
    std::unique_ptr<CHandlerEventObject> term_type_event_;
    std::vector<std::string> lu_list_;
    std::string lu_name_ = "        ";
    bool auto_connect_ = true;
    int terminal_type_ = 21;
    bool started_ = false;
};

}  // namespace keswin::rui
