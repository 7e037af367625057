#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "ftp/engine/host_list.h"
#include "interfaces/script_object_owner.h"
#include "interfaces/transfer_method.h"
#include "platform/automation.h"
#include "platform/sync.h"
#include "services/eventmgr/events/event_handlers.h"
#include "services/eventmgr/events/event_object.h"
#include "transfer/framework/script_sink.h"
#include "utility/module_object.h"

namespace keswin::ftp {

class CFTPManager;

/// The file-transfer method "FTP" of an emulator session. The session's transfer host creates it by
/// class identifier and drives it through `ITransferMethod`; the session's scripts reach it as their
/// `Transfer` object. It does no transfer itself: its `Command` asks the host program to open an FTP
/// session that logs on to the object's host profile, waits until that session hands over its
/// manager ("XferSetFTPManager") and has logged on, then runs each command line on that manager and
/// waits for the line to end. UI thread only; every wait pumps messages, so the session it works
/// with may end meanwhile, which the object learns through the same event.
class CXferOb final : public ComObject<ITransferMethod, IDispatch, IScriptObjectOwner>,
                      private CLangChangeEventHandler {
public:
    /// The module factory's create function: `outer` must be null.
    static HRESULT Create(CModuleObject* module, IUnknown* outer, const Guid& iid, void** out);
    explicit CXferOb(CModuleObject* module);

    // ITransferMethod
    int Initialize(IEventManager* events, HOSEOB* to_host, HOSEOB* from_host, TargetId view,
                   std::uint16_t language) override;
    int QueryCapability(int* out) override;
    int QueryOption(int option, int* out) override;
    int Send(int) override { return 0; }
    int Receive(int) override { return 0; }
    int GetState(int* out) override;
    int Abort() override;
    int LoadSettings(IConfigReadWrite*) override { return 0; }
    int ShowProperties(TargetId) override { return 1; }
    int InsertMenuItems(ITransferMenu* menu) override;
    int StartCommandMode(TargetId) override { return 0; }
    int Notify(int, std::intptr_t, std::intptr_t) override { return 0; }
    int IsCommandHandled(int command) override;

    // IDispatch
    HRESULT GetIDOfName(std::string_view name, DispId* out) override;
    HRESULT Invoke(DispId id, DispatchKind kind, std::vector<Variant>& arguments, Variant* result) override;

    // IScriptObjectOwner
    HRESULT GetSink(IScriptSink** out) override;
    HRESULT SetSink(IScriptSink* sink) override;

    // Automation members.
    /// Runs an FTP command line on the attached session, opening one first; true only when the
    /// line ended well.
    bool Command(const std::string& line);
    /// Sets host name, user name, password and auto-connect from "key=value" items split at commas.
    void Setup(const std::string& options);
    CHostEntry& Profile() { return profile_; }
    bool AutoConnect() const;
    void SetAutoConnect(bool on);

    CFTPManager* Manager() const { return manager_; }
    std::uint16_t Language() const { return language_; }
    /// The number of members that scripts can call.
    static int MemberCount();

    /// How long `Command` waits for the host program to attach a session, and for its logon.
    static constexpr std::chrono::seconds kAttachTimeout{30};
    static constexpr std::chrono::seconds kLogonTimeout{300};

protected:
    ~CXferOb() override;

private:
    class ManagerHandler final : public CEventHandler {
    public:
        explicit ManagerHandler(CXferOb& owner) : owner_(owner) {}
        int Dispatch(EVENT_RECORD* record) override;

    private:
        CXferOb& owner_;
    };

    int LangChangeCommand(std::uint32_t language) override;
    void OnSetManager(CFTPManager* manager);
    /// Opens a session for the profile and waits for it to be attached and logged on.
    bool AttachSession();
    /// A pumping wait for `event` or the script's abort; true when `event` ended it.
    bool WaitFor(Event& event, std::optional<std::chrono::milliseconds> timeout);
    std::string Text(int id) const;

    CModuleObject* module_ = nullptr;
    ManagerHandler manager_handler_{*this};
    std::unique_ptr<CEventObject> lang_event_;
    std::unique_ptr<CEventObject> manager_event_;
    ComPtr<IEventManager> events_;
    std::uint16_t language_ = 0;
    CFTPManager* manager_ = nullptr;
    std::shared_ptr<Event> attach_wait_;
    CHostEntry profile_;
    xfer::ScriptSinkSlot sink_;
    bool in_command_ = false;
};

}  // namespace keswin::ftp
