#include "comm/telnet/comm_telnet.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstring>
#include <functional>

#include "comm/socket/message_loop_notify_queue.h"
#include "comm/socket/winsock_error.h"
#include "comm/telnet/engine/tn3270e_protocol.h"
#include "comm/telnet/engine/tn3270e_reject_reason.h"
#include "comm/telnet/telnet_connection.h"
#include "comm/telnet/telnet_strings.h"
#include "interfaces/host_application.h"
#include "services/eventmgr/events/dispatch_forms.h"
#include "utility/hose_packets.h"
#include "utility/loc_string.h"
#include "utility/message_box.h"
#include "utility/module_frame.h"
#include "utility/ui/menu_resources.h"
#include "utility/varn_win_app.h"

namespace keswin::telnet {

namespace {

struct ErrorRow {
    int socket_error;
    int comm_error;
};

constexpr std::array<ErrorRow, 21> kErrorMap = {{
    {0, kCommErrorNone},
    {10000, kCommErrorNone},
    {10050, kCommErrorNetworkDown},
    {10051, kCommErrorNetworkDown},
    {10091, kCommErrorNetworkDown},
    {10052, kCommErrorReset},
    {10053, kCommErrorReset},
    {10054, kCommErrorReset},
    {10057, kCommErrorReset},
    {10058, kCommErrorReset},
    {10060, kCommErrorTimedOut},
    {10061, kCommErrorRefused},
    {10064, kCommErrorHostDown},
    {10065, kCommErrorHostUnreachable},
    {10092, kCommErrorVersion},
    {10093, kCommErrorNotInitialised},
    {11001, kCommErrorHostNotFound},
    {11002, kCommErrorHostNotFound},
    {11004, kCommErrorHostNotFound},
    {-1, kCommErrorOther},
    {-1, kCommErrorOther},
}};

constexpr const char* kSection = "Comm-Telnet";
constexpr const char* kDefaultPort = "Default";
constexpr std::size_t kTextBuffer = 1024;

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

/// Exchanges a text through a buffer, so that an empty value is written too (a cleared LU name
/// stays cleared).
void ExchangeText(IConfigReadWrite* config, const char* key, std::string& value) {
    std::vector<char> buffer(std::max(kTextBuffer, value.size() + 1), '\0');
    std::memcpy(buffer.data(), value.data(), value.size());
    if (config->StringBuf(key, buffer.data(), buffer.size()) && !config->IsWriteMode()) {
        value.assign(buffer.data(), ::strnlen(buffer.data(), buffer.size()));
    }
}

void ExchangeBool(IConfigReadWrite* config, const char* key, bool& value) {
    int v = value ? 1 : 0;
    config->Bool(key, &v);
    value = v == 1;
}

void ExchangeInt(IConfigReadWrite* config, const char* key, int& value) {
    config->Int(key, &value);
}

TelnetPropertiesRunner g_runner = nullptr;

}  // namespace

void SetTelnetPropertiesRunner(TelnetPropertiesRunner runner) {
    g_runner = runner;
}

TelnetPropertiesRunner GetTelnetPropertiesRunner() {
    return g_runner;
}

int CommErrorFromSocketError(int socket_error) {
    for (const auto& row : kErrorMap) {
        if (row.socket_error == socket_error) return row.comm_error;
    }
    return kCommErrorOther;
}

/// The method's own event subscriptions: "CommSetTermType" and "CommSendSYSREQ", and the source
/// of "CommNotifyTermType".
class CCommTelnet::Handlers {
public:
    class Call final : public CEventHandler {
    public:
        explicit Call(std::function<int(std::intptr_t)> call) : call_(std::move(call)) {}
        int Dispatch(EVENT_RECORD* record) override { return DispatchResultForm(record, call_); }

    private:
        std::function<int(std::intptr_t)> call_;
    };

