#include "comm/base/comm_base.h"

#include "interfaces/host_application.h"
#include "utility/script_sink.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>
#include <functional>

#include "platform/com_creation.h"
#include "platform/message_loop.h"
#include "platform/wait_cursor.h"
#include "services/eventmgr/events/dispatch_forms.h"
#include "utility/hose_packets.h"
#include "utility/loc_string.h"

namespace keswin::comm {

namespace {

constexpr int kPacketSize = static_cast<int>(HosePacket::kCapacity);
constexpr std::uint8_t kCarriageReturn = 0x0D;
constexpr std::uint8_t kLineFeed = 0x0A;

std::string Trim(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return std::string(text.substr(begin, end - begin));
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

/// One subscription's handler: unpacks the firing and calls the method's handler proper.
class CCommBase::Handler final : public CEventHandler {
public:
    explicit Handler(std::function<int(std::intptr_t)> call) : call_(std::move(call)) {}
    int Dispatch(EVENT_RECORD* record) override { return DispatchResultForm(record, call_); }

private:
    std::function<int(std::intptr_t)> call_;
};

/// The consumer end's sink. The end shares it, so a worker that outlives the method still calls a
/// live object; the method detaches itself under the lock, which waits for a loop in progress.
class CCommBase::SendSink final : public CHoseSink {
public:
    explicit SendSink(CCommBase* owner) : owner_(owner) {}
    void OnDataAvailable(bool stopping, std::stop_token stop) override {
        std::lock_guard lock(mutex_);
        if (owner_) owner_->SendQueueLoop(stopping, stop);
    }
    void Detach() {
        std::lock_guard lock(mutex_);
        owner_ = nullptr;
    }

private:
    std::mutex mutex_;
    CCommBase* owner_;
};

CCommBase::CCommBase() {
    pace_.char_echo_wait_ms = 5000;
    pace_.line_echo_wait_ms = 5000;
}

CCommBase::~CCommBase() {
    DetachSendLoop();
    ReleaseAll();
}

void CCommBase::DetachSendLoop() {
    aborted_ = true;
    abort_event_.Set();
    { std::lock_guard lock(hold_mutex_); }
    hold_changed_.notify_all();
    if (sink_) sink_->Detach();
}

void CCommBase::ReleaseAll() {
    event_objects_.clear();
    handlers_.clear();
    if (consumer_) consumer_->SetSink(nullptr);
    producer_ = nullptr;
    consumer_ = nullptr;
    sink_.reset();
}

int CCommBase::Initialize(IEventManager* events, std::uint16_t language, TargetId notify_view,
                          int session_value, CCommCallback* callback) {
    events_ = ComPtr<IEventManager>(events);
    language_ = language;
    notify_view_ = notify_view;
    session_value_ = session_value;
    callback_ = callback;

    bool ok = events != nullptr;
    if (ok) {
        ComPtr<IClassFactory> factory;
        ok = Succeeded(CoGetClassObject(CLSID_Hose, IClassFactory::kIid, factory.PutVoid())) && factory &&
             Succeeded(factory->CreateInstance(nullptr, ILOOB::kIid, producer_.PutVoid())) &&
             Succeeded(factory->CreateInstance(nullptr, ELOOB::kIid, consumer_.PutVoid())) && producer_ &&
             consumer_;
    }
    if (ok) ok = producer_->Reset() == kHoseOk && consumer_->Init(0) == kHoseOk;
    if (ok) {
        sink_ = std::make_shared<SendSink>(this);
        ok = consumer_->SetSharedSink(sink_) == kHoseOk;
    }
    if (ok) {
        const auto ptr = [](std::intptr_t a) { return reinterpret_cast<void*>(a); };
        const std::pair<const char*, std::function<int(std::intptr_t)>> subscriptions[] = {
            {"CommSendBreak", [this](std::intptr_t) { return OnSendBreak(); }},
            {"CommClearPort", [this](std::intptr_t) { return OnClearPort(); }},
            {"CommFlush", [this](std::intptr_t) { return OnFlush(); }},
            {"CommGetXferConfig",
             [this, ptr](std::intptr_t a) { return OnGetXferConfig(static_cast<CommXferConfig*>(ptr(a))); }},
            {"CommSetXferConfig",
             [this, ptr](std::intptr_t a) { return OnSetXferConfig(static_cast<CommXferConfig*>(ptr(a))); }},
            {"CommGetPaceConfig",
             [this, ptr](std::intptr_t a) { return OnGetPaceConfig(static_cast<CommPaceConfig*>(ptr(a))); }},
            {"CommSetPaceConfig",
             [this, ptr](std::intptr_t a) { return OnSetPaceConfig(static_cast<CommPaceConfig*>(ptr(a))); }},
            {"ConfigUsingFile",
             [this, ptr](std::intptr_t a) { return DoConfig(static_cast<IConfigReadWrite*>(ptr(a))); }},
            {"LangChangeEvent",
             [this](std::intptr_t a) { return LangChangeCommand(static_cast<std::uint32_t>(a)); }},
            {"CommGetCommType", [this](std::intptr_t) { return GetCommType(); }},
        };
        for (const auto& [name, call] : subscriptions) {
            handlers_.push_back(std::make_unique<Handler>(call));
            event_objects_.push_back(
                std::make_unique<CHandlerEventObject>(events, name, handlers_.back().get()));
            if (event_objects_.back()->Handle() == 0) ok = false;
        }
    }
    if (!ok) {
        ReleaseAll();
        events_ = nullptr;
        return 1;
    }
    echo_event_.ResetEvent();
    abort_event_.ResetEvent();
    aborted_ = false;
    LangChangeCommand(language);
    return 0;
}

int CCommBase::GetHoses(ILOOB** producer, ELOOB** consumer) {
    if (producer) *producer = producer_.Get();
    if (consumer) *consumer = consumer_.Get();
    return 0;
}

void CCommBase::GetDescription(std::string* out) {
    if (out) *out = description_;
}

int CCommBase::Connect() {
    if (GetState() != kCommDisconnected) return 0;
    // A disconnect ended the waits of the last connection; this one starts with none ended.
    abort_event_.ResetEvent();
    aborted_ = false;
    const CWaitCursor busy;
    PostStateChange(kCommConnecting, 0);
    connect_request_ = 0;
    return DoConnect();
}

int CCommBase::Disconnect() {
    if (GetState() == kCommDisconnected) return 0;
    const CWaitCursor busy;
    PostStateChange(kCommDisconnecting, 0);
    EndPacedWrites();
    return DoDisconnect();
}

void CCommBase::EndPacedWrites() {
    aborted_ = true;
    abort_event_.Set();
    { std::lock_guard lock(hold_mutex_); }
    hold_changed_.notify_all();
}

void CCommBase::ResumePacedWrites() {
    abort_event_.ResetEvent();
    aborted_ = false;
}

void CCommBase::SetHold(bool hold) {
    {
        std::lock_guard lock(hold_mutex_);
        hold_ = hold;
    }
    hold_changed_.notify_all();
    // Packets that waited while held are offered again.
    if (!hold && consumer_) consumer_->Wake();
}

void CCommBase::PostStateChange(int state, int error) {
    std::lock_guard lock(state_mutex_);
    static const MessageId kMessages[] = {
        RegisterMessage(WM_NOTIFY_BEGINCONNECT), RegisterMessage(WM_NOTIFY_CONNECTED),
        RegisterMessage(WM_NOTIFY_BEGINDISCONNECT), RegisterMessage(WM_NOTIFY_DISCONNECTED)};
    static const MessageId kCommError = RegisterMessage(WM_NOTIFY_COMMERROR);
    if (state != state_.load()) {
        state_ = state;
        if (state == kCommConnecting) {
            // The view reads the text later: it travels as a copy of its own.
            PostMessage(notify_view_, MakeMessage(kMessages[0], 0, description_));
        } else if (state == kCommConnected) {
            PostMessage(notify_view_, Message{kMessages[1], 0, 0, nullptr});
        } else if (state == kCommDisconnecting || state == kCommDisconnected) {
            PostMessage(notify_view_, Message{kMessages[state], 0, error, nullptr});
        }
    }
    if (error != 0 && error != kCommErrorPeerClosed) {
        PostMessage(notify_view_, Message{kCommError, static_cast<std::uintptr_t>(state), error, nullptr});
    }
}

int CCommBase::PutHostData(const void* data, int length, bool end_of_record) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    if (!producer_) {
        NoteEcho(length);
        return 1;
    }
    int offset = 0;
    int last = 0;
    do {
        const int chunk = std::min(kPacketSize, length - offset);
        HosePacket* packet = AllocHosePacket();
        if (!packet) break;
        if (chunk > 0) std::memcpy(packet->data, bytes + offset, static_cast<std::size_t>(chunk));
        packet->length = chunk;
        offset += chunk;
        packet->use_pacing = 1;
        packet->end_of_record = (offset >= length && end_of_record) ? 1 : 0;
        // A refused packet stays ours.
        if (producer_->PutBuffer(packet) != kHoseOk) FreeHosePacket(packet);
        last = chunk;
    } while (offset < length);
    NoteEcho(last);
    return 1;
}

void CCommBase::NoteEcho(int count) {
    if (count == 0) return;
    int expected = echo_count_.load();
    while (expected != 0) {
        const int left = expected - count;
        if (echo_count_.compare_exchange_weak(expected, left > 0 ? left : 0)) {
            if (left <= 0) echo_event_.Set();
            return;
        }
    }
}

CommPaceConfig CCommBase::PaceConfig() const {
    std::lock_guard lock(pace_mutex_);
    return pace_;
}

int CCommBase::OnGetPaceConfig(CommPaceConfig* record) {
    if (record) *record = PaceConfig();
    return 0;
}

int CCommBase::OnSetPaceConfig(const CommPaceConfig* record) {
    if (record) {
        std::lock_guard lock(pace_mutex_);
        pace_ = *record;
    }
    return 0;
}

int CCommBase::DoConfig(IConfigReadWrite* config) {
    if (IHostApplication* application = CurrentHostApplication()) {
        std::string target;
        if (application->GetConnectTarget(&target) && !target.empty()) description_ = target;
    }
    if (!config) return 0;
    std::lock_guard lock(pace_mutex_);
    config->SelectSection("Xfer-Text");
    config->Int("CharDelMS", &pace_.char_pause_ms);
    config->Bool("CharDelay", &pace_.char_pause_on);
    config->Int("CharTimeoutMS", &pace_.char_echo_wait_ms);
    config->Bool("CharEcho", &pace_.char_echo_wait_on);
    config->Bool("PaceLineFeeds", &pace_.reserved);
    config->Int("LineDelMS", &pace_.line_pause_ms);
    config->Bool("LineDelay", &pace_.line_pause_on);
    config->Int("LineTimeoutMS", &pace_.line_echo_wait_ms);
    config->Bool("LineWaitOnChar", &pace_.line_echo_wait_on);
    return 1;
}

int CCommBase::LangChangeCommand(std::uint32_t language) {
    language_ = static_cast<std::uint16_t>(language);
    // Without a program the built-in English texts serve.
    IHostApplication* application = CurrentHostApplication();
    if (!application) return 1;
    const char* key = ResourceKey();
    if (!key) return 0;
    return application->SelectLanguageResources(key, language_) ? 0 : 1;
}

int CCommBase::ApplyConfigString(const char* text) {
    const CLocString items{std::string(text ? text : "")};
    int result = 1;
    for (int index = 1;; ++index) {
        const std::string item = items.GetToken(',', index);
        if (item.empty()) break;
        const std::size_t equals = item.find('=');
        if (equals == std::string::npos) continue;
        const std::string key = Lower(Trim(std::string_view(item).substr(0, equals)));
        const std::string value = Trim(std::string_view(item).substr(equals + 1));
        const auto found = keywords_.find(key);
        if (found != keywords_.end()) result = SetConfigValue(found->second, value);
    }
    return result;
}

bool CCommBase::AutomationConnect(const std::optional<std::string>& target) {
    if (target) {
        const std::string& text = *target;
        std::size_t pos = 0;
        std::vector<std::string> words;
        while (words.size() < 2) {
            while (pos < text.size() && text[pos] == ' ') ++pos;
            if (pos >= text.size()) break;
            const std::size_t end = text.find(' ', pos);
            words.push_back(text.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
            pos = end == std::string::npos ? text.size() : end;
        }
        if (!words.empty()) SetConnectTarget(words[0].c_str());
        if (words.size() > 1) SetConnectPort(words[1].c_str());
    }
    return Connect() == 0;
}

bool CCommBase::SendRawToHost(const std::string& text, long length) {
    if (length < 0 || !AcceptsRawWrites()) return false;
    const int total = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(length), text.size()));
    if (total == 0) return LockedWriteRaw(text.data(), 0, true) == 0;
    for (int offset = 0; offset < total; offset += kPacketSize) {
        const int chunk = std::min(kPacketSize, total - offset);
        if (LockedWriteRaw(text.data() + offset, chunk, offset + chunk >= total) != 0) return false;
    }
    return true;
}

int CCommBase::LockedWriteRaw(const void* data, int length, bool end_of_record) {
    std::lock_guard lock(write_mutex_);
    return WriteRaw(data, length, end_of_record);
}

void CCommBase::SendQueueLoop(bool stopping, std::stop_token stop) {
    if (stopping || !consumer_) return;
    for (;;) {
        {
            // While held nothing is taken; release, a disconnect or the hose's stop ends the wait.
            std::unique_lock lock(hold_mutex_);
            hold_changed_.wait(lock, stop, [&] { return !hold_.load() || aborted_.load(); });
            if (stop.stop_requested() || hold_.load()) return;
        }
        int count = 0;
        consumer_->GetCount(&count);
        if (count == 0) return;
        HosePacket* packet = nullptr;
        if (consumer_->GetBuffer(&packet) != kHoseOk || !packet) return;
        if (OnSessionPacket(packet)) continue;
        const int length = std::clamp(packet->length, 0, kPacketSize);
        const bool paced = packet->use_pacing != 0;
        int result = 0;
        {
            std::lock_guard lock(write_mutex_);
            result = paced ? PacedWrite(packet->data, length, packet->end_of_record != 0, stop)
                           : WriteRaw(packet->data, length, packet->end_of_record != 0);
        }
        FreeHosePacket(packet);
        if (paced && result == kCommErrorPacedWriteAborted) return;
    }
}

bool CCommBase::WaitForEcho(int timeout_ms, std::stop_token stop) {
    Waitable* objects[] = {&abort_event_, &echo_event_};
    const int which = WaitAny(objects, std::chrono::milliseconds(std::max(timeout_ms, 0)), stop);
    return which != 0 && which != kWaitCancelled;
}

bool CCommBase::PacedSleep(int ms, std::stop_token stop) {
    if (ms <= 0) return true;
    Waitable* objects[] = {&abort_event_};
    const int which = WaitAny(objects, std::chrono::milliseconds(ms), stop);
    return which == kWaitTimeout;
}

int CCommBase::PacedWrite(const std::uint8_t* data, int length, bool end_of_record, std::stop_token stop) {
    const CommPaceConfig pace = PaceConfig();
    echo_count_ = 0;
    const auto fail = [&](int result) {
        echo_count_ = 0;
        PostStateChange(kCommDisconnected, result);
        return result;
    };
    const auto aborted = [&] { return kCommErrorPacedWriteAborted; };
    // An empty packet writes nothing: in record mode it would be an end-of-record mark alone.
    if (length <= 0) return 0;

    if (pace.char_pause_on || pace.char_echo_wait_on) {
        const int timeout = pace.char_echo_wait_on ? pace.char_echo_wait_ms : pace.line_echo_wait_ms;
        for (int i = 0; i < length; ++i) {
            const std::uint8_t byte = data[i];
            const bool last = i + 1 == length;
            bool wait = false;
            if (pace.char_echo_wait_on) {
                wait = byte != kLineFeed || pace.reserved;
            } else {
                wait = byte == kCarriageReturn && pace.line_echo_wait_on;
            }
            if (wait) {
                echo_count_ = 1;
                echo_event_.ResetEvent();
            }
            if (const int result = WriteRaw(&byte, 1, end_of_record && last); result != 0)
                return fail(result);
            if (last) break;
            if (wait && !WaitForEcho(timeout, stop)) return aborted();
            if (pace.char_pause_on && !PacedSleep(pace.char_pause_ms, stop)) return aborted();
            if (byte == kCarriageReturn && pace.line_pause_on && !PacedSleep(pace.line_pause_ms, stop)) {
                return aborted();
            }
        }
        echo_count_ = 0;
        return 0;
    }

    if (!pace.line_pause_on && !pace.line_echo_wait_on) {
        const int result = WriteRaw(data, length, end_of_record);
        echo_count_ = 0;
        return result;
    }
    int start = 0;
    while (start < length) {
        int end = start;
        while (end < length && data[end] != kCarriageReturn) ++end;
        if (end < length) ++end;  // the carriage return belongs to its line
        const int line = end - start;
        const bool last = end >= length;
        if (pace.line_echo_wait_on) {
            echo_count_ = line;
            echo_event_.ResetEvent();
        }
        if (const int result = WriteRaw(data + start, line, end_of_record && last); result != 0)
            return fail(result);
        if (last) break;
        if (pace.line_echo_wait_on && !WaitForEcho(pace.line_echo_wait_ms, stop)) return aborted();
        if (pace.line_pause_on && !PacedSleep(pace.line_pause_ms, stop)) return aborted();
        start = end;
    }
    echo_count_ = 0;
    return 0;
}

// ---- automation

std::vector<CCommBase::AutomationRow> CCommBase::BaseAutomationRows() {
    using Args = std::vector<Variant>;
    const auto truth = [](Variant* result, bool value) {
        if (result) *result = Variant(value);
        return S_OK;
    };
    return {
        {"Connected", DispatchKind::PropertyGet,
         [truth](CCommBase& m, Args&, Variant* r) { return truth(r, m.AutomationConnected()); }},
        // The state is the connection's to tell; a script cannot set it.
        {"Connected", DispatchKind::PropertyPut, [](CCommBase&, Args&, Variant*) { return E_NOTIMPL; }},
        {"Disconnect", DispatchKind::Method,
         [truth](CCommBase& m, Args&, Variant* r) { return truth(r, m.AutomationDisconnect()); }},
        {"AssertBreak", DispatchKind::Method,
         [truth](CCommBase& m, Args&, Variant* r) { return truth(r, m.AssertBreak()); }},
        {"Connect", DispatchKind::Method,
         [truth](CCommBase& m, Args& args, Variant* r) {
             std::optional<std::string> target;
             if (!args.empty() && args[0].IsString()) target = args[0].ToString();
             return truth(r, m.AutomationConnect(target));
         }},
        {"SendRawToHost", DispatchKind::Method,
         [truth](CCommBase& m, Args& args, Variant* r) {
             if (args.size() < 2) return DISP_E_BADPARAMCOUNT;
             return truth(r, m.SendRawToHost(args[0].ToString(), args[1].ToInt()));
         }},
    };
}

const DispatchTable<CCommBase>& CCommBase::AutomationTable() const {
    static const DispatchTable<CCommBase> table(BaseAutomationRows());
    return table;
}

HRESULT CCommBase::GetIDOfName(std::string_view name, DispId* out) {
    return AutomationTable().GetIDOfName(name, out);
}

HRESULT CCommBase::Invoke(DispId id, DispatchKind kind, std::vector<Variant>& arguments, Variant* result) {
    return AutomationTable().Invoke(*this, id, kind, arguments, result);
}

HRESULT CCommBase::GetSink(IScriptSink** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!script_sink_) {
        ComPtr<IScriptSink> sink = CreateScriptSink();
        if (!sink) return E_OUTOFMEMORY;
        if (SetSink(sink.Get()) != S_OK) return E_UNEXPECTED;
    }
    *out = ComPtr<IScriptSink>(script_sink_).Detach();
    return S_OK;
}

HRESULT CCommBase::SetSink(IScriptSink* sink) {
    if (sink && sink->AttachObject(static_cast<IDispatch*>(this)) != S_OK) return E_UNEXPECTED;
    const bool had_sink = static_cast<bool>(script_sink_);
    ComPtr<IScriptSink> old = std::move(script_sink_);
    script_sink_ = ComPtr<IScriptSink>(sink);
    if (!had_sink && script_sink_) {
        // While a script holds the sink, the method stays.
        AddRef();
    } else if (had_sink && !script_sink_) {
        old->AttachObject(nullptr);
        old = nullptr;
        Release();
    }
    return S_OK;
}

}  // namespace keswin::comm
