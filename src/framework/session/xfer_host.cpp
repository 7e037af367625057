/*
 * Holds the current transfer method of a session and stands between it and the rest of the
 * program. SetMethod creates a method, retires the one before it and moves the script sink across;
 * Send, Receive and the other calls are then forwarded, and give a failure or neutral answer while
 * there is no method. Transfer requests also arrive as named events, whose handlers call the same
 * methods. A reported capability of 0 puts initialisation off until a transfer starts.
 */
#include "framework/session/xfer_host.h"

#include <QString>

#include "framework/session/all_em_doc.h"
#include "framework/session/connection.h"
#include "framework/session/session_texts.h"
#include "interfaces/config.h"
#include "interfaces/host_application.h"
#include "platform/com_creation.h"
#include "utility/message_box.h"
#include "utility/string_tables.h"

namespace keswin::session {
namespace {

constexpr StringEntry kTexts[] = {
    {xfer_text::kNoProtocols, "No file transfer protocols available"},
    {xfer_text::kProtocolBusy,
     "The current file transfer protocol is busy.  Unable to change protocols at this time."},
    {xfer_text::kCannotInitialize, "Unable to initialize the selected file transfer protocol."},
    {xfer_text::kProtocolCaption, "File Transfer Protocol"},
    {xfer_text::kProtocolPrompt, "Select a file transfer protocol for this session."},
};

// Ties the table to the lifetime of one static object: it is registered on first use and taken out
// again at program end.
struct TextRegistration {
    TextRegistration() { RegisterStringTable(kSessionTextsKey, kTexts); }
    ~TextRegistration() { UnregisterStringTable(kSessionTextsKey, kTexts); }
};

// Searches depth first and returns the list that directly holds the command, with its index in
// `at`, so that the caller can change, erase or append there. A popup is not a match even if its
// number is the same. `at` is left alone when nothing is found.
std::vector<ui::MenuItem>* FindItems(std::vector<ui::MenuItem>& items, int command, std::size_t* at) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].id == static_cast<unsigned>(command) && !items[i].IsPopup()) {
            *at = i;
            return &items;
        }
        if (items[i].IsPopup()) {
            if (auto* found = FindItems(items[i].children, command, at)) return found;
        }
    }
    return nullptr;
}

}  // namespace

// Changes the command in place when the menu already has it, otherwise appends it. The part after
// a tab is the shortcut: in "Send\tCtrl+S" the tab is at 4, and mid(5) gives "Ctrl+S". The label
// keeps the whole text.
void CXferMenuEditor::InsertItem(int command, std::string_view text) {
    const QString label = QString::fromUtf8(text.data(), static_cast<int>(text.size()));
    const int tab = label.indexOf(QLatin1Char('\t'));
    std::size_t at = 0;
    if (auto* items = FindItems(menu_, command, &at)) {
        (*items)[at].text = label;
        // Without a tab the item keeps the shortcut it had.
        if (tab >= 0) (*items)[at].shortcut = QKeySequence(label.mid(tab + 1));
        return;
    }
    // A command the menu does not have yet goes to the popup of the transfer commands.
    if (auto* items = FindItems(menu_, xfer_command::kSend, &at)) {
        // The new item goes to the end of the list that holds the Send command. A menu without
        // that command is left unchanged.
        items->push_back(ui::MenuItem::Command(static_cast<unsigned>(command), label,
                                               tab >= 0 ? QKeySequence(label.mid(tab + 1)) : QKeySequence()));
    }
}

void CXferMenuEditor::RemoveItem(int command) {
    std::size_t at = 0;
    if (auto* items = FindItems(menu_, command, &at))
        items->erase(items->begin() + static_cast<std::ptrdiff_t>(at));
}

void EnsureXferHostTexts() {
    // A local static is built once, so repeated calls register nothing twice.
    static const TextRegistration registration;
}

