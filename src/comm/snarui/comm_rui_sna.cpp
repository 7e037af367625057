/*
 * Ties a session to an SNA LU: it chooses the LU name, keeps the settings and passes work to the
 * RUI window. Initialize loads the client library and makes the window; DoConnect then starts it
 * with the chosen name, and session packets go to its send queue. The window answers through the
 * CRuiOwner calls, which post state changes and host records to the base class. Without the client
 * library there is no window, and the methods that need one test for that.
 */
#include "comm/snarui/comm_rui_sna.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>
#include <functional>

#include "comm/snaludata/lu_data.h"
#include "services/eventmgr/events/dispatch_forms.h"
#include "utility/hose_packets.h"
#include "utility/module_frame.h"

namespace keswin::rui {

namespace {

constexpr const char* kSection = "MSSNA Communication Settings";
constexpr int kPrinterSession = 9;
constexpr int kPrinterLu = 4;
std::atomic<int> g_startups{0};

// The sizes are compared first because std::equal reads as many characters of b as a has. The
// casts matter because tolower is undefined for a negative char.
bool EqualsNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Cuts trailing blanks, so the padded default name of eight blanks becomes empty and "LU1     "
// becomes "LU1".
std::string Trimmed(const std::string& text) {
    const auto end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

}  // namespace

/// "CommSetTermType": the terminal type of the session.
class CRuiSna::TermTypeHandler final : public CEventHandler {
public:
    explicit TermTypeHandler(CRuiSna* method) : method_(method) {}
    int Dispatch(EVENT_RECORD* record) override {
        return DispatchResultForm(record, [this](std::intptr_t a) {
            if (const auto* type = reinterpret_cast<const COMM_TERMTYPE*>(a)) method_->SetTerminalType(*type);
            return 0;
        });
    }

private:
    CRuiSna* method_;
};

HRESULT CRuiSna::Create(IUnknown* outer, const Guid& iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (outer && iid != IUnknown::kIid) return CLASS_E_NOAGGREGATION;
    if (iid != ICommMethod2::kIid && iid != IUnknown::kIid) return E_NOINTERFACE;
    ComPtr<CRuiSna> method = MakeComObject<CRuiSna>();
    if (!method) return E_OUTOFMEMORY;
    return method->QueryInterface(iid, out);
}

CRuiSna::CRuiSna() {
    ThisModule().Module().ObjectCreated();
    // Each new method calls this, so a record that could not be loaded before gets another
    // attempt.
    EISInitialize();
    KeywordMap() = {{"autoconnect", "autoconnect"}, {"snalogicalunit", "snalogicalunit"}};
}

// The window goes while this object, its owner, is still whole. The event goes before the handler,
// to which it was given a plain pointer; library_ is declared first and so is destroyed last,
// after the users of its functions.
CRuiSna::~CRuiSna() {
    DetachSendLoop();
    window_.reset();
    term_type_event_.reset();
    ThisModule().Module().ObjectDestroyed();
}

// Returns 1 on failure and 0 on success. A client library that lacks an entry point is no failure:
// window_ stays null and DoConnect reports the setup error later.
int CRuiSna::Initialize(IEventManager* events, std::uint16_t language, TargetId notify_view,
                        int session_value, CCommCallback* callback) {
    if (!events) return 1;
    if (CCommBase::Initialize(events, language, notify_view, session_value, callback) != 0) return 1;
    // Must be set before BuildLuList, which picks printer or display LUs by it.
    terminal_type_ = session_value == kPrinterSession ? kTerm3287 : kTermFirst3270;
    term_type_handler_ = std::make_unique<TermTypeHandler>(this);
    term_type_event_ =
        std::make_unique<CHandlerEventObject>(events, "CommSetTermType", term_type_handler_.get());
    if (term_type_event_->Handle() == 0) return 1;
    library_ = std::make_unique<comm::CDriverLibrary>("WINRUI32", "libwinrui32.so");
    auto* startup = library_->Find<RuiStartupFunction>(kRuiStartup);
    auto* verb = library_->Find<RuiVerbFunction>(kRuiVerb);
    auto* status = library_->Find<RuiLastInitStatusFunction>(kRuiLastInitStatus);
    if (startup && verb && status) {
        // The count is not lowered here, so the interface is started for the first method and not
        // again for later ones.
        if (g_startups.fetch_add(1) == 0) startup(1);
        window_ = std::make_unique<CRuiSnaWnd>(this, verb, status);
    }
    lu_list_ = BuildLuList();
    return 0;
}

// Goes over the record twice so that LUs come before pools. A printer session keeps the entries of
// kind 4, other sessions the rest; a name that is both an LU and a pool stays once, in its LU
// place.
std::vector<std::string> CRuiSna::BuildLuList() {
    std::vector<std::string> names;
    const std::uint8_t* record = GetYarvik();
    if (!record) return names;
    const bool printer = terminal_type_ == kTerm3287;
    for (const bool pools : {false, true}) {
        for (const auto& entry : snaludata::ReadLuEntries(std::span(record, snaludata::kRecordSize))) {
            if (entry.pool != pools || entry.name.empty() || (entry.kind == kPrinterLu) != printer) continue;
            if (std::find(names.begin(), names.end(), entry.name) == names.end()) names.push_back(entry.name);
        }
    }
    return names;
}

// The name is stored as the caller wrote it, not in the case of the list. A refused name leaves
// the former one in place.
bool CRuiSna::SetSNALogicalUnit(const std::string& name) {
    const bool listed =
        std::any_of(lu_list_.begin(), lu_list_.end(), [&](const auto& n) { return EqualsNoCase(n, name); });
    if (!lu_list_.empty() && !listed) return false;
    SetConnectTarget(name.c_str());
    return true;
}

// Null or empty text keeps the present name. The name is not padded here; DoConnect does that.
void CRuiSna::SetConnectTarget(const char* text) {
    if (!text || !*text) return;
    lu_name_ = text;
    SetDescription(lu_name_);
}

// Returns 1 when the value was applied, 0 for an unknown keyword or a refused value. The keyword
// must match exactly, while true and false may be in either case.
int CRuiSna::SetConfigValue(const std::string& name, const std::string& value) {
    // The keywords are known, and applied as their members are.
    if (name == "autoconnect") {
        if (EqualsNoCase(value, "true"))
            auto_connect_ = true;
        else if (EqualsNoCase(value, "false"))
            auto_connect_ = false;
        else
            return 0;
        return 1;
    }
    if (name == "snalogicalunit") return SetSNALogicalUnit(value) ? 1 : 0;
    return 0;
}

int CRuiSna::DoConfig(IConfigReadWrite* config) {
    if (!config) return CCommBase::DoConfig(config);
    config->SelectSection(kSection);
    // The same calls serve reading and writing: the present value goes in by address and whatever
    // is there afterwards is taken back.
    int auto_connect = auto_connect_ ? 1 : 0;
    config->Int("AutoConnect", &auto_connect);
    auto_connect_ = auto_connect != 0;
    std::string name = Trimmed(lu_name_);
    std::vector<char> buffer(64, '\0');
    std::copy(name.begin(), name.end(), buffer.begin());
    if (config->StringBuf("LuName", buffer.data(), buffer.size()) && !config->IsWriteMode()) {
        const std::string read(buffer.data());
        if (!read.empty()) SetConnectTarget(read.c_str());
    }
    return CCommBase::DoConfig(config);
}

int CRuiSna::ShowProperties(TargetId) {
    const RuiPropertiesRunner runner = GetRuiPropertiesRunner();
    if (!runner) return 2;
    // Built again because the terminal type may have changed since Initialize, and with it the LUs
    // that suit the session.
    lu_list_ = BuildLuList();
    RuiSheetData data{lu_list_, Trimmed(lu_name_), auto_connect_, IsActive() != 0, Language()};
    const int result = runner(data);
    // The sheet edits a copy, so with another result the name and the flag stay as they were.
    if (result == 1) {
        if (!data.lu_name.empty()) SetConnectTarget(data.lu_name.c_str());
        auto_connect_ = data.auto_connect;
    }
    return result;
}

int CRuiSna::DoConnect() {
    remote_disconnect_ = 0;
    if (!window_) {
        // No SNA client: nothing to reach the host with.
        PostStateChange(kCommDisconnected, kCommErrorSetup);
        return kCommErrorSetup;
    }
    std::string name = lu_name_;
    // An LU name takes exactly 8 characters: "LU1" gets five blanks, and a name of 12 loses its
    // last four.
    name.resize(8, ' ');
    window_->Start(name, lu_list_.empty());
    started_ = true;
    return 0;
}

int CRuiSna::DoDisconnect() {
    remote_disconnect_ = 0;
    if (window_) {
        // The window reports the disconnected state itself, at once or when its terminate verb
        // completes.
        window_->Stop();
    } else {
        PostStateChange(kCommDisconnected, 0);
    }
    return 0;
}

// Takes over the packet in both cases: it is freed here before the LU session is up, otherwise by
// Enqueue.
bool CRuiSna::OnSessionPacket(HosePacket* packet) {
    if (!window_ || window_->State() <= 0) {
        FreeHosePacket(packet);
        return true;
    }
    window_->Enqueue(packet);
    return true;
}

void CRuiSna::RuiHostRecord(const std::vector<std::uint8_t>& record) {
    // One record is one packet sequence that ends the record, so the session frames it whole.
    PutHostData(record.data(), static_cast<int>(record.size()), true);
}

void CRuiSna::RuiFirstInit() {
    if (CCommCallback* callback = Callback()) {
        // Lives on the stack, so the callback can use the address only during the call.
        const CommLinkState state{3, 1, 1, 1, 1, 1};
        callback->CommMethodCallback(kCallbackLinkState, reinterpret_cast<std::uintptr_t>(&state), 0);
    }
}

}  // namespace keswin::rui
