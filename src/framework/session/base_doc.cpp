/*
 * Carries a session from construction to clean-up: it joins the connection, the scripting, the
 * menus and the host application around one event manager. Connection notices drive a small set of
 * flags, which decide whether the session closes, reconnects or stays after a disconnect. Host
 * data enters through ProtectedCommReceive, which offers it to waiting scripts before CommReceive
 * shows it, while keys leave through SendData. Script waits are shared between threads under one
 * mutex and used through copies. Commands and their update rules come in pairs, and a false result
 * passes a command on to the caller.
 */
#include "framework/session/base_doc.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "framework/session/base_frame.h"
#include "framework/session/base_view.h"
#include "framework/session/session_automation.h"
#include "framework/session/session_messages.h"
#include "framework/session/session_options.h"
#include "framework/session/session_scripting.h"
#include "framework/session/session_texts.h"
#include "framework/session/ui/existing_macros_dialog.h"
#include "framework/session/ui/macros_dialog.h"
#include "framework/session/ui/new_session_dialog.h"
#include "interfaces/data_trace.h"
#include "interfaces/host_application.h"
#include "interfaces/transfer_automation.h"
#include "platform/com_creation.h"
#include "platform/text.h"
#include "platform/ui/document_template.h"
#include "utility/dispatch_helpers.h"
#include "utility/host_services.h"
#include "utility/languages.h"
#include "utility/varn_win_app.h"