CXferHost::CXferHost(IEventManager* events, CAllEmDoc* document) : events_(events), document_(document) {
    EnsureXferHostTexts();
    // The handlers capture `this`, so the subscriptions are owned here and must not outlive the
    // host.
    const auto add = [this](const char* name, EventSubscription::Handler handler) {
        handlers_.push_back(std::make_unique<EventSubscription>(events_.Get(), name, std::move(handler)));
    };
    // The outcome travels in the block's result, 0 for success; the handler's own return value is
    // 1 either way.
    add("XferSend", [this](EventBlock* block) {
        if (block) block->result = Send(static_cast<int>(block->arg));
        return 1;
    });
    add("XferReceive", [this](EventBlock* block) {
        if (block) block->result = Receive(static_cast<int>(block->arg));
        return 1;
    });
    add("XferSetModifiedFlag", [this](EventBlock* block) {
        // The flag reaches the document just while a method is set.
        if (block && method_ && document_) document_->SetModifiedFlag(block->arg != 0);
        return 1;
    });
}

CXferHost::~CXferHost() {
    if (method_) {
        // Scripts that still hold the Transfer object get failures from now on.
        if (ComPtr<IScriptObjectOwner> owner = method_.As<IScriptObjectOwner>()) owner->SetSink(nullptr);
        method_ = nullptr;
    }
    // Dropped after the method is released, while the members that the handlers use still exist.
    handlers_.clear();
}

int CXferHost::SetMethod(const Guid& clsid, const std::string& name, CConnection* connection, TargetId view) {
    // The class identifier survives Shutdown, so method_ must be tested too; otherwise the same
    // class could not be set again after a release. When the class is already current, the name,
    // connection and view passed in are ignored.
    if (method_ && clsid_ == clsid) return 0;
    // The new method is created before the old one is touched, so a failed creation leaves the
    // session with the method it had.
    ComPtr<ITransferMethod> created = CreateInstance<ITransferMethod>(clsid);
    if (!created) return 1;
    const bool replacing = static_cast<bool>(method_);
    ComPtr<IScriptSink> sink;
    if (replacing) {
        ComPtr<IScriptObjectOwner> owner = method_.As<IScriptObjectOwner>();
        // The sink must be taken before Shutdown, which detaches it from the old method. It is
        // handed to the new one at the end, so scripts keep the same object.
        if (owner) owner->GetSink(sink.Put());
        if (Shutdown() != 0) {
            ShowMessage(xfer_text::kProtocolBusy);
            return 1;
        }
    }
    method_ = created;
    connection_ = connection;
    view_ = view;
    clsid_ = clsid;
    ftp_ = clsid == CLSID_FtpTransfer;
    name_ = name;
    initialized_ = false;
    capability_ = 0;
    method_->QueryCapability(&capability_);
    // A nonzero capability asks for initialisation now. With 0 the method is set without it, and
    // Send and Receive initialise it.
    if (capability_ != 0 && !Initialize()) {
        // A method that could not start is not kept: the session has none, and says so.
        method_ = nullptr;
        name_.clear();
        clsid_ = {};
        ftp_ = false;
        return 1;
    }
    // A replacement reads the document's saved settings here; for a first method that is left to
    // the caller.
    if (replacing) LoadSettings();
    if (sink) {
        if (ComPtr<IScriptObjectOwner> owner = method_.As<IScriptObjectOwner>()) owner->SetSink(sink.Get());
    }
    return 0;
}

// The hoses are null without a connection and the language is 0 without a document; the method is
// still asked to start.
bool CXferHost::Initialize() {
    if (!method_) return false;
    HOSEOB* to_host = connection_ ? connection_->HoseToHost() : nullptr;
    HOSEOB* from_host = connection_ ? connection_->HoseFromHost() : nullptr;
    const std::uint16_t language = document_ ? document_->SessionLanguage() : 0;
    initialized_ = method_->Initialize(events_.Get(), to_host, from_host, view_, language) == 0;
    return initialized_;
}