    Handlers(CCommTelnet* method, IEventManager* events)
        : set_term_type([method](std::intptr_t a) {
              if (const auto* type = reinterpret_cast<const COMM_TERMTYPE*>(a); type && method->engine_) {
                  method->engine_->SetTerminalType(*type);
              }
              return 0;
          }),
          send_sysreq([method](std::intptr_t) {
              if (!method->IsConnected() || !method->engine_) return 1;
              return method->engine_->SendSysReq();
          }),
          notify_term_type(events, "CommNotifyTermType", nullptr, 0),
          set_term_type_event(events, "CommSetTermType", &set_term_type),
          send_sysreq_event(events, "CommSendSYSREQ", &send_sysreq) {}

    bool Ok() const {
        return notify_term_type.Handle() != 0 && set_term_type_event.Handle() != 0 &&
               send_sysreq_event.Handle() != 0;
    }

    Call set_term_type;
    Call send_sysreq;
    CEventObject notify_term_type;
    CHandlerEventObject set_term_type_event;
    CHandlerEventObject send_sysreq_event;
};

HRESULT CCommTelnet::Create(IUnknown* outer, const Guid& iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (outer && iid != IUnknown::kIid) return CLASS_E_NOAGGREGATION;
    if (iid != ICommMethod2::kIid && iid != IUnknown::kIid) return E_NOINTERFACE;
    ComPtr<CCommTelnet> method = MakeComObject<CCommTelnet>();
    if (!method) return E_OUTOFMEMORY;
    return method->QueryInterface(iid, out);
}

CCommTelnet::CCommTelnet() : alive_(std::make_shared<std::atomic<bool>>(true)) {
    ThisModule().Module().ObjectCreated();
    KeywordMap() = {{"hostname", "hostname"},
                    {"portnumber", "portnumber"},
                    {"breakmode", "breakmode"},
                    {"charmode", "charmode"},
                    {"autoconnect", "autoconnect"}};
}

CCommTelnet::~CCommTelnet() {
    *alive_ = false;
    // A receive pass waiting for a notice that will never run lets go before the socket stops.
    StopNoticeWaits();
    if (connection_) DoDisconnect();
    // The send loop must not reach the socket or the engine once they are gone.
    DetachSendLoop();
    connection_.reset();
    engine_.reset();
    handlers_.reset();
    queue_.reset();
    ThisModule().Module().ObjectDestroyed();
}

int CCommTelnet::Initialize(IEventManager* events, std::uint16_t language, TargetId notify_view,
                            int session_value, CCommCallback* callback) {
    if (!events) return 1;
    if (const int result = CCommBase::Initialize(events, language, notify_view, session_value, callback)) {
        return result;
    }
    if (comm::CWinsockInit::UseCount() < 1) return CommErrorFromSocketError(comm::CWinsockInit::Status());
    handlers_ = std::make_unique<Handlers>(this, events);
    if (!handlers_->Ok()) {
        handlers_.reset();
        return 1;
    }
    // Made here, on the session's UI thread: socket notices and the method's notices run there.
    queue_ = std::make_shared<comm::MessageLoopNotifyQueue>();
    connection_ = std::make_unique<CTelnetConnection>(this, queue_);
    const bool binary = settings().options.char_mode == 1;
    CTelnetConnection* connection = connection_.get();
    TelnetWriter writer = [this, connection](std::span<const std::uint8_t> bytes, bool end_of_record) {
        // The pieces of a record go out together: the socket holds them until the piece that
        // ends it. Only a stream that marks its records with EOR has such a piece. In line mode
        // (a 3270 session at a line-mode host, a file transfer's packets) nothing ends a record,
        // and a held piece would wait a fifth of a second for the kernel to let it go.
        const bool records = engine_ && engine_->EndOfRecordActive();
        return connection->SendAll(bytes, records && !end_of_record);
    };
    if (session_value == 6 || session_value == 9) {
        engine_ = std::make_unique<CTn3270eProtocol>(std::move(writer), this, binary, 4, this);
    } else {
        engine_ = std::make_unique<CTelnetProtocol>(std::move(writer), this, binary, 4);
    }
    engine_->SetTerminalTypeOverride(settings().terminal_type_override);
    return 0;
}

int CCommTelnet::ShowProperties(TargetId view) {
    if (view == 0) return 2;
    // The suite's program may have been told the host already: it is taken as if chosen in the
    // sheet. A preset without a name presets nothing, so the user is asked as usual.
    if (CVarnWinApp* application = CurrentVarnWinApp()) {
        std::string preset;
        if (application->GetPresetHostName(&preset) && !preset.empty()) {
            SetConnectTarget(preset.c_str());
            return 1;
        }
    }
    TelnetPropertiesRunner runner = GetTelnetPropertiesRunner();
    if (!runner) return 2;
    TelnetSheetData data = SheetData();
    const int result = runner(data, view);
    if (result == 1) ApplySheetData(data);
    return result;
}

int CCommTelnet::UpdateMenu(void* menu) {
    auto* description = static_cast<ui::MenuDescription*>(menu);
    if (!description) return 1;
    const std::string text = FindString(kTelnetResourceKey, strings::kPropertiesMenu, Language())
                                 .value_or("Telnet &Properties...\tAlt+N");
    return InsertLocalMenuItem(description, kPropertiesCommand, text) ? 0 : 1;
}

const char* CCommTelnet::ResourceKey() const {
    return kTelnetResourceKey;
}

TelnetSheetData CCommTelnet::SheetData() const {
    const Settings s = settings();
    TelnetSheetData data;
    data.host_name = s.host_name;
    data.options = s.options;
    data.connected = const_cast<CCommTelnet*>(this)->IsActive() != 0;
    data.kind = SessionKindFromValue(SessionValue());
    data.language = Language();
    return data;
}

void CCommTelnet::ApplySheetData(const TelnetSheetData& data) {
    if (!data.connected && !data.host_name.empty()) SetConnectTarget(data.host_name.c_str());
    ChangeSettings([&](Settings& s) { s.options = data.options; });
    if (engine_) engine_->SetBinary(data.options.char_mode == 1);
}

void CCommTelnet::SetHold(bool hold) {
    CCommBase::SetHold(hold);
    if (!connection_) return;
    // While held the host's data waits in the socket.
    if (hold) {
        connection_->RemoveSelectEvents(comm::kFdRead);
    } else if (connection_->Connected()) {
        connection_->AddSelectEvents(comm::kFdRead);
    }
}

void CCommTelnet::SetConnectTarget(const char* text) {
    if (!text || !*text) return;
    const std::string name(text);
    ChangeSettings([&](Settings& s) { s.host_name = name; });
    SetDescription(name);
}

void CCommTelnet::SetConnectPort(const char* text) {
    const std::string port(text ? text : "");
    ChangeSettings([&](Settings& s) { s.options.port_number = port; });
}

void CCommTelnet::SetTelnetHostName(const std::string& name) {
    SetConnectTarget(name.c_str());
}

bool CCommTelnet::SetTelnetBreakMode(long mode) {
    if (mode != 0 && mode != 1) return false;
    ChangeSettings([&](Settings& s) { s.options.break_mode = static_cast<int>(mode); });
    return true;
}

bool CCommTelnet::SetTelnetCharacterMode(long mode) {
    if (mode != 0 && mode != 1) return false;
    ChangeSettings([&](Settings& s) { s.options.char_mode = static_cast<int>(mode); });
    return true;
}

void CCommTelnet::SetAutomationAutoConnect(bool on) {
    ChangeSettings([&](Settings& s) { s.options.auto_connect = on; });
}

int CCommTelnet::SetConfigValue(const std::string& name, const std::string& raw_value) {
    const std::string value = Lower(raw_value);
    if (name == "hostname") {
        if (value.empty()) return 0;
        SetConnectTarget(value.c_str());
        return 1;
    }
    if (name == "portnumber") {
        int port = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), port);
        if (error != std::errc() || end != value.data() + value.size() || port < 1 || port > 32767) return 0;
        SetConnectPort(value.c_str());
        return 1;
    }
    if (name == "breakmode") {
        if (value == "break") return SetTelnetBreakMode(0) ? 1 : 0;
        if (value == "interrupt") return SetTelnetBreakMode(1) ? 1 : 0;
        return 0;
    }
    if (name == "charmode") {
        if (value == "ascii") return SetTelnetCharacterMode(0) ? 1 : 0;
        if (value == "binary") return SetTelnetCharacterMode(1) ? 1 : 0;
        return 0;
    }
    if (name == "autoconnect") {
        if (value == "true")
            SetAutomationAutoConnect(true);
        else if (value == "false")
            SetAutomationAutoConnect(false);
        else
            return 0;
        return 1;
    }
    return 0;
}

