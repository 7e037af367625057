// The file-transfer side of the emulator document: the choice of the session's transfer method,
// its commands and their update rules.
#include "framework/session/all_em_doc.h"
#include "framework/session/base_view.h"
#include "framework/session/capture_controller.h"
#include "framework/session/session_texts.h"
#include "framework/session/ui/file_transfer_protocol_dialog.h"
#include "interfaces/host_application.h"
#include "platform/registry.h"

namespace keswin::session {
namespace {

constexpr const char* kSettings = "Session Settings";
constexpr const char* kXferMethodKey = "Xfer Method";
constexpr const char* kCategory = "TransferMethod";
// The FTP session's defaults, read once by the session that the next command opens.
constexpr const char* kFtpSettingsKey = "Software\\Varnel\\Velkor Keswin\\7.0\\DLLs\\FTP.DLL\\Settings";

}  // namespace

// Creates the transfer host if needed and then picks a method. With a config the saved name
// decides, and without one the communication method does. A host that already exists is kept, so a
// repeated call only chooses again.
void CAllEmDoc::ChooseTransferMethod(IConfigReadWrite* config) {
    if (!GetEventManager()) return;
    // Without installed transfer methods the session has no transfer host and no transfer commands.
    if (!xfer_host_ && HasTransferMethods()) {
        xfer_host_ = std::make_unique<CXferHost>(GetEventManager(), this);
        // From here on GetTransferAutomationObject of the base document can find the current
        // method. The pointer is not owned, which is why OnCloseDocument clears it before the host
        // is destroyed.
        SetTransferAutomationSource(xfer_host_.get());
    }
    if (!xfer_host_) return;
    const auto try_name = [this](const std::string& name) { return SetTransferMethodByName(name); };
    if (config) {
        std::string name;
        // A session file without an entry counts as FTP. If the named method cannot be attached
        // the name is cleared again, so the host does not carry the name of a method it lacks.
        config->RawGetString(kSettings, kXferMethodKey, "FTP", &name);
        xfer_host_->SetName(name);
        if (!try_name(name)) xfer_host_->SetName({});
        return;
    }
    const std::string comm = GetCommMethod() ? GetCommMethod()->name : std::string();
    bool set = false;
    if (comm == "MSAppc" || comm == "NVAppc") {
        set = false;
    } else if (comm == "Telnet") {
        // The second name is tried only when the first fails. On Telnet without an available FTP
        // module, SetTransferMethod returns 1 for FTP and IND$FILE gets its turn.
        set = try_name("FTP") || try_name("IND$FILE");
    } else {
        set = try_name("IND$FILE");
    }
    if (!set) xfer_host_->SetName({});
}

bool CAllEmDoc::HasTransferMethods() {
    IInventoryManager2* inventory = GetInventoryManager();
    InventoryNodeHandle node = nullptr;
    // FindObject reports success as 0, but the node is tested too, because it is the node that
    // proves the category exists.
    return inventory && inventory->FindObject(nullptr, kCategory, &node) == 0 && node;
}

// The name attached is the one the inventory returns in `listed`, not the caller's spelling, so a
// name typed in other case is stored the way the inventory writes it.
bool CAllEmDoc::SetTransferMethodByName(const std::string& name) {
    ITEMInfo info;
    std::string listed;
    return !name.empty() && GetCOMItemInfo(name, kCategory, &info, &listed) &&
           SetTransferMethod(info, listed) == 0;
}

int CAllEmDoc::SetTransferMethod(const ITEMInfo& item, const std::string& name) {
    if (!xfer_host_) return 1;
    // FTP runs as a module of the host application, so it is refused when there is no host or the
    // module is missing. Other methods go straight to the transfer host.
    if (item.clsid == CLSID_FtpTransfer) {
        IHostApplication* host = CurrentHostApplication();
        if (!host || !host->IsModuleAvailable("FTP")) return 1;
    }
    return xfer_host_->SetMethod(item.clsid, name, GetConnection(), ViewTarget());
}

bool CAllEmDoc::OnCommand(unsigned id) {
    // Transfer commands are offered first, then capture commands, and the base document gets what
    // neither claims. OnUpdateCommand keeps the same order, so the layer that runs a command also
    // decides whether it is enabled.
    if (OnTransferCommand(id) || OnCaptureCommand(id)) return true;
    return CVarnBaseDoc::OnCommand(id);
}

bool CAllEmDoc::OnUpdateCommand(unsigned id, ui::CommandState& state) {
    if (OnUpdateTransferCommand(id, state) || OnUpdateCaptureCommand(id, state)) return true;
    return CVarnBaseDoc::OnUpdateCommand(id, state);
}

bool CAllEmDoc::OnTransferCommand(unsigned id) {
    switch (id) {
        case emulator_command::XferSend:
        case emulator_command::XferReceive: {
            if (!xfer_host_) return true;
            // The request goes out as an event and not as a direct call, so whatever subscribed
            // under that name performs the transfer. The block's argument is 1 for a session with
            // binary translation and 0 otherwise.
            EventSource source(GetEventManager(),
                               id == emulator_command::XferSend ? "XferSend" : "XferReceive");
            EventBlock block{0, binary_translation_ ? 1 : 0, 0};
            source.Fire(block);
            return true;
        }
        case emulator_command::XferCommandMode:
            // FTP has no command mode inside this session and opens a session of its own in mode
            // 1. Another method runs its command mode itself against this view.
            if (xfer_host_ && xfer_host_->IsFtp()) {
                OpenFtpSession(1);
            } else if (xfer_host_) {
                xfer_host_->RunCommandMode(ViewTarget());
            }
            return true;
        case emulator_command::XferDragDrop:
            if (xfer_host_ && xfer_host_->IsFtp()) OpenFtpSession(0);
            return true;
        case emulator_command::XferProtocol: {
            if (!xfer_host_) return true;
            ITEMInfo chosen;
            std::string chosen_name;
            if (!RunFileTransferProtocolDialog(GetInventoryManager(), this, GetView(), &chosen, &chosen_name))
                return true;
            // Success rebuilds the menu and marks the document modified, since the session file
            // keeps the method's name. A failure is shown to the user and does neither.
            if (SetTransferMethod(chosen, chosen_name) != 0) {
                IHostApplication* host = CurrentHostApplication();
                const std::string text = LoadTextUtf8(xfer_text::kCannotInitialize, SessionLanguage());
                if (host) host->ShowMessage(ViewTarget(), text, "", mb::Ok | mb::IconExclamation);
            } else {
                UpdateMenu();
                SetModifiedFlag(true);
            }
            return true;
        }
        case emulator_command::XferProperties:
            if (xfer_host_) xfer_host_->ShowProperties(ViewTarget());
            return true;
        default:
            return false;
    }
}

// Passes this session's defaults to the FTP session through registry values. They are written
// before OpenModuleSession and the key is deleted right after it returns, so the new session has
// to read them during that call.
void CAllEmDoc::OpenFtpSession(int mode) {
    IHostApplication* host = CurrentHostApplication();
    if (!host) return;
    std::string host_name;
    if (GetCommMethod() && GetCommMethod()->name == "Telnet") {
        // The size is 260 characters and a NUL, because GetHostName writes a terminator at index
        // 260 whatever the length of the name. On a connection other than Telnet the host name
        // stays empty.
        char text[261] = {};
        if (GetHostName(text) == 0) host_name = text;
    }
    Registry::CreateKey(RegistryRoot::LocalMachine, kFtpSettingsKey, true);
    Registry::SetValue(RegistryRoot::LocalMachine, kFtpSettingsKey, "DefaultHost",
                       RegistryValue::String(host_name));
    Registry::SetValue(RegistryRoot::LocalMachine, kFtpSettingsKey, "DefaultMode",
                       RegistryValue::Dword(static_cast<std::uint32_t>(mode)));
    Registry::SetValue(RegistryRoot::LocalMachine, kFtpSettingsKey, "DefaultXferMode",
                       RegistryValue::Dword(static_cast<std::uint32_t>(DefaultXferMode())));
    host->OpenModuleSession("FTP", GetEventManager(), SessionLanguage(), {});
    Registry::DeleteKeyTree(RegistryRoot::LocalMachine, kFtpSettingsKey);
}

bool CAllEmDoc::OnUpdateTransferCommand(unsigned id, ui::CommandState& state) {
    switch (id) {
        case emulator_command::XferSend:
        case emulator_command::XferReceive:
        case emulator_command::XferDragDrop:
        case emulator_command::XferCommandMode:
            // A transfer needs an attached method, a live and online connection, and no transfer
            // under way, which is state 0. The method has the last word through IsCommandHandled.
            // The null test must stay first.
            state.enabled = xfer_host_ && xfer_host_->HasMethod() && GetCommState() == kCommConnected &&
                            IsOnline() && xfer_host_->GetState() == 0 &&
                            xfer_host_->IsCommandHandled(static_cast<int>(id));
            return true;
        case emulator_command::XferProtocol:
            // Choosing a method needs no connection. It is blocked only while the present method
            // is busy, so that a running transfer does not lose its method.
            state.enabled = xfer_host_ && (!xfer_host_->HasMethod() || xfer_host_->GetState() == 0);
            return true;
        case emulator_command::XferProperties:
            state.enabled = xfer_host_ && xfer_host_->HasMethod() && xfer_host_->GetState() == 0;
            return true;
        default:
            return false;
    }
}

void CAllEmDoc::OnNotifyBeginDisconnect(bool by_host) {
    // A transfer cannot outlive its connection: the method ends it and reports the failure.
    if (xfer_host_ && xfer_host_->GetState() != 0) xfer_host_->Abort();
    CVarnBaseDoc::OnNotifyBeginDisconnect(by_host);
}

void CAllEmDoc::OnCloseDocument() {
    // A replay ends before the document: its thread feeds this document's hand-over.
    StopReplay();
    if (capture_ && capture_->engine()) capture_->engine()->Stop();
    // In the two earliest states this block is skipped and the transfer host is left to the
    // document's destructor. Otherwise the order matters: abort a running transfer, shut the
    // method down, withdraw the automation pointer, then destroy the host, so that a macro cannot
    // reach a deleted object.
    if (xfer_host_ && GetState() != DocState::Initializing && GetState() != DocState::FirstUpdate) {
        if (xfer_host_->GetState() != 0) xfer_host_->Abort();
        if (!xfer_host_->Name().empty() || xfer_host_->HasMethod()) xfer_host_->Shutdown();
        SetTransferAutomationSource(nullptr);
        xfer_host_.reset();
    }
    CVarnBaseDoc::OnCloseDocument();
}

}  // namespace keswin::session
