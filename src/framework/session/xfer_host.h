#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/session/event_subscription.h"
#include "interfaces/script_object_owner.h"
#include "interfaces/transfer_automation.h"
#include "interfaces/transfer_method.h"
#include "platform/ui/menu_description.h"

namespace keswin::session {

class CAllEmDoc;
class CConnection;

/// Text numbers of the transfer host and its dialogs.
namespace xfer_text {
inline constexpr unsigned kNoProtocols = 3775;  // "No file transfer protocols available"
inline constexpr unsigned kProtocolBusy = 3780;
inline constexpr unsigned kCannotInitialize = 3781;
inline constexpr unsigned kProtocolCaption = 3782;
inline constexpr unsigned kProtocolPrompt = 3783;
}  // namespace xfer_text

/// Makes the texts above findable (the transfer host and its dialogs call it before they load one).
void EnsureXferHostTexts();

/// The file-transfer method of one emulator session: chooses it by class identifier, creates and
/// initialises it with the session's event manager, hoses, view and language, forwards the
/// session's transfer commands and notifications to it, answers "XferSend", "XferReceive" and
/// "XferSetModifiedFlag" for it, and hands scripts its `Transfer` object. The emulator document
/// owns it; UI thread only.
class CXferHost final : public ITransferAutomationSource {
public:
    CXferHost(IEventManager* events, CAllEmDoc* document);
    ~CXferHost() override;
    CXferHost(const CXferHost&) = delete;
    CXferHost& operator=(const CXferHost&) = delete;

    /// 0 when the class is set (or already current); 1 when it cannot be created, refuses to let
    /// the current one go, or fails to initialise (then the session has no method).
    int SetMethod(const Guid& clsid, const std::string& name, CConnection* connection, TargetId view);
    bool Initialize();
    /// 0 when passed on; 1 when there is no method or the method refused.
    int Send(int flag);
    int Receive(int flag);
    int GetState();
    int Abort();
    /// 0 when the method was released; otherwise its refusal.
    int Shutdown();
    bool ShowProperties(TargetId view);
    bool InsertMenuItems(ui::MenuDescription* menu);
    bool RunCommandMode(TargetId view);
    bool NotifyXferMethod(int type, std::intptr_t a, std::intptr_t b);
    bool IsCommandHandled(int command);
    bool LoadSettings();
    /// Shows text `id` of the session texts with the view as parent.
    void ShowMessage(unsigned id);

    bool HasMethod() const { return static_cast<bool>(method_); }
    bool IsInitialized() const { return initialized_; }
    bool IsFtp() const { return ftp_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const Guid& ClassId() const { return clsid_; }
    /// The `Transfer` object of scripts: the method's sink, which moves to the next method when the
    /// protocol changes. Null without a method.
    ComPtr<IDispatch> ScriptObject();
    ITransferMethod* Method() const { return method_.Get(); }
    // ITransferAutomationSource: what a script's Transfer root reaches.
    ComPtr<ITransferMethod> CurrentTransferMethod() override { return method_; }

private:
    ComPtr<IEventManager> events_;
    CAllEmDoc* document_;
    ComPtr<ITransferMethod> method_;
    CConnection* connection_ = nullptr;
    TargetId view_ = 0;
    Guid clsid_{};
    bool initialized_ = false;
    int capability_ = 0;
    bool ftp_ = false;
    std::string name_;
    std::vector<std::unique_ptr<EventSubscription>> handlers_;
};

/// Edits the Transfer popup of a session menu for a transfer method.
class CXferMenuEditor final : public ITransferMenu {
public:
    explicit CXferMenuEditor(ui::MenuDescription& menu) : menu_(menu) {}
    void InsertItem(int command, std::string_view text) override;
    void RemoveItem(int command) override;

private:
    ui::MenuDescription& menu_;
};

}  // namespace keswin::session