int CCommTelnet::DoConfig(IConfigReadWrite* config) {
    if (!config) {
        const int result = CCommBase::DoConfig(config);
        TakeShownHost();
        return result;
    }
    Settings s = settings();
    config->SelectSection(kSection);
    ExchangeText(config, "HostName", s.host_name);
    ExchangeText(config, "PortNumber", s.options.port_number);
    ExchangeBool(config, "AutoConnect", s.options.auto_connect);
    ExchangeInt(config, "BreakMode", s.options.break_mode);
    ExchangeInt(config, "CharMode", s.options.char_mode);
    int attempt = s.options.attempt_3270e ? 1 : 0;
    ExchangeInt(config, "Attempt3270E", attempt);
    s.options.attempt_3270e = attempt != 0;
    ExchangeText(config, "3270LuName", s.options.lu_name);
    int reconnect = s.options.auto_reconnect ? 1 : 0;
    ExchangeInt(config, "AutoReconnect", reconnect);
    s.options.auto_reconnect = reconnect != 0;
    if (!config->IsWriteMode()) {
        bool no_delay = s.no_delay != 0;
        ExchangeBool(config, "NoDelay", no_delay);
        s.no_delay = no_delay ? 1 : 0;
        bool echo = telnet_echo_.load();
        ExchangeBool(config, "TelnetEcho", echo);
        telnet_echo_ = echo;
    }
    ExchangeText(config, "TelnetTermTypeOverRide", s.terminal_type_override);
    const bool reading = !config->IsWriteMode();
    if (reading) {
        ChangeSettings([&](Settings& current) { current = s; });
        SetDescription(s.host_name);
        if (engine_) engine_->SetTerminalTypeOverride(s.terminal_type_override);
    }
    const int result = CCommBase::DoConfig(config);
    TakeShownHost();
    if (reading) ApplyModes();
    return result;
}

