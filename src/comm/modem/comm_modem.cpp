#include "comm/modem/comm_modem.h"

#include <mutex>

#include "comm/modem/modem_strings.h"
#include "comm/socket/message_loop_notify_queue.h"
#include "utility/module_frame.h"
#include "utility/string_tables.h"
#include "utility/ui/menu_resources.h"

namespace keswin::modem {

namespace {

ModemPropertiesRunner g_runner = nullptr;

}  // namespace

void SetModemPropertiesRunner(ModemPropertiesRunner runner) {
    g_runner = runner;
}

HRESULT CCommModem::Create(IUnknown* outer, const Guid& iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (outer && iid != IUnknown::kIid) return CLASS_E_NOAGGREGATION;
    if (iid != ICommMethod2::kIid && iid != IUnknown::kIid) return E_NOINTERFACE;
    ComPtr<CCommModem> method = MakeComObject<CCommModem>();
    if (!method) return E_OUTOFMEMORY;
    return method->QueryInterface(iid, out);
}

CCommModem::CCommModem() : alive_(std::make_shared<std::atomic<bool>>(true)) {
    ThisModule().Module().ObjectCreated();
    line_ = std::make_unique<CTapiLine>(this);
}

CCommModem::~CCommModem() {
    *alive_ = false;
    if (IsActive()) Disconnect();
    if (line_) line_->Shutdown();
    DetachSendLoop();
    line_.reset();
    queue_.reset();
    ThisModule().Module().ObjectDestroyed();
}

int CCommModem::Initialize(IEventManager* events, std::uint16_t language, TargetId notify_view,
                           int session_value, CCommCallback*) {
    if (!events) return 1;
    // The modem never calls the session back.
    if (CCommBase::Initialize(events, language, notify_view, session_value, nullptr) != 0) return 1;
    queue_ = std::make_shared<comm::MessageLoopNotifyQueue>();
    line_->language = language;
    line_->Prepare();
    return 0;
}

int CCommModem::ShowProperties(TargetId) {
    if (!g_runner) return 2;
    const int result = g_runner(*line_, !IsActive(), Language());
    if (result == 1) {
        line_->Translate(line_->Settings().phone_number);
        SetDescription(line_->Displayable());
    } else {
        SetDescription({});
    }
    return result;
}

int CCommModem::UpdateMenu(void* menu) {
    auto* description = static_cast<ui::MenuDescription*>(menu);
    if (!description) return 1;
    const auto text = FindString(kModemResourceKey, strings::kPropertiesMenu, Language());
    return text && InsertLocalMenuItem(description, kPropertiesCommand, *text) ? 0 : 1;
}

void CCommModem::SetHold(bool hold) {
    CCommBase::SetHold(hold);
    if (CHayesCall* call = line_->Call(); call && IsConnected()) call->SetHold(hold);
}

std::string CCommModem::ModemAltNumber(int which) const {
    if (which < 1 || which > 3) return {};
    return line_->Settings().alternates[which - 1];
}

void CCommModem::SetModemAltNumber(int which, const std::string& text) {
    if (which >= 1 && which <= 3) line_->Settings().alternates[which - 1] = text;
}

std::optional<std::string> CCommModem::ModemGetCountryCodeString(long index) const {
    if (index < 1 || index > line_->GetCountryCount()) return std::nullopt;
    return line_->GetCountryEntry(static_cast<int>(index - 1));
}

void CCommModem::OwnerConnecting() {
    ResumePacedWrites();
    PostStateChange(kCommConnecting, 0);
}

int CCommModem::DoConnect() {
    remote_disconnect_ = 0;
    if (GetState() != kCommConnecting) {
        PostStateChange(kCommDisconnected, kCommErrorOther);
        return kCommErrorOther;
    }
    if (!line_->DialWithRedial(true)) {
        PostStateChange(kCommDisconnected, kCommErrorShownByMethod);
        return kCommErrorShownByMethod;
    }
    CHayesCall* call = line_->Call();
    if (!call || GetState() != kCommConnecting) {
        // The user ended the connection while the call came up.
        line_->HangUp();
        PostStateChange(kCommDisconnected, kCommErrorShownByMethod);
        return kCommErrorShownByMethod;
    }
    call->Device().ClearAbort();
    call->Device().SetDtr(true);
    std::weak_ptr<std::atomic<bool>> alive = alive_;
    call->EnterDataMode(
        [this](std::span<const std::uint8_t> bytes) {
            PutHostData(bytes.data(), static_cast<int>(bytes.size()), false);
        },
        [this, queue = queue_, alive] {
            queue->Post([this, alive] {
                if (auto a = alive.lock(); a && *a) OnCarrierLost();
            });
        });
    if (Held()) call->SetHold(true);
    SetDescription(line_->Displayable());
    PostStateChange(kCommConnected, 0);
    return 0;
}

void CCommModem::OnCarrierLost() {
    if (!IsConnected()) return;
    remote_disconnect_ = 1;
    line_->HangUp();
}

int CCommModem::DoDisconnect() {
    if (line_->InDial() && !line_->HangingUp()) {
        // The user ends a dial: no further attempts; the dial loop closes the call.
        line_->UserHangUp();
        PostStateChange(kCommDisconnected, 0);
        return 0;
    }
    if (CHayesCall* call = line_->Call()) {
        call->Device().Abort();  // a write waiting for room ends
    }
    {
        // Once disconnected no write reaches the call any more.
        std::lock_guard lock(call_mutex_);
        if (CHayesCall* call = line_->Call()) {
            call->Device().SetDtr(false);
            call->Device().Flush();
        }
        if (IsActive()) PostStateChange(kCommDisconnected, remote_disconnect_ ? kCommErrorPeerClosed : 0);
    }
    {
        std::lock_guard lock(call_mutex_);
        line_->HangUp();
    }
    return 0;
}

int CCommModem::WriteRaw(const void* data, int length, bool) {
    if (length <= 0) return 0;
    std::lock_guard lock(call_mutex_);
    CHayesCall* call = line_->Call();
    if (!IsConnected() || !call) return 1;
    return call->Device().WriteAll(
               std::span(static_cast<const std::uint8_t*>(data), static_cast<std::size_t>(length)))
               ? 0
               : 1;
}

int CCommModem::OnSendBreak() {
    CHayesCall* call = line_->Call();
    if (!IsActive() || !call) return 1;
    return call->Device().SendBreak(std::chrono::milliseconds(serial_.break_ms)) ? 0 : 1;
}

int CCommModem::OnClearPort() {
    if (CHayesCall* call = line_->Call(); IsActive() && call) call->Device().ResumeOutput();
    return 0;
}

int CCommModem::OnFlush() {
    CHayesCall* call = line_->Call();
    if (!IsActive() || !call) return 1;
    return call->Device().Flush() ? 0 : 1;
}

int CCommModem::OnGetXferConfig(CommXferConfig* record) {
    if (!record) return 1;
    record->values[0] = serial_.mode;
    record->values[1] = serial_.data_bits;
    record->values[2] = serial_.stop_value;
    record->values[3] = serial_.parity;
    record->values[4] = serial_.flow_flag;
    record->values[5] = serial_.speed;
    return 0;
}

int CCommModem::OnSetXferConfig(CommXferConfig* record) {
    if (!record) return 1;
    bool all = true;
    const auto set = [&all](int value, int low, int high, int& field) {
        if (value < low || value > high) {
            all = false;
            return;
        }
        field = value;
    };
    set(record->values[0], 0, 3, serial_.mode);
    if (record->values[1] == 7 || record->values[1] == 8) {
        serial_.data_bits = record->values[1];
    } else {
        all = false;
    }
    serial_.stop_value = record->values[2];
    set(record->values[3], 0, 2, serial_.parity);
    set(record->values[4], 0, 1, serial_.flow_flag);
    return all ? 0 : 1;
}

int CCommModem::DoConfig(IConfigReadWrite* config) {
    if (!config) return 0;
    line_->ExchangeSettings(config);
    return CCommBase::DoConfig(config);
}

}  // namespace keswin::modem