namespace keswin::session {

namespace {

// The pause between a disconnect by the host and the automatic attempt to connect again.
constexpr auto kReconnectDelay = std::chrono::milliseconds(750);

// The texts of the error codes a method reports, by code.
constexpr unsigned kErrorTexts[] = {
    text_id::NoError,           text_id::CommunicationError,
    text_id::OutOfMemory,       text_id::SocketsNotFound,
    text_id::SocketsVersion,    text_id::UnableToConnect,
    text_id::HostNotFound,      text_id::HostUnavailable,
    text_id::HostUnreachable,   text_id::ConnectionTimedOut,
    text_id::ConnectionRefused, text_id::DisconnectedByHost,
    text_id::NetworkError,      text_id::ConnectionNoLongerValid,
    text_id::BlankError,        text_id::BlankError,
};
// Bounds the state that OnNotifyCommError accepts: 0 to 3 may pick a text by error code, and any
// other value gets the general text.
constexpr int kStateCount = 4;

// A language of 0 means that none is set, and English stands in for it.
std::uint16_t DefaultLanguage() {
    const LanguageId language = GetSessionLanguage();
    return language ? language : kLanguageEnglish;
}

}  // namespace

// ---- construction and clean-up ---------------------------------------------------------------------

CVarnBaseDoc::CVarnBaseDoc(const Personality& personality)
    : personality_(personality), resource_key_(personality.resource_key) {
    language_ = DefaultLanguage();
    // The method learns from this which kind of session it serves (3270: TN3270E, then TN3270).
    terminal_family_ = personality.terminal_family;
    scripting_ = std::make_unique<CSessionScripting>(*this);
    Initialize();
    if (IHostApplication* host = CurrentHostApplication()) host->RegisterDocument(this);
    NotifyDocumentCreated(this);
}

// CleanUp releases nearly everything but leaves the host-name subscription, which is dropped here
// before the event manager it belongs to. The host application is told last, when nothing of the
// session is left running.
CVarnBaseDoc::~CVarnBaseDoc() {
    NotifyDocumentDestroyed(this);
    CleanUp();
    host_name_event_.reset();
    inventory_.Reset();
    events_.Reset();
    if (IHostApplication* host = CurrentHostApplication()) host->UnregisterDocument(this);
}

// Ends in Initialized only when the event manager exists and the subscriptions and sources tested
// below are valid. Otherwise it cleans up and leaves the state at Failed, which is how a failure
// shows, since nothing is thrown or returned.
void CVarnBaseDoc::Initialize() {
    state_ = DocState::Initializing;
    if (IHostApplication* host = CurrentHostApplication()) SetInventoryManager(host->GetInventoryManager());
    events_ = CreateInstance<IEventManager>(CLSID_EventManager);
    if (events_) {
        lang_change_event_ =
            std::make_unique<EventSubscription>(events_.Get(), "LangChangeEvent", [this](EventBlock* block) {
                if (!block) return 0;
                LangChangeCommand(static_cast<std::uint16_t>(block->arg));
                return 1;
            });
        // The block's argument carries the address of the caller's buffer, and the result carries
        // GetHostName's code. This subscription is made before the connection, so a method can ask
        // for the name from the start.
        host_name_event_ = std::make_unique<EventSubscription>(
            events_.Get(), "MiscGetHostNameEvent", [this](EventBlock* block) {
                if (!block) return 0;
                block->result = GetHostName(reinterpret_cast<char*>(block->arg));
                return 1;
            });
        connection_ = std::make_unique<CConnection>(events_.Get());
        term_type_event_ = std::make_unique<EventSubscription>(
            events_.Get(), "CommNotifyTermType", [this](EventBlock* block) {
                if (!block) return 0;
                block->result = DoNotifyTermType(reinterpret_cast<COMM_TERMTYPE*>(block->arg));
                return 1;
            });
        set_term_type_event_ = std::make_unique<EventSource>(events_.Get(), "CommSetTermType");
        send_break_event_ = std::make_unique<EventSource>(events_.Get(), "CommSendBreak");
        clear_port_event_ = std::make_unique<EventSource>(events_.Get(), "CommClearPort");
        if (lang_change_event_->IsValid() && host_name_event_->IsValid() && term_type_event_->IsValid() &&
            set_term_type_event_->IsValid() && send_break_event_->IsValid() && clear_port_event_->IsValid()) {
            // A language of 0 keeps the current one and does not mark the document modified; the
            // call is made for the loading of the language resources and the first menu. No frame
            // exists yet, so the title is left alone.
            LangChangeCommand(0);
            state_ = DocState::Initialized;
            return;
        }
    }
    CleanUp();
    state_ = DocState::Failed;
}

// Tolerates a second run, as happens when a failed Initialize is followed by the destructor:
// members are tested or already reset. Scripts end first, because they may be using the
// connection. The trace stops before the connection goes, because it was started on the
// connection's two hoses. Subscriptions go before the event manager.
void CVarnBaseDoc::CleanUp() {
    if (CVarnBaseView* view = GetView()) view->setEnabled(false);
    if (reconnect_timer_) reconnect_timer_->stop();
    AbortScripting(true);
    // Script objects that a macro still holds find no session from here on.
    if (scripting_) scripting_->CleanUp();
    // A virtual call. When it comes from the destructor the derived part is already gone and this
    // class's version runs, so a derived document cancels its own waits in its own destructor.
    CancelHostDataWaits();
    if (trace_) {
        trace_->Stop(ViewTarget());
        trace_.Reset();
        OnTraceCap(1);
    }
    connection_.reset();
    method_.reset();
    term_type_event_.reset();
    set_term_type_event_.reset();
    send_break_event_.reset();
    clear_port_event_.reset();
    lang_change_event_.reset();
    inventory_.Reset();
    // The host-name subscription lives until the destructor: a method may still ask while closing.
    if (!host_name_event_) events_.Reset();
}

void CVarnBaseDoc::SetInventoryManager(IInventoryManager2* inventory) {
    inventory_ = ComPtr<IInventoryManager2>(inventory);
}

CVarnBaseView* CVarnBaseDoc::GetView() const {
    return dynamic_cast<CVarnBaseView*>(FirstView());
}

CVarnBaseFrame* CVarnBaseDoc::GetFrame() const {
    CVarnBaseView* view = GetView();
    return view ? dynamic_cast<CVarnBaseFrame*>(view->GetParentFrame()) : nullptr;
}

// Stores the ids of view and frame, so that code on other threads can post messages without
// touching the widgets. They are a snapshot and must be taken again when the view or the frame
// changes; 0 stands for none.
void CVarnBaseDoc::CacheTargets() {
    view_target_ = ViewTarget();
    CVarnBaseFrame* frame = GetFrame();
    frame_target_ = frame ? frame->Id() : 0;
}

TargetId CVarnBaseDoc::ViewTarget() const {
    CVarnBaseView* view = GetView();
    return view ? view->Id() : 0;
}

void CVarnBaseDoc::SetTitle(const QString& title) {
    ui::Document::SetTitle(title);
    if (IHostApplication* host = CurrentHostApplication()) host->OnDocumentTitleChanged(this);
}

int CVarnBaseDoc::ShowMessage(const QString& text, unsigned type) {
    IHostApplication* host = CurrentHostApplication();
    // With no host application to show the box, the answer is the agreeing one: Yes for boxes with
    // Yes and No, OK for the rest. The low four bits of the type hold the set of buttons.
    if (!host) return (type & 0xF) == mb::YesNo || (type & 0xF) == mb::YesNoCancel ? mb::IdYes : mb::IdOk;
    return host->ShowMessage(ViewTarget(), text.toStdString(), host->GetApplicationName(), type);
}

// ---- connection state --------------------------------------------------------------------------------

bool CVarnBaseDoc::IsConnected() {
    return connection_ && connection_->IsActive();
}

bool CVarnBaseDoc::IsConnectedForOLEAutomation() {
    return connection_ && connection_->IsConnected();
}

STATE_COMM CVarnBaseDoc::GetCommState() {
    return connection_ ? connection_->GetState() : kCommDisconnected;
}

// The result does not always mean a connection. With a startup mode other than 2 the call returns
// true without connecting, after the settings dialog if one was asked for. It is false while an
// asynchronous connect is pending, when the dialog is cancelled and when the connection refuses.
bool CVarnBaseDoc::Connect(bool show_settings) {
    if (async_connect_pending_) return false;
    if (show_settings) {
        if (!connection_ || !connection_->ShowProperties(ViewTarget())) return false;
        SetModifiedFlag(true);
    }
    if (startup_mode_ != 2) return true;
    if (!connection_) return false;
    // A pending automatic reconnect is called off, so that it does not start a second attempt
    // beside this one.
    if (reconnect_timer_) reconnect_timer_->stop();
    return connection_->Connect() == 0;
}

bool CVarnBaseDoc::Disconnect() {
    if (!IsConnected()) return true;
    connection_->Disconnect();
    // The answer is read back from the connection, so it is false while a disconnect has been
    // asked for but is not finished.
    return !IsConnected();
}

void CVarnBaseDoc::SetStartupMode(int mode, bool connect_now) {
    startup_mode_ = mode;
    if (connect_now && mode == 2 && connection_ && !connection_->IsActive()) Connect(false);
}

void CVarnBaseDoc::AsynchConnect() {
    // The flag is cleared before anything else, because Connect refuses while it is set. If the
    // user cancels the dialog or the connect fails, the session closes.
    async_connect_pending_ = false;
    bool connected = false;
    if (connection_ && connection_->ShowProperties(ViewTarget())) connected = Connect(false);
    if (!connected) OnFileClose();
}

bool CVarnBaseDoc::SettingsDialog() {
    const bool ok = connection_ && connection_->ShowProperties(ViewTarget());
    if (ok) SetModifiedFlag(true);
    // A cancelled dialog also withdraws a connect request that was noted earlier.
    connect_requested_ = ok;
    return ok;
}

int CVarnBaseDoc::SendBreak() {
    EventBlock block{0, 0, 0};
    if (send_break_event_) send_break_event_->Fire(block);
    return static_cast<int>(block.result);
}

void CVarnBaseDoc::ClearPort() {
    EventBlock block{0, 0, 0};
    if (clear_port_event_) clear_port_event_->Fire(block);
}

void CVarnBaseDoc::SetTermType(COMM_TERMTYPE type) {
    // The block carries the address of this call's own parameter, so a receiver has to copy the
    // type during the event and must not keep the pointer.
    EventBlock block{0, reinterpret_cast<std::intptr_t>(&type), 0};
    if (set_term_type_event_) set_term_type_event_->Fire(block);
}

int CVarnBaseDoc::DoNotifyTermType(COMM_TERMTYPE* type) {
    if (type) NotifyTermType(*type);
    return 0;
}

// The destination must hold at least 261 bytes: up to 260 characters are copied, and index 260 is
// set to NUL whatever the length. A text of 300 characters arrives as its first 260. A method
// without a text gives an empty string and still 0; the result 1 means no buffer or no method, and
// nothing is written.
int CVarnBaseDoc::GetHostName(char* dest) {
    if (!dest || !connection_ || !connection_->HasMethod()) return 1;
    const char* text = connection_->GetDescriptionText();
    const std::size_t length = text ? std::min<std::size_t>(std::strlen(text), 260) : 0;
    if (length) std::memcpy(dest, text, length);
    dest[length] = '\0';
    dest[260] = '\0';
    return 0;
}

void CVarnBaseDoc::OnNotifyBeginConnect(const std::string& text) {
    connect_requested_ = true;
    disconnecting_ = false;
    if (connection_) connection_->OnBeginConnect();
}

void CVarnBaseDoc::OnNotifyConnected() {
    connect_requested_ = false;
    disconnecting_ = false;
    SetOnline(true);
}

void CVarnBaseDoc::OnNotifyBeginDisconnect(bool by_host) {
    connect_requested_ = false;
    disconnecting_ = true;
    // What the host sent before it closed is still delivered; only the user's own disconnect
    // drops the data that is still queued.
    if (connection_ && !by_host) connection_->OnBeginDisconnect();
}

// The tests run from strongest to weakest. An open close prompt keeps the decision to itself, a
// close that waited for the disconnect goes ahead, and a modal window suppresses the rest. After
// that only a disconnect by the host goes further: a macro may cancel, and then the session either
// reconnects or follows the user's option.
void CVarnBaseDoc::OnNotifyDisconnected(bool by_host) {
    connect_requested_ = false;
    disconnecting_ = false;
    if (close_prompt_showing_) return;
    if (close_after_disconnect_) {
        close_after_disconnect_ = false;
        OnFileClose();
        return;
    }
    if (QApplication::activeModalWidget()) return;
    if (CVarnBaseFrame* frame = GetFrame()) {
        if (QMdiArea* area = frame->mdiArea()) area->setActiveSubWindow(frame);
    }
    if (!by_host) return;
    bool cancel = false;
    if (RunQueryCloseMacro(0, &cancel) && cancel) return;
    if (connection_ && connection_->GetAutoReconnect()) {
        StartReconnectTimer();
    } else {
        DoDisconnectOptions();
    }
}

// The timer is made on first need and reused. Starting it while it runs begins the 750 ms anew, so
// several calls lead to one attempt. Closing is tested here and again when the timer fires,
// because the document can begin to close in between.
void CVarnBaseDoc::StartReconnectTimer() {
    if (state_ == DocState::Closing) return;
    if (!reconnect_timer_) {
        reconnect_timer_ = std::make_unique<QTimer>();
        reconnect_timer_->setSingleShot(true);
        QObject::connect(reconnect_timer_.get(), &QTimer::timeout, [this] {
            if (state_ == DocState::Closing) return;
            if (const TargetId view = ViewTarget())
                PostMessage(view, Message{RegisterMessage(kWmVlReconnect), 0, 0, nullptr});
        });
    }
    reconnect_timer_->start(kReconnectDelay);
}

void CVarnBaseDoc::DoDisconnectOptions() {
    IHostApplication* host = CurrentHostApplication();
    // With no host application the option counts as 0, and the session closes.
    const int option = host ? host->GetDisconnectOption() : 0;
    switch (option) {
        case 0:
            OnFileClose();
            break;
        case 1:
            if (CVarnBaseView* view = GetView()) {
                // The command is queued until the disconnect notice has returned. The guard covers
                // a view that is destroyed before then. As the session is disconnected, the
                // command opens the connection settings.
                QPointer<CVarnBaseView> guard(view);
                QTimer::singleShot(0, view, [guard] {
                    if (guard && guard->GetBaseDocument())
                        guard->GetBaseDocument()->OnCommand(command_id::ConnectDisconnect);
                });
            }
            break;
        case 2:
            if (CVarnBaseView* view = GetView()) {
                QWidget* main = view->window();
                // Queued as well, because closing the main window directly would tear down the
                // session inside its own notice.
                QMetaObject::invokeMethod(main, "close", Qt::QueuedConnection);
            }
            break;
        default:
            break;
    }
}

void CVarnBaseDoc::OnNotifyCommError(int state, int error) {
    // No error means no message, and errors in this range are left to others to show, so a second
    // box does not appear.
    if (error == kCommErrorNone || (error >= kCommErrorNetworkDown && error <= kCommErrorShownByMethod))
        return;
    unsigned error_text = text_id::CommunicationError;
    // The table is used only for a known state and a positive code within its limit. Any other
    // combination, such as state 7 or a negative code, keeps the general communication text.
    if (state >= 0 && state < kStateCount && error > 0 && error <= kCommErrorShownByMethod)
        error_text = kErrorTexts[error];
    const QString text =
        LoadText(text_id::ConnectError, language_) + QLatin1Char('\n') + LoadText(error_text, language_);
    if (IHostApplication* host = CurrentHostApplication())
        host->DoMessageBox(text.toStdString(), mb::IconExclamation, 0);
}

// Only asks the frame to close. The request runs from the event loop, so callers that are methods
// of this document finish before the closing starts. Without a frame nothing happens.
void CVarnBaseDoc::OnFileClose() {
    if (CVarnBaseFrame* frame = GetFrame()) {
        QPointer<CVarnBaseFrame> guard(frame);
        QTimer::singleShot(0, frame, [guard] {
            if (guard) guard->close();
        });
    }
}

// ---- scripting ---------------------------------------------------------------------------------------

void CVarnBaseDoc::HandleLoginMacro() {
    // The view's first update asks for it; the macro runs once that update, and the emulator's
    // own set-up of its display after it, are done, so that it sees the session it drives.
    CVarnBaseView* view = GetView();
    if (!scripting_ || !view) return;
    scripting_->Link()->login_macro_pending = true;
    // The lambda holds the script link and not the document. A document that is gone by the time
    // the timer fires is found missing through the link, and the macro is skipped.
    QTimer::singleShot(0, view, [link = scripting_->Link()] {
        if (CVarnBaseDoc* document = link->Document()) document->scripting_->HandleLoginMacro();
    });
}

void CVarnBaseDoc::AbortScripting(bool force) {
    if (scripting_) scripting_->AbortScripting(force);
}

bool CVarnBaseDoc::RunQueryCloseMacro(int unload_mode, bool* cancel) {
    return scripting_ && scripting_->RunQueryCloseMacro(unload_mode, cancel);
}

// The table is built on the first call and then shared by the documents that use this version. A
// derived document returns its own table instead.
const AutomationTable<CSessionAutomation>& CVarnBaseDoc::AutomationMembers() const {
    static const SessionMembers members(SessionAutomationRows());
    return members;
}

ComPtr<IDispatch> CVarnBaseDoc::GetAutomationObject() {
    if (!scripting_) return nullptr;
    // The object is kept after the first request, so later callers share it. It takes its members
    // from the virtual AutomationMembers, which must not be asked for until the derived document
    // is complete.
    if (!automation_)
        automation_ = MakeComObject<CSessionAutomation>(scripting_->Link(), AutomationMembers());
    return GetInterfaceDispatch(automation_.Get());
}

void CVarnBaseDoc::OnToolsScripts() {
    if (!scripting_ || !scripting_->GetSessionScript()) return;
    CVarnBaseView* view = GetView();
    CMacrosDialog dialog(*this, view ? view->window() : nullptr);
    dialog.exec();
}

bool CVarnBaseDoc::ShowMacroExistDlg(std::string* name, std::string* text) {
    if (!scripting_ || !scripting_->GetCreateScript()) return false;
    CExistingMacrosDialog dialog(*this, nullptr);
    if (dialog.exec() != QDialog::Accepted) return false;
    if (name) *name = dialog.ChosenName();
    // The text is handed over only when no existing name was chosen, so a caller looks at the name
    // first and at the text when the name is empty. Neither is written when the dialog is
    // cancelled.
    if (text && dialog.ChosenName().empty()) *text = dialog.ChosenText();
    return true;
}

bool CVarnBaseDoc::RunVSLScriptFile(const std::filesystem::path& path) {
    return scripting_ && scripting_->RunVSLScriptFile(path);
}

ComPtr<IDispatch> CVarnBaseDoc::GetTransferAutomationObject() {
    if (!transfer_source_) return nullptr;
    ComPtr<ITransferMethod> method = transfer_source_->CurrentTransferMethod();
    return method ? GetInterfaceDispatch(method.Get()) : nullptr;
}

// ---- host data and keys -------------------------------------------------------------------------------

void CVarnBaseDoc::SetHostByteWaits(std::shared_ptr<IHostByteWait> string_wait,
                                    std::shared_ptr<IHostByteWait> collect_wait) {
    std::lock_guard lock(seams_mutex_);
    seams_.string_wait = std::move(string_wait);
    seams_.collect_wait = std::move(collect_wait);
}

void CVarnBaseDoc::SetEventWaitState(std::shared_ptr<IScriptWaitState> event_wait) {
    std::lock_guard lock(seams_mutex_);
    seams_.event_wait = std::move(event_wait);
}

void CVarnBaseDoc::SetLockStep(std::shared_ptr<ILockStep> lock_step) {
    std::lock_guard lock(seams_mutex_);
    seams_.lock_step = std::move(lock_step);
}

// Returns a copy made under the lock. Its shared pointers keep the wait objects alive while the
// caller uses them, even if a script replaces or clears them meanwhile. The lock is not held
// during the calls into those objects, which could otherwise block on it.
CVarnBaseDoc::ScriptSeams CVarnBaseDoc::TakeScriptSeams() {
    std::lock_guard lock(seams_mutex_);
    return seams_;
}

bool CVarnBaseDoc::IsConnectionLocked() {
    // A macro that waits for host data must see it, lock or no lock.
    const ScriptSeams seams = TakeScriptSeams();
    for (IScriptWaitState* wait :
         {static_cast<IScriptWaitState*>(seams.string_wait.get()),
          static_cast<IScriptWaitState*>(seams.collect_wait.get()), seams.event_wait.get()}) {
        if (wait && wait->IsWaiting()) return false;
    }
    return seams.lock_step && seams.lock_step->IsLocked();
}

// Returns the number of bytes at the end of the buffer that were not taken, which the caller must
// offer again; 0 means finished. Without a waiting script the whole buffer is delivered. Otherwise
// one wait, the string wait before the collect wait, sees the bytes one by one until it is
// satisfied or the buffer ends.
int CVarnBaseDoc::ProtectedCommReceive(const std::uint8_t* data, int length, std::stop_token stop) {
    if (length <= 0 || !data) return 0;
    IHostApplication* host = CurrentHostApplication();
    // Delivery goes to the terminal first and to the host application's monitor second, so the
    // monitor sees the same bytes in the same order. Bytes that a script consumes reach neither.
    const auto deliver = [&](const std::uint8_t* bytes, int count) {
        if (count <= 0) return;
        CommReceive(bytes, count, stop);
        if (host) host->MonitorHostData(this, bytes, static_cast<std::size_t>(count));
    };
    const ScriptSeams seams = TakeScriptSeams();
    IHostByteWait* wait = nullptr;
    if (seams.string_wait && seams.string_wait->IsWaiting()) {
        wait = seams.string_wait.get();
    } else if (seams.collect_wait && seams.collect_wait->IsWaiting()) {
        wait = seams.collect_wait.get();
    }
    if (!wait) {
        deliver(data, length);
        return 0;
    }
    bool consume = false;
    bool done = false;
    int fed = 0;
    while (fed < length && !done) wait->OnChar(data[fed++], &consume, &done);
    if (!done) {
        // The wait used up the buffer without being satisfied. If it consumes what it reads, the
        // bytes end here; if not, they are shown in full.
        if (!consume) deliver(data, length);
        return 0;
    }
    if (seams.lock_step && seams.lock_step->IsLocked()) {
        // The rest comes back from the hose once the lock is released.
        if (!consume) deliver(data, fed);
        // Take 10 bytes and a wait that is satisfied by the fourth. With the lock held, 6 is
        // returned, and the first 4 are shown unless they were consumed. Without the lock, the
        // last 6 are shown after consuming, or all 10 otherwise, and 0 is returned.
        return length - fed;
    }
    if (consume) {
        deliver(data + fed, length - fed);
    } else {
        deliver(data, length);
    }
    return 0;
}

void CVarnBaseDoc::CommReceive(const std::uint8_t* data, int length, std::stop_token stop) {
    // Plain text for documents without an engine: printable ASCII, blanks and CR (with an LF
    // after it); ESC becomes 0x9E; other control bytes are dropped; bytes above 0x7F are kept.
    // The text never holds more than 1023 characters; the rest of the buffer goes in the next one.
    std::string out;
    out.reserve(1024);
    const auto flush = [&] {
        if (!out.empty() && connection_) AddText(out.c_str());
        out.clear();
    };
    // The flag is read for every byte, so a disconnect that begins meanwhile ends the loop early.
    // What was gathered up to then still goes out in the last flush.
    for (int i = 0; i < length && !disconnecting_; ++i) {
        const std::uint8_t byte = data[i];
        // Room for two is asked for because a CR adds two characters. At 1021 characters a CR
        // still fits and makes 1023; at 1022 the text is flushed first, whatever byte comes next.
        if (out.size() + 2 > 1023) flush();
        if ((byte >= 0x20 && byte <= 0x7E) || byte >= 0x80) {
            out.push_back(static_cast<char>(byte));
        } else if (byte == '\r') {
            out.push_back('\r');
            out.push_back('\n');
        } else if (byte == 0x1B) {
            out.push_back(static_cast<char>(0x9E));
        }
    }
    flush();
}

void CVarnBaseDoc::KeyboardReceive(CKey* key) {
    if (!key || key->message != wm::Char) return;
    // Only character messages are sent, and of those only the low byte of wParam.
    const std::uint8_t character = static_cast<std::uint8_t>(key->wParam & 0xFF);
    SendData(&character, 1);
}

bool CVarnBaseDoc::SendData(const std::uint8_t* data, std::size_t length) {
    if (!IsConnected()) return false;
    return connection_->SendData(data, length, true);
}

// ---- menus and language --------------------------------------------------------------------------------

int CVarnBaseDoc::LangChangeCommand(std::uint16_t language) {
    if (language != 0) {
        if (language != language_) SetModifiedFlag(true);
        language_ = language;
        SetUILanguage(language);
    }
    IHostApplication* host = CurrentHostApplication();
    if (host && !host->SelectLanguageResources(resource_key_, language_)) return 0;
    if (CVarnBaseFrame* frame = GetFrame()) {
        frame->LoadAccelTable(language_);
        // Only a session without a path is renamed, since a saved one is titled after its file.
        if (GetPathName().empty()) {
            // An untitled session keeps its number: "IBM 3270 session2" becomes "<new name> 2".
            const QStringList parts = LoadDocumentString(personality_, language_).split(QLatin1Char('\n'));
            QString base = parts.size() > 1 ? parts[1] : QString();
            QString rest = GetTitle();
            // The model number is cut off first, so that its digits are not taken for the
            // session's number. In "IBM 3270 session2" the text after 3270 is " session2", and the
            // first digit found there is the 2, which is appended to the new name after a blank.
            for (const char* marker : {"5250", "3270"}) {
                const int at = rest.indexOf(QLatin1String(marker));
                if (at >= 0) {
                    rest = rest.mid(at + 4);
                    break;
                }
            }
            if (const int at = rest.indexOf(QLatin1String("340")); at >= 0) rest = rest.mid(at + 3);
            for (int i = 0; i < rest.size(); ++i) {
                if (rest[i].isDigit()) {
                    base += QLatin1Char(' ') + rest.mid(i);
                    break;
                }
            }
            if (!base.isEmpty()) SetTitle(base);
        }
        QMdiArea* area = frame->mdiArea();
        // The menu belongs to the active session, so a session in the background does not rebuild
        // it. With no MDI area there is nothing to compare, and the menu is updated.
        if (!area || area->activeSubWindow() == frame) UpdateMenu();
    } else {
        UpdateMenu();
    }
    return 0;
}

// Builds a fresh description in the current language on every call. The texts here are starting
// values: the update rules change the connect and trace items according to their state. Commands
// without a case in this class's OnCommand, such as the session options, return false there and
// are left to other handlers.
ui::MenuDescription CVarnBaseDoc::BuildSessionMenu() const {
    using ui::MenuItem;
    const auto t = [this](unsigned id) { return LoadText(id, language_); };
    return {
        MenuItem::Popup(t(text_id::MenuFile),
                        {
                            MenuItem::Command(command_id::FileClose, t(text_id::MenuClose)),
                            MenuItem::Command(command_id::FileSave, t(text_id::MenuSave),
                                              QKeySequence(Qt::CTRL | Qt::Key_S)),
                            MenuItem::Command(command_id::FileSaveAs, t(text_id::MenuSaveAs)),
                        }),
        MenuItem::Popup(
            t(text_id::MenuConnection),
            {
                MenuItem::Command(command_id::ConnectDisconnect, t(text_id::ConnectCommand)),
                MenuItem::Command(command_id::ConnectionProperties, t(text_id::MenuConnectionProperties)),
                MenuItem::Separator(),
                MenuItem::Command(command_id::Online, t(text_id::MenuOnline)),
                MenuItem::Command(command_id::SendBreak, t(text_id::MenuSendBreak)),
                MenuItem::Command(command_id::ClearPort, t(text_id::MenuClearPort)),
                MenuItem::Command(command_id::LocalEcho, t(text_id::MenuLocalEcho)),
                MenuItem::Separator(),
                MenuItem::Command(command_id::Trace, t(text_id::StartTrace)),
            }),
        MenuItem::Popup(t(text_id::MenuOptions),
                        {
                            MenuItem::Command(command_id::ProgramOptions, t(text_id::MenuOptionsProgram)),
                            MenuItem::Command(command_id::SessionOptions, t(text_id::MenuSessionOptions)),
                            MenuItem::Command(command_id::ToolsMacro, t(text_id::MenuMacro)),
                            MenuItem::Command(command_id::Language, t(text_id::MenuLanguage)),
                        }),
    };
}

const ui::MenuDescription* CVarnBaseDoc::GetDefaultMenu() const {
    return default_menu_.empty() ? nullptr : &default_menu_;
}

bool CVarnBaseDoc::UpdateMenu() {
    IHostApplication* host = CurrentHostApplication();
    CVarnBaseView* view = GetView();
    // Without prompts, a session that has no visible view needs no menu. The previous description
    // and hot keys are kept, and false is returned.
    if (host && host->IsNoPromptMode() && (!view || !view->isVisible())) return false;
    default_menu_ = BuildSessionMenu();
    // The mnemonics of the menu bar: Alt with these letters belongs to the menu, not the host.
    std::string keys;
    for (const ui::MenuItem& item : default_menu_) {
        // The mnemonic is the character after the first ampersand, so "&File" gives F. An
        // ampersand at the end gives none, and neither does a character without a positive code in
        // page 1252.
        const int amp = item.text.indexOf(QLatin1Char('&'));
        if (amp >= 0 && amp + 1 < item.text.size()) {
            const int byte = text::UnicodeToCp1252(item.text[amp + 1].unicode());
            if (byte > 0) keys.push_back(static_cast<char>(byte));
        }
    }
    keys += "\x20\x6D\xBD";
    hot_keys_ = keys;
    vSetMenuHotKeys(keys);
    // The method may adjust the menu (it gets the menu's description) before the program shows it.
    const bool result = !connection_ || connection_->UpdateMenu(&default_menu_) == 1;
    ui::NotifyMenuChanged(this);
    return result;
}

// ---- commands ------------------------------------------------------------------------------------------

bool CVarnBaseDoc::OnCommand(unsigned id) {
    switch (id) {
        case command_id::ToolsMacro:
            OnToolsScripts();
            return true;
        case command_id::ConnectDisconnect:
            // One command serves both directions. It connects through the settings dialog when the
            // session is not active.
            if (IsConnected()) {
                Disconnect();
            } else {
                Connect(true);
            }
            return true;
        case command_id::ConnectionProperties:
            if (SettingsDialog()) Connect(false);
            return true;
        case command_id::Online:
            // Through the document's own operation, so that a terminal stops sending while off line.
            SetOnline(!online_);
            return true;
        case command_id::SendBreak:
            SendBreak();
            return true;
        case command_id::ClearPort:
            ClearPort();
            return true;
        case command_id::LocalEcho:
            return true;
        case command_id::Trace: {
            // Toggles the trace. A successful start returns from inside the block. Everything else
            // falls through to the stop below: a trace that was running, and a new one whose Init
            // or Start failed, so that no half-started object stays behind and the next command
            // starts afresh.
            if (!trace_) {
                trace_ = CreateInstance<IDataTrace>(CLSID_DataTrace);
                if (trace_ && trace_->Init(events_.Get()) == 0 && connection_ &&
                    trace_->Start(ViewTarget(), connection_->HoseToHost(), connection_->HoseFromHost()) ==
                        0) {
                    OnTraceCap(0);
                    return true;
                }
            }
            if (trace_) {
                trace_->Stop(ViewTarget());
                trace_.Reset();
            }
            OnTraceCap(1);
            return true;
        }
        case command_id::FileClose:
            OnFileClose();
            return true;
        case command_id::FileSave:
            FileSave();
            return true;
        case command_id::FileSaveAs:
            FileSaveAs();
            return true;
        case command_id::Language:
            if (CVarnWinApp* host = CurrentVarnWinApp()) host->ShowLanguageDialog();
            UpdateMenu();
            return true;
        default:
            return false;
    }
}

bool CVarnBaseDoc::OnUpdateCommand(unsigned id, ui::CommandState& state) {
    const bool active = IsConnected();
    switch (id) {
        case command_id::ToolsMacro:
            state.enabled = scripting_ && scripting_->GetSessionScript() != nullptr;
            return true;
        case command_id::ConnectDisconnect: {
            const STATE_COMM comm = GetCommState();
            state.text =
                LoadText(comm == kCommConnecting || comm == kCommConnected ? text_id::DisconnectCommand
                                                                           : text_id::ConnectCommand,
                         language_);
            // The command is disabled while a connect or a disconnect is under way, because its
            // direction would be unclear until the state settles.
            state.enabled = !(comm == kCommConnecting || comm == kCommDisconnecting);
            return true;
        }
        case command_id::ConnectionProperties:
            state.enabled = active;
            return true;
        case command_id::Online:
            // The check mark needs an active connection as well, so a disconnected session does
            // not look online even if the flag is still set.
            state.checked = active && online_;
            state.enabled = active;
            return true;
        case command_id::SendBreak:
        case command_id::ClearPort:
            state.enabled = active;
            return true;
        case command_id::LocalEcho:
            state.checked = false;
            state.enabled = false;
            return true;
        case command_id::Trace:
            // A value below 0 means that nobody has asked yet. The first update tries to create a
            // trace object and keeps the answer as 1 or 0, so later menu updates do not create the
            // component again.
            if (trace_available_ < 0) {
                trace_available_ = trace_ || CreateInstance<IDataTrace>(CLSID_DataTrace) ? 1 : 0;
            }
            state.text = LoadText(trace_ ? text_id::StopTrace : text_id::StartTrace, language_);
            state.enabled = trace_available_ == 1;
            return true;
        case command_id::FileClose:
        case command_id::FileSave:
        case command_id::FileSaveAs:
        case command_id::Language:
            state.enabled = true;
            return true;
        default:
            return false;
    }
}

}  // namespace keswin::session
