#include "comm/lat/comm_lat.h"

#include <algorithm>
#include <vector>

#include "comm/lat/lat_strings.h"
#include "comm/lat/pathworks_port.h"
#include "comm/lat/superlat_port.h"
#include "platform/password_scrambler.h"
#include "utility/loc_string.h"
#include "utility/message_box.h"
#include "utility/module_frame.h"
#include "utility/string_tables.h"
#include "utility/ui/menu_resources.h"

namespace keswin::lat {

namespace {

void ExchangeText(IConfigReadWrite* config, const char* key, std::string& value) {
    std::vector<char> buffer(std::max<std::size_t>(1024, value.size() + 1), '\0');
    std::copy(value.begin(), value.end(), buffer.begin());
    if (config->StringBuf(key, buffer.data(), buffer.size()) && !config->IsWriteMode())
        value.assign(buffer.data());
}

void ExchangeFlag(IConfigReadWrite* config, const char* key, bool& value) {
    int v = value ? 1 : 0;
    config->Bool(key, &v);
    value = v == 1;
}

template <class Port>
HRESULT Create(const LatVariant& variant, IUnknown* outer, const Guid& iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (outer && iid != IUnknown::kIid) return CLASS_E_NOAGGREGATION;
    if (iid != ICommMethod2::kIid && iid != IUnknown::kIid) return E_NOINTERFACE;
    ComPtr<CCommLat> method = MakeComObject<CCommLat>(variant, std::make_unique<Port>());
    if (!method) return E_OUTOFMEMORY;
    return method->QueryInterface(iid, out);
}

}  // namespace

HRESULT CreatePlat(IUnknown* outer, const Guid& iid, void** out) {
    return Create<CPathworksLatPort>(PlatVariant(), outer, iid, out);
}

HRESULT CreateSlat(IUnknown* outer, const Guid& iid, void** out) {
    return Create<CSuperLatPort>(SlatVariant(), outer, iid, out);
}

CCommLat::CCommLat(const LatVariant& variant, std::unique_ptr<CLatPort> port)
    : variant_(variant), port_(std::move(port)) {
    ThisModule().Module().ObjectCreated();
}

CCommLat::~CCommLat() {
    if (IsActive()) Disconnect();
    StopReader();
    DetachSendLoop();
    port_.reset();
    ThisModule().Module().ObjectDestroyed();
}

int CCommLat::Initialize(IEventManager* events, std::uint16_t language, TargetId notify_view,
                         int session_value, CCommCallback*) {
    if (!events) return 1;
    return CCommBase::Initialize(events, language, notify_view, session_value, nullptr);
}

void CCommLat::Message(unsigned id) {
    MessageBoxById(id, variant_.resource_key, Language(), MB_OK | MB_ICONWARNING);
}

int CCommLat::ShowProperties(TargetId) {
    if (!port_->IsDriverPresent()) {
        if (variant_.driver_missing) Message(variant_.driver_missing);
        return 0;
    }
    const LatPropertiesRunner runner = GetLatPropertiesRunner();
    if (!runner) return 2;
    LatSheetData data;
    {
        std::lock_guard lock(settings_mutex_);
        data.service = service_;
        data.password = password_;
        data.auto_connect = auto_connect_;
        data.save_password = save_password_;
    }
    data.active = IsActive() != 0;
    data.language = Language();
    data.variant = &variant_;
    data.port = port_.get();
    const int result = runner(data);
    if (result == 1) {
        std::lock_guard lock(settings_mutex_);
        service_ = data.service;
        password_ = data.password;
        auto_connect_ = data.auto_connect;
        save_password_ = data.save_password;
    }
    return result;
}

int CCommLat::UpdateMenu(void* menu) {
    auto* description = static_cast<ui::MenuDescription*>(menu);
    if (!description) return 1;
    const auto text = FindString(variant_.resource_key, variant_.menu, GetUILanguage());
    return text && InsertLocalMenuItem(description, kPropertiesCommand, *text) ? 0 : 1;
}

void CCommLat::SetHold(bool hold) {
    CCommBase::SetHold(hold);
    {
        std::lock_guard lock(hold_mutex_);
        held_ = hold;
    }
    hold_changed_.notify_all();
}

int CCommLat::OnSendBreak() {
    if (variant_.break_cancels_writes) {
        for (int i = 0; i < 10; ++i) port_->CancelWrite();
    }
    return 0;
}

int CCommLat::DoConfig(IConfigReadWrite* config) {
    if (!config) return 0;
    CCommBase::DoConfig(config);
    std::lock_guard lock(settings_mutex_);
    config->SelectSection(variant_.section);
    ExchangeText(config, "ServiceName", service_);
    ExchangeFlag(config, "AutoConnect", auto_connect_);
    ExchangeFlag(config, "SavePass", save_password_);
    if (config->IsWriteMode()) {
        // Without "Save service password" the stored password is overwritten with nothing.
        std::string stored = save_password_ ? ScramblePassword(password_).value_or("") : std::string();
        ExchangeText(config, "Pass", stored);
    } else {
        std::string stored;
        ExchangeText(config, "Pass", stored);
        if (save_password_ && !stored.empty()) password_ = UnscramblePassword(stored);
    }
    return 1;
}

int CCommLat::ConnectPort() {
    std::string service;
    std::string password;
    {
        std::lock_guard lock(settings_mutex_);
        service = service_;
        password = password_;
    }
    if (service.empty()) return kCommErrorSetup;
    if (!port_->IsDriverPresent()) {
        if (variant_.driver_missing) Message(variant_.driver_missing);
        return kCommErrorShownByMethod;
    }
    for (;;) {
        const int result = port_->Connect(service, password);
        if (result == kLatConnected) {
            if (StartReader()) {
                SetDescription(service);
                return 0;
            }
            port_->Close();
            return kCommErrorSetup;
        }
        // A refused connect leaves nothing open.
        if (port_->IsOpen()) port_->Close();
        if (result == kLatPasswordRefused) {
            if (const LatPasswordPrompt prompt = GetLatPasswordPrompt(); prompts_ < kMaxPrompts && prompt) {
                const auto typed = prompt(variant_, service, Language());
                if (typed && !typed->empty()) {
                    ++prompts_;
                    password = *typed;
                    std::lock_guard lock(settings_mutex_);
                    password_ = password;
                    continue;
                }
            }
            Message(strings::kIncorrectPassword);
            return kCommErrorShownByMethod;
        }
        if (result == kLatTooManySessions) {
            Message(strings::kTooManySessions);
            return kCommErrorShownByMethod;
        }
        return kCommErrorSetup;
    }
}

int CCommLat::DoConnect() {
    remote_disconnect_ = 0;
    const int result = ConnectPort();
    prompts_ = 0;
    PostStateChange(result == 0 ? kCommConnected : kCommDisconnected, result);
    return result;
}

int CCommLat::DoDisconnect() {
    StopReader();
    if (IsActive()) {
        if (port_->IsOpen()) port_->Close();
        PostStateChange(kCommDisconnected, remote_disconnect_ ? kCommErrorPeerClosed : 0);
    }
    SetDescription({});
    return 0;
}

int CCommLat::WriteRaw(const void* data, int length, bool) {
    if (!IsActive() || length < 0) return 1;
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    int offset = 0;
    // A port may take part of the data: the rest follows until all is written.
    while (offset < length) {
        std::uint32_t written = 0;
        if (port_->Write(bytes + offset, length - offset, &written) != 0 || written == 0) return 1;
        offset +=
            static_cast<int>(std::min<std::uint32_t>(written, static_cast<std::uint32_t>(length - offset)));
    }
    return 0;
}

bool CCommLat::StartReader() {
    StopReader();
    {
        std::lock_guard lock(hold_mutex_);
        held_ = Held();
    }
    reader_ = std::jthread([this](std::stop_token stop) { ReadLoop(stop); });
    return reader_.joinable();
}

void CCommLat::StopReader() {
    if (!reader_.joinable()) return;
    const int remote_before = remote_disconnect_.load();
    reader_.request_stop();
    hold_changed_.notify_all();
    port_->CancelRead();
    reader_.join();
    reader_ = std::jthread();
    // A read that failed because of the stop is no disconnection by the host.
    if (remote_before == 0) remote_disconnect_ = 0;
}

void CCommLat::ReadLoop(std::stop_token stop) {
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(variant_.receive_buffer));
    while (!stop.stop_requested()) {
        {
            std::unique_lock lock(hold_mutex_);
            hold_changed_.wait(lock, stop, [&] { return !held_; });
            if (stop.stop_requested()) break;
        }
        std::uint32_t count = 0;
        if (port_->Read(buffer.data(), static_cast<int>(buffer.size()), &count) != 0) {
            if (stop.stop_requested()) break;
            remote_disconnect_ = 1;
            static const MessageId kAsynchDisconnect = RegisterMessage(WM_ASYNCH_DISCONNECT);
            PostMessage(NotifyView(), keswin::Message{kAsynchDisconnect, 0, 0, nullptr});
            break;
        }
        PutHostData(
            buffer.data(),
            static_cast<int>(std::min<std::uint32_t>(count, static_cast<std::uint32_t>(buffer.size()))),
            false);
    }
}

}  // namespace keswin::lat