int CXferHost::Send(int flag) {
    if (!method_) return 1;
    // With capability 0 the method is initialised anew before each transfer, here and in Receive,
    // even if an earlier one succeeded.
    if (capability_ == 0 && !Initialize()) return 1;
    return method_->Send(flag) == 0 ? 0 : 1;
}

int CXferHost::Receive(int flag) {
    if (!method_) return 1;
    if (capability_ == 0 && !Initialize()) return 1;
    return method_->Receive(flag) == 0 ? 0 : 1;
}

int CXferHost::GetState() {
    if (!method_) return 0;
    int state = 0;
    method_->GetState(&state);
    return state;
}

int CXferHost::Abort() {
    return method_ ? method_->Abort() : 1;
}

int CXferHost::Shutdown() {
    // Listeners are asked first, and a nonzero result in the block is a refusal. The result starts
    // at 0, so the method is released if nobody objects.
    EventSource source(events_.Get(), "XferShutdown");
    EventBlock block{0, 0, 0};
    source.Fire(block);
    const int result = static_cast<int>(block.result);
    if (result == 0 && method_) {
        if (ComPtr<IScriptObjectOwner> owner = method_.As<IScriptObjectOwner>()) owner->SetSink(nullptr);
        method_ = nullptr;
        initialized_ = false;
    }
    return result;
}

bool CXferHost::ShowProperties(TargetId view) {
    if (!method_) return false;
    // A return of 1 from the method marks the document as changed. The function itself reports
    // whether there was a method to ask.
    if (method_->ShowProperties(view) == 1 && document_) document_->SetModifiedFlag(true);
    return true;
}

bool CXferHost::InsertMenuItems(ui::MenuDescription* menu) {
    if (!method_) return false;
    // A null menu is passed on as null, so the method can still answer. Otherwise the editor lives
    // just for this call and the method must not keep it.
    if (!menu) return method_->InsertMenuItems(nullptr) != 1;
    CXferMenuEditor editor(*menu);
    return method_->InsertMenuItems(&editor) != 1;
}

bool CXferHost::RunCommandMode(TargetId view) {
    return method_ && method_->StartCommandMode(view) != 1;
}

bool CXferHost::NotifyXferMethod(int type, std::intptr_t a, std::intptr_t b) {
    return method_ && method_->Notify(type, a, b) != 1;
}

bool CXferHost::IsCommandHandled(int command) {
    return method_ && method_->IsCommandHandled(command) != 0;
}

bool CXferHost::LoadSettings() {
    // A document that has no path yet has no saved settings to read, so the method keeps its own.
    if (!method_ || !document_) return false;
    const std::string path = document_->GetPathName().string();
    if (path.empty()) return false;
    ComPtr<IConfigReadWrite> config = CreateInstance<IConfigReadWrite>(CLSID_ConfigReadWrite);
    if (!config) return false;
    config->Open(path.c_str(), false, document_->GetSessionResourceType(), "");
    method_->LoadSettings(config.Get());
    return true;
}

void CXferHost::ShowMessage(unsigned id) {
    const std::string text = LoadTextUtf8(id, document_ ? document_->SessionLanguage() : 0);
    IHostApplication* host = CurrentHostApplication();
    // Without a host application the text is shown in a plain message box, with no parent view or
    // caption set.
    if (!host) {
        MessageBoxRequest request;
        request.text = text;
        ShowMessageBox(request);
        return;
    }
    host->ShowMessage(view_, text, host->GetApplicationName(), mb::Ok | mb::IconExclamation);
}

ComPtr<IDispatch> CXferHost::ScriptObject() {
    if (!method_) return nullptr;
    // A method that is no sink owner is offered as the script object itself, if it supports
    // IDispatch. For an owner without a sink the result is null.
    ComPtr<IScriptObjectOwner> owner = method_.As<IScriptObjectOwner>();
    if (!owner) return method_.As<IDispatch>();
    ComPtr<IScriptSink> sink;
    if (owner->GetSink(sink.Put()) != S_OK || !sink) return nullptr;
    return sink.As<IDispatch>();
}

}  // namespace keswin::session
