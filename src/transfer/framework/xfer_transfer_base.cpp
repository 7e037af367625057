/*
 * Takes a transfer from the menu or from automation up to the point where a method's own code
 * starts: it gathers the files, fixes the working folder and then changes the mode. The file
 * dialog and the modal calls fill the same file spec, count and name fields before `SetMode`, so
 * `OnModeChanged` finds them complete. The modal calls then pump messages until the mode is idle
 * again and judge success by the stored result. `Initialize` has to run first, because it makes
 * the progress window and the event subscriptions that the rest uses.
 */
#include "transfer/framework/xfer_transfer_base.h"

#include <algorithm>
#include <filesystem>

#include "interfaces/host_application.h"
#include "platform/text.h"
#include "utility/host_services.h"
#include "utility/message_box.h"
#include "utility/pumping_wait.h"

namespace keswin::xfer {
namespace {

// A function-local static is built on first use, so a factory registered during static
// initialisation finds it ready.
XferFileDialogFactory& DialogFactory() {
    static XferFileDialogFactory factory;
    return factory;
}

}  // namespace

void SetXferFileDialogFactory(XferFileDialogFactory factory) {
    DialogFactory() = std::move(factory);
}

std::unique_ptr<CXferFileDialogBase> CreateXferFileDialog(CXferTransferBase& method,
                                                          const XferFileDialogSetup& setup) {
    // Without a factory the null dialog reads as a cancelled selection in `RunFileSelection`, and
    // the mode stays idle.
    if (!DialogFactory()) return nullptr;
    return DialogFactory()(method, setup);
}

CXferTransferBase::CXferTransferBase(const XferModuleInfo& module) : module_(module) {
    // The event starts signalled to agree with the initial idle mode; from here on `SetMode` keeps
    // the two in step.
    idle_.Set();
}

CXferTransferBase::~CXferTransferBase() {
    // The event objects were given handler pointers into this object, so they go before the
    // progress window that `MinMaxNotify` reaches through `status_`.
    ReleaseEvents();
    status_.reset();
}

void CXferTransferBase::ReleaseEvents() {
    config_event_.reset();
    shutdown_event_.reset();
    lang_event_.reset();
    last_error_event_.reset();
    set_last_error_event_.reset();
    min_max_event_.reset();
    set_xfer_dir_event_.reset();
}

int CXferTransferBase::Initialize(TargetId session_window, IEventManager* events, HOSEOB*, HOSEOB*,
                                  LanguageId language) {
    language_ = language;
    events_ = ComPtr<IEventManager>(events);
    session_window_ = session_window;
    status_ = std::make_unique<CXferStatus>(session_window, this, std::string(module_.resource_key),
                                            module_.help_file_id);

    const auto subscribe = [&](std::string_view name, CEventHandler* handler) {
        auto event = std::make_unique<CEventObject>(events, name, handler);
        // A zero handle means the subscription failed; handing back null turns that into the
        // simple pointer test below.
        if (event->Handle() == 0) event.reset();
        return event;
    };
    // The handler bases derive from `CEventHandler` separately, so a plain `this` would be
    // ambiguous; the cast picks whose `Dispatch` receives the event.
    config_event_ = subscribe("ConfigUsingFile", static_cast<CConfigUsingFileHandler*>(this));
    shutdown_event_ = subscribe("XferShutdown", static_cast<CXferShutdownHandler*>(this));
    lang_event_ = subscribe("LangChangeEvent", static_cast<CLangChangeEventHandler*>(this));
    last_error_event_ = subscribe("XferLastError", static_cast<CXferLastErrorHandler*>(this));
    set_last_error_event_ = subscribe("XferSetLastError", static_cast<CXferSetLastErrorHandler*>(this));
    min_max_event_ = subscribe("XferMinMaxNotify", static_cast<CXferMinMaxNotifyHandler*>(this));
    if (!events || !config_event_ || !shutdown_event_ || !lang_event_ || !last_error_event_ ||
        !set_last_error_event_ || !min_max_event_) {
        ReleaseEvents();
        status_.reset();
        events_ = nullptr;
        return 1;
    }
    // Zero asks for the UI language. The return value is dropped, so initialisation succeeds even
    // when no host application is there to load the texts.
    LangChangeCommand(0);
    return 0;
}

// Needs the event manager stored by `Initialize`. It stands outside the all-or-nothing set there,
// so a method decides for itself whether a failure matters.
bool CXferTransferBase::SubscribeSetXferDir() {
    set_xfer_dir_event_ = std::make_unique<CEventObject>(events_.Get(), "XferSetXferDir",
                                                         static_cast<CXferSetXferDirHandler*>(this));
    if (set_xfer_dir_event_->Handle() != 0) return true;
    set_xfer_dir_event_.reset();
    return false;
}

int CXferTransferBase::LangChangeCommand(std::uint32_t language) {
    language_ = language != 0 ? static_cast<LanguageId>(language) : GetUILanguage();
    IHostApplication* host = CurrentHostApplication();
    if (!host) return 1;
    return host->SelectLanguageResources(module_.resource_key, language_) ? 0 : 1;
}

int CXferTransferBase::QueryCapability(int* out) {
    if (out) *out = 1;
    return 0;
}

int CXferTransferBase::GetState(int* out) {
    if (out) *out = Mode();
    return 0;
}

int CXferTransferBase::IsCommandHandled(int command) {
    return command == xfer_command::kSend || command == xfer_command::kProperties ||
                   command == xfer_command::kReceive
               ? 1
               : 0;
}

// The mode is stored before the event is set, so a waiter that wakes already reads idle. A worker
// must store its result before it goes idle, because `SendFiles` and `ReceiveFiles` read it as
// soon as they wake.
void CXferTransferBase::SetMode(int mode) {
    mode_ = mode;
    if (mode == kXferIdle) {
        idle_.Set();
    } else {
        idle_.ResetEvent();
    }
    OnModeChanged(mode);
}

std::string CXferTransferBase::Text(unsigned id) const {
    return LoadXferText(module_.resource_key, id, language_);
}

std::string CXferTransferBase::DefaultFolder() {
    std::error_code error;
    const std::filesystem::path fallback = std::filesystem::current_path(error);
    return Host().GetFolder(HostFolder::FileDialogs, fallback).string();
}

int CXferTransferBase::Send(int translate) {
    // A return of 1 means only that a transfer is under way; a cancelled dialog still returns 0.
    if (Mode() != kXferIdle) return 1;
    translate_ = translate != 0;
    RunFileSelection(true);
    return 0;
}

int CXferTransferBase::Receive(int translate) {
    if (Mode() != kXferIdle) return 1;
    translate_ = translate != 0;
    RunFileSelection(false);
    return 0;
}

XferFileDialogSetup CXferTransferBase::FileDialogSetup(bool send, const std::string& filter) {
    XferFileDialogSetup setup;
    setup.send = send;
    setup.title = Text(send ? GetSendTitleId() : GetReceiveTitleId());
    setup.prompt = Text(send ? GetSendPromptId() : GetReceivePromptId());
    setup.filter = filter;
    const std::string default_folder = DefaultFolder();
    if (initial_folder_.empty()) initial_folder_ = default_folder;
    // The folder of the last transfer is offered only while the host's default is the one first
    // seen. With a first default of /home/a and a last folder /data the dialog opens in /data;
    // once the default becomes /home/b, it opens there.
    setup.start_folder =
        !last_folder_.empty() && initial_folder_ == default_folder ? last_folder_ : default_folder;
    setup.translate = translate_;
    setup.allow_multiple = send && AllowMultipleSend();
    setup.offer_host_name = !send && OfferHostFileName();
    if (setup.offer_host_name) setup.initial_name = Text(text_id::kUseHostFileName);
    setup.resource_key = std::string(module_.resource_key);
    setup.help_file_id = module_.help_file_id;
    setup.language = language_;
    setup.parent = session_window_;
    return setup;
}

std::unique_ptr<CXferFileDialogBase> CXferTransferBase::CreateFileDialog(bool send,
                                                                         const std::string& filter) {
    return CreateXferFileDialog(*this, FileDialogSetup(send, filter));
}

bool CXferTransferBase::RunFileSelection(bool send) {
    auto dialog = CreateFileDialog(send, Text(text_id::kFilter));
    if (!dialog || !dialog->DoModal()) return false;
    files_.Clear();
    files_.FromDialog(dialog->SelectedPaths());
    if (!send && files_.Count() > 0) {
        // Names count from 1. The constant, its translated text and "-" all mean that the host
        // names the file, which the rest of the code sees as an empty name.
        const std::string first = files_.GetName(1);
        if (first == kUseHostFileName || first == Text(text_id::kUseHostFileName) || first == "-")
            files_.SetName(1, "");
    }
    translate_ = dialog->Translate();
    if (send) {
        file_spec_ = files_.Join(&total_bytes_);
        // The count comes from the separators: "a|b|c" holds two bars, hence three files. An empty
        // spec would otherwise count as one.
        file_count_ = file_spec_.empty()
                          ? 0
                          : 1 + static_cast<int>(std::count(file_spec_.begin(), file_spec_.end(), '|'));
    } else {
        file_spec_ = files_.Join();
        total_bytes_ = 0;
        file_count_ = 0;
    }
    // Drops the second name of an earlier automation call, which would otherwise be applied to
    // this transfer.
    as_name_.clear();
    SetWorkingFolder();
    AfterFileSelection();
    SetResult(kXferResultOk);
    last_folder_ = files_.GetFolder();
    // The mode changes only after spec, folder and result are set, since `OnModeChanged` may wake
    // a worker at once.
    SetMode(send ? kXferSending : kXferReceiving);
    dialog->OnAccepted();
    return true;
}

// Only the first path counts: "/data/in/a.txt|b.txt" gives /data/in. A bare name falls back to the
// folder set by `SetXferDir`, then to the default folder.
void CXferTransferBase::SetWorkingFolder() {
    const std::string first = file_spec_.substr(0, file_spec_.find('|'));
    std::string folder;
    const auto slash = first.rfind('/');
    if (slash != std::string::npos) {
        // For "/a.txt" the slash is at 0 and is kept, giving "/" instead of an empty folder.
        folder = first.substr(0, slash == 0 ? 1 : slash);
    } else if (!transfer_folder_.empty()) {
        folder = transfer_folder_;
    } else {
        folder = DefaultFolder();
    }
    std::error_code error;
    // This moves the working folder of the whole process. An error is ignored and leaves the
    // previous folder in force.
    if (!folder.empty()) std::filesystem::current_path(folder, error);
    // Cleared whichever branch was taken, so the folder serves one transfer at most.
    transfer_folder_.clear();
}

void CXferTransferBase::PrepareModal(const std::string& files, const std::string& second_name) {
    files_.Clear();
    files_.FromText(files);
    file_spec_ = files;
    file_count_ = files_.Count();
    as_name_ = second_name;
    SetWorkingFolder();
    AfterFileSelection();
}

// Messages keep running during the wait because the dialog, and transfers that work on this
// thread, depend on them. The event is manual-reset, so a transfer that ended before the wait
// began still releases it.
void CXferTransferBase::WaitUntilIdle() {
    while (Mode() != kXferIdle) {
        Waitable* objects[] = {&idle_};
        if (PumpingWait(objects) == kWaitCancelled) break;
    }
}

bool CXferTransferBase::SendFiles(const std::string& files, const std::string& as_name) {
    if (Mode() != kXferIdle) return false;
    PrepareModal(files, as_name);
    // Success is the starting value; a method has to store any other result before it goes idle.
    SetResult(kXferResultOk);
    SetMode(kXferSending);
    WaitUntilIdle();
    return Result() == kXferResultOk;
}

bool CXferTransferBase::ReceiveFiles(const std::string& target, const std::string& remote_name) {
    if (Mode() != kXferIdle) return false;
    PrepareModal(target, remote_name);
    remote_name_ = remote_name;
    SetResult(kXferResultOk);
    SetMode(kXferReceiving);
    WaitUntilIdle();
    return Result() == kXferResultOk;
}

int CXferTransferBase::ShowMessage(const std::string& text, const std::string& caption, unsigned style) {
    const TargetId owner = status_ && status_->HasDialog() ? status_->DialogWindow() : session_window_;
    if (IHostApplication* host = CurrentHostApplication())
        return host->ShowMessage(owner, text::Cp1252ToUtf8(text), text::Cp1252ToUtf8(caption), style);
    MessageBoxRequest request;
    request.text = text;
    request.caption = caption;
    request.style = style;
    return ShowMessageBox(request);
}

int CXferTransferBase::MinMaxNotify(int hide) {
    if (status_) status_->Show(hide != 0);
    return 0;
}

int CXferTransferBase::SetXferDir(const char* folder) {
    transfer_folder_ = folder ? folder : "";
    return 0;
}

void CXferTransferBase::OnUserAbort() {
    // The result is stored before `Abort`, which may end the mode at once and release a modal
    // caller that must not read success.
    SetResult(kXferResultNone);
    Abort();
}

void CXferTransferBase::FireSetModified(bool modified) {
    if (!events_) return;
    CEventObject event(events_.Get(), "XferSetModifiedFlag", nullptr);
    EventBlock block{0, modified ? 1 : 0, 0};
    event.Fire(block);
}

std::string CXferTransferBase::TranslationTypeName() {
    if (!events_) return {};
    std::string name;
    CEventObject event(events_.Get(), "XlateGetType", nullptr);
    // The address of the local string travels in the block, so an answer has to be written before
    // `Fire` returns.
    EventBlock block{0, reinterpret_cast<std::intptr_t>(&name), 0};
    event.Fire(block);
    return name;
}

}  // namespace keswin::xfer
