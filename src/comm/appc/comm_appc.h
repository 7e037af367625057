#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "comm/appc/appc_driver.h"
#include "comm/base/comm_base.h"
#include "comm/base/drivers/driver_library.h"
#include "platform/com.h"
#include "platform/message_loop.h"
#include "utility/string_tables.h"

namespace keswin::appc {

inline constexpr Guid CLSID_CommMSAppc = MakeGuid("{00843FF2-5FFE-11D0-8198-080009E6E3C0}");

/// The conversation's names and log-on, as the settings keep them (all text in code page 1252).
struct AppcSettings {
    int local_choice = 0;  ///< 0 the default local LU, 1 the alias below
    std::string local_alias;
    int remote_choice = 0;  ///< 0 the default remote LU, 1 an alias, 2 NETID and LU name
    std::string remote_alias;
    std::string remote_name;  ///< NETID.LUNAME
    std::string user_id;
    std::string password;
    bool auto_connect = true;
};

struct AppcSheetData {
    AppcSettings settings;
    std::vector<std::string> partner_aliases;  ///< configured for the local LU and mode "QPCSUPP"
    bool connected = false;
    std::uint16_t language = 0;
};
using AppcPropertiesRunner = int (*)(AppcSheetData& data);
void SetAppcPropertiesRunner(AppcPropertiesRunner runner);
AppcPropertiesRunner GetAppcPropertiesRunner();
/// The English texts of the APPC method.
std::span<const StringEntry> AppcStringTable();

/// The SNA APPC communication method: carries a 5250 session over an APPC basic conversation with
/// the host's display program (mode "QPCSUPP"). Its window runs the conversation one verb a step;
/// the host's logical records reach the session whole (2-byte length included), and the session's
/// records leave as they are. A wait for the partner (receiving, or its request to send) is one
/// verb that completes when the partner acts: an idle conversation uses no CPU.
class CConversation final : public comm::CCommBase, public MessageTarget {
public:
    CConversation();
    static HRESULT Create(IUnknown* outer, const Guid& iid, void** out);

    int Initialize(IEventManager* events, std::uint16_t language, TargetId notify_view, int session_value,
                   CCommCallback* callback) override;
    int ShowProperties(TargetId view) override;
    /// Renames the session's "Connection|Communication Method Properties" item; 0 when it did.
    int UpdateMenu(void* menu) override;
    int GetAutoConnect() override { return settings_.auto_connect ? 1 : 0; }
    int SessionRequest(std::intptr_t a, std::intptr_t b) override;
    int DoConfig(IConfigReadWrite* config) override;

    // Automation members.
    bool AutomationAutoConnect() const { return settings_.auto_connect; }
    void SetAutomationAutoConnect(bool on) { settings_.auto_connect = on; }
    std::string SNAUserID() const { return settings_.user_id; }
    void SetSNAUserID(const std::string& id) { settings_.user_id = id.substr(0, 10); }
    std::string SNALocalLUAlias() const { return settings_.local_alias; }
    void SetSNALocalLUAlias(const std::string& alias) { settings_.local_alias = alias.substr(0, 8); }
    std::string SNARemoteLUAlias() const { return settings_.remote_alias; }
    void SetSNARemoteLUAlias(const std::string& alias) { settings_.remote_alias = alias.substr(0, 8); }
    /// A password is never read back.
    std::string SNAPassword() const { return {}; }
    void SetSNAPassword(const std::string& password) { settings_.password = password.substr(0, 10); }

    int ConversationState() const { return state_; }

private:
    ~CConversation() override;

    const DispatchTable<comm::CCommBase>& AutomationTable() const override;

    int DoConnect() override;
    int DoDisconnect() override;
    int WriteRaw(const void*, int, bool) override { return 1; }
    bool OnSessionPacket(HosePacket* packet) override;
    bool AcceptsRawWrites() override { return false; }

    std::intptr_t HandleMessage(Message& message) override;
    void Post(int step, std::intptr_t value = 0);
    void Run(int step);
    void Start();
    void Allocate();
    void OnAllocated(AppcVcb* vcb);
    void OnReceived(AppcVcb* vcb);
    void SendDecision();
    void Issue(AppcVcb& vcb);
    void IssueAsync(AppcVcb& vcb);
    /// The verb's primary code ends the conversation for these codes: state 1 and step 6.
    bool Fatal(const AppcVcb& vcb);
    void PassData(const AppcVcb& vcb);
    void Ended();
    void Clear(AppcVcb& vcb);

    std::unique_ptr<comm::CDriverLibrary> library_;
    AppcVerbFunction* verb_ = nullptr;
    AppcAsyncVerbFunction* async_ = nullptr;
    AppcCancelFunction* cancel_ = nullptr;
    AppcGetConfigFunction* get_config_ = nullptr;
    AppcSettings settings_;
    int state_ = 0;
    bool closing_ = false;
    bool rts_received_ = false;
    bool closed_by_host_ = false;
    std::uint8_t tp_id_[8] = {};
    std::uint32_t conv_id_ = 0;
    AppcVcb sync_{};
    AppcVcb allocate_{};
    AppcVcb receive_{};
    AppcVcb test_rts_{};
    bool allocate_pending_ = false;
    bool receive_pending_ = false;
    bool rts_pending_ = false;
    std::vector<std::uint8_t> buffer_;
    std::mutex send_mutex_;
    std::deque<HosePacket*> send_;
    const MessageId what_to_do_next_;
    const MessageId completion_;
};

}  // namespace keswin::appc
