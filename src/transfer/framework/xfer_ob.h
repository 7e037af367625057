#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "interfaces/script_object_owner.h"
#include "interfaces/transfer_method.h"
#include "platform/automation.h"
#include "transfer/framework/script_sink.h"
#include "transfer/framework/xfer_transfer_base.h"
#include "utility/module_object.h"

namespace keswin::xfer {

/// What a method module puts into its `CXferOb`: the protocol name that scripts read, the method
/// object, and the module's counts (null in a process without the module frame, as in tests).
struct XferObDescription {
    std::string_view protocol_name;  ///< "KERMIT", "ORLISK"
    std::function<std::unique_ptr<CXferTransferBase>()> create_method;
    CModuleObject* (*module)() = nullptr;
};

/// The COM object of a transfer-method module: what the session's transfer host creates by class
/// identifier and drives through `ITransferMethod`, the owner of the method object to which it
/// forwards every call, and the `Transfer` object of session scripts (35 members; the script
/// holds a sink that the session moves to the next method when the protocol changes).
class CXferOb final : public ComObject<ITransferMethod, IDispatch, IScriptObjectOwner> {
public:
    /// The module factory's create function: `outer` must be null.
    static HRESULT Create(const XferObDescription& description, IUnknown* outer, const Guid& iid, void** out);
    explicit CXferOb(const XferObDescription& description);

    // ITransferMethod
    int Initialize(IEventManager* events, HOSEOB* to_host, HOSEOB* from_host, TargetId view,
                   std::uint16_t language) override;
    int QueryCapability(int* out) override { return method_->QueryCapability(out); }
    int QueryOption(int option, int* out) override;
    int Send(int translate) override { return method_->Send(translate); }
    int Receive(int translate) override { return method_->Receive(translate); }
    int GetState(int* out) override { return method_->GetState(out); }
    int Abort() override { return method_->Abort(); }
    int LoadSettings(IConfigReadWrite* config) override { return method_->DoConfig(config) != 0 ? 0 : 1; }
    int ShowProperties(TargetId view) override { return method_->ShowProperties(view); }
    int InsertMenuItems(ITransferMenu* menu) override { return method_->InsertMenuItems(menu); }
    int StartCommandMode(TargetId view) override { return method_->StartCommandMode(view); }
    int Notify(int type, std::intptr_t a, std::intptr_t b) override { return method_->Notify(type, a, b); }
    int IsCommandHandled(int command) override { return method_->IsCommandHandled(command); }

    // IDispatch
    HRESULT GetIDOfName(std::string_view name, DispId* out) override;
    HRESULT Invoke(DispId id, DispatchKind kind, std::vector<Variant>& arguments, Variant* result) override;

    // IScriptObjectOwner
    HRESULT GetSink(IScriptSink** out) override;
    HRESULT SetSink(IScriptSink* sink) override;

    // Automation members that do more than pass a property on.
    bool Command(const std::string& line);
    std::string ProtocolName() const { return std::string(protocol_name_); }
    void Setup(const std::string& options);

    CXferTransferBase& Method() { return *method_; }
    IEventManager* Events() const { return events_.Get(); }
    /// The number of members that scripts can call (methods and properties).
    static int MemberCount();

protected:
    ~CXferOb() override;

private:
    std::string_view protocol_name_;
    CModuleObject* module_ = nullptr;
    ComPtr<IEventManager> events_;
    std::unique_ptr<CXferTransferBase> method_;
    ScriptSinkSlot sink_;
};

}  // namespace keswin::xfer