void CCommTelnet::TakeShownHost() {
    // The host shown is the host dialled: a connect target that the program names replaces both.
    const std::string shown = GetDescriptionText();
    if (shown.empty() || shown == HostName()) return;
    ChangeSettings([&](Settings& s) { s.host_name = shown; });
}

int CCommTelnet::DoConnect() {
    closed_by_host_ = false;
    no_delay_set_ = false;
    {
        std::lock_guard lock(notice_mutex_);
        notice_waits_stopped_ = false;
    }
    if (engine_) engine_->ResetNegotiation();
    const Settings s = settings();
    if (s.host_name.empty() || !connection_) {
        // Nothing to dial: the session must not stay "connecting".
        PostStateChange(kCommDisconnected, kCommErrorSetup);
        return kCommErrorSetup;
    }
    std::string service = s.options.port_number;
    if (service.empty() || EqualsNoCase(service, kDefaultPort)) service = "telnet";
    const int result = connection_->Connect(s.host_name.c_str(), service.c_str());
    if (result == 0) return 0;
    const int error = CommErrorFromSocketError(result);
    // OnConnect reported every other failure already; a held socket is reported here.
    if (result == comm::wsa::kInProgress || GetState() == kCommConnecting)
        PostStateChange(kCommDisconnected, error);
    return error;
}

int CCommTelnet::DoDisconnect() {
    if (!connection_) {
        PostStateChange(kCommDisconnected, 0);
        return 0;
    }
    if (connection_->Connecting()) {
        // A lookup or connect under way ends here, so that it cannot connect after the user left.
        connection_->CancelConnect();
        PostStateChange(kCommDisconnected, 0);
        return 0;
    }
    const bool by_host = closed_by_host_.load();
    if (connection_->Connected()) connection_->Close(by_host ? 1 : 0);
    PostStateChange(kCommDisconnected, by_host ? kCommErrorPeerClosed : 0);
    return 0;
}

int CCommTelnet::WriteRaw(const void* data, int length, bool end_of_record) {
    if (!IsConnected() || !connection_ || !connection_->Connected() || !engine_) return kCommErrorReset;
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    if (engine_->RecordMode() && !no_delay_set_.exchange(true)) {
        // A record of several packets leaves at once, never held back for an acknowledgement.
        connection_->SetNoDelay(true);
    }
    // The echo shows what is sent now, ahead of the host's answer to it: a WILL ECHO that the
    // host sends in reply turns local echo off for the data after this, not for this data.
    if (telnet_echo_.load()) Echo(bytes, length);
    const int result =
        engine_->Send(std::span(bytes, static_cast<std::size_t>(std::max(length, 0))), end_of_record);
    return CommErrorFromSocketError(result);
}

void CCommTelnet::Echo(const std::uint8_t* data, int length) {
    std::vector<std::uint8_t> echo;
    echo.reserve(static_cast<std::size_t>(std::max(length, 0)) * 2);
    for (int i = 0; i < length; ++i) {
        const std::uint8_t byte = data[i];
        if (byte == 8 || byte == 127) {
            echo.insert(echo.end(), {8, 32, 8});
        } else if (byte == 13 && (i + 1 >= length || data[i + 1] != 10)) {
            echo.insert(echo.end(), {13, 10});
        } else {
            echo.push_back(byte);
        }
    }
    PutHostData(echo.data(), static_cast<int>(echo.size()), false);
}

void CCommTelnet::ApplyModes() {
    if (!IsConnected() || !engine_ || !connection_) return;
    const Settings s = settings();
    engine_->SetBinary(s.options.char_mode == 1);
    if (s.no_delay != 0) connection_->SetNoDelay(true);
}

int CCommTelnet::OnSendBreak() {
    if (!IsConnected() || !engine_) return 1;
    return engine_->SendBreak(settings().options.break_mode == 0);
}

int CCommTelnet::OnClearPort() {
    if (!IsConnected() || !engine_) return 1;
    const std::uint8_t dc1[] = {17};
    engine_->SendRaw(dc1);
    return 0;
}

int CCommTelnet::OnGetXferConfig(CommXferConfig* record) {
    if (!record) return 1;
    const int mode = settings().options.char_mode;
    record->values[1] = mode == 1 ? 8 : 7;
    record->values[4] = mode;
    return 0;
}

int CCommTelnet::OnSetXferConfig(CommXferConfig* record) {
    if (!record) return 1;
    const int mode = record->values[1] == 8 ? 1 : record->values[4];
    bool changed = false;
    ChangeSettings([&](Settings& s) {
        changed = s.options.char_mode != mode;
        s.options.char_mode = mode;
    });
    if (changed) ApplyModes();
    return 0;
}

// ---- connection notices ---------------------------------------------------------------------------

void CCommTelnet::OnConnected(int error) {
    // A cancelled attempt has been reported already.
    if (GetState() != kCommConnecting) return;
    if (error == 0) {
        ApplyModes();
        PostStateChange(kCommConnected, 0);
    } else {
        PostStateChange(kCommDisconnected, CommErrorFromSocketError(error));
    }
}

void CCommTelnet::OnHostClosed() {
    const int state = GetState();
    if (state != kCommDisconnecting && state != kCommDisconnected) PostStateChange(kCommDisconnecting, 11);
    closed_by_host_ = true;
    EndPacedWrites();
    DoDisconnect();
}

void CCommTelnet::OnConnectionClosed(int error, int reason) {
    PostStateChange(kCommDisconnected, reason != 0 ? kCommErrorPeerClosed : CommErrorFromSocketError(error));
}

void CCommTelnet::QueueNotice(std::function<void()> notice) {
    if (connection_ && connection_->AddNoticeToPass(notice)) return;
    // Not from a receive pass: nothing of the stream is pending, so it runs next on the UI thread.
    if (queue_) {
        queue_->Post([alive = alive_, notice = std::move(notice)] {
            if (*alive) notice();
        });
    }
}

bool CCommTelnet::RunNoticeInOrder(std::function<void()> notice) {
    if (!queue_) return false;
    auto ran = std::make_shared<bool>(false);
    queue_->Post([this, alive = alive_, ran, notice = std::move(notice)] {
        if (*alive) notice();
        std::lock_guard lock(notice_mutex_);
        *ran = true;
        notice_ran_.notify_all();
    });
    std::unique_lock lock(notice_mutex_);
    notice_ran_.wait(lock, [&] { return *ran || notice_waits_stopped_; });
    return *ran;
}

void CCommTelnet::StopNoticeWaits() {
    std::lock_guard lock(notice_mutex_);
    notice_waits_stopped_ = true;
    notice_ran_.notify_all();
}

void CCommTelnet::SetBinaryMode(int on) {
    ChangeSettings([&](Settings& s) { s.options.char_mode = on != 0 ? 1 : 0; });
}

void CCommTelnet::SetLocalEcho(int on) {
    telnet_echo_ = on != 0;
}

void CCommTelnet::NotifyTermType(int terminal_type) {
    QueueNotice([this, terminal_type] {
        if (!handlers_) return;
        COMM_TERMTYPE type = static_cast<COMM_TERMTYPE>(terminal_type);
        EventBlock block{0, reinterpret_cast<std::intptr_t>(&type), 0};
        handlers_->notify_term_type.Fire(block);
    });
}

void CCommTelnet::CommCallbackDeviceName(std::string_view device_name) {
    QueueNotice([this, name = std::string(device_name)] {
        if (CCommCallback* callback = Callback()) {
            callback->CommMethodCallback(kCallbackDeviceName, reinterpret_cast<std::uintptr_t>(&name), 0);
        }
    });
}

void CCommTelnet::CommCallbackState(const Tn3270eStateBlock& block) {
    const CommLinkState state{block.state,     block.bind_image,    block.data_stream_ctl,
                              block.responses, block.scs_ctl_codes, block.sysreq};
    QueueNotice([this, state] {
        if (CCommCallback* callback = Callback()) {
            callback->CommMethodCallback(kCallbackLinkState, reinterpret_cast<std::uintptr_t>(&state), 0);
        }
    });
}

void CCommTelnet::ShowRejectReason(int reason) {
    QueueNotice([this, reason] { ShowReject(reason); });
}

void CCommTelnet::ShowReject(int reason) {
    const auto text = [&](unsigned id) {
        CLocString holder;
        if (!LoadString(holder, id, kTelnetResourceKey, Language())) {
            holder.Assign(Tn3270eRejectReason::EnglishText(static_cast<int>(id)));
        }
        return holder.Text();
    };
    const Settings s = settings();
    MessageBoxRequest request;
    request.text =
        text(Tn3270eRejectReason::kPrefixId) + " " +
        Tn3270eRejectReason::FillName(text(static_cast<unsigned>(Tn3270eRejectReason::StringId(reason))),
                                      s.options.lu_name, s.host_name);
    request.caption = text(Tn3270eRejectReason::kCaptionId);
    request.style = MB_OK | MB_ICONERROR;
    ShowMessageBox(request);
}

bool CCommTelnet::Attempt3270E() const {
    return settings().options.attempt_3270e;
}

std::string CCommTelnet::LuName() const {
    return settings().options.lu_name;
}

std::string CCommTelnet::HostName() const {
    return settings().host_name;
}

}  // namespace keswin::telnet
