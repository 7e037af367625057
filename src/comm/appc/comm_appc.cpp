#include "comm/appc/comm_appc.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <vector>

#include "comm/base/drivers/ebcdic.h"
#include "comm/snaludata/lu_data.h"
#include "platform/password_scrambler.h"
#include "utility/hose_packets.h"
#include "utility/loc_string.h"
#include "utility/module_frame.h"
#include "utility/string_tables.h"
#include "utility/ui/menu_resources.h"

namespace keswin::appc {

namespace {

using namespace std::chrono_literals;

constexpr const char* kSection = "Microsoft SNA Server 5250";
constexpr unsigned kMenuPath = 554;
constexpr unsigned kMenuItem = 555;
constexpr unsigned kDefaultRemoteLu = 557;
constexpr const char* kResourceKey = "CommMethod\\MSAPPC";
constexpr std::uint16_t kMaxReceive = 5120;
constexpr auto kStepDelay = 55ms;
constexpr auto kAllocateWait = 30000ms;
constexpr std::uintptr_t kAllocateTimer = 100;
constexpr int kSendErrorStep = 8;
constexpr std::uint16_t kFatalCodes[] = {0x0300, 0x0500, 0x0600, 0x0700, 0x0800, 0x0900, 0x0F00, 0x1000};

std::atomic<int> g_startups{0};

/// A field of fixed size: the text cut to it and padded with blanks, in EBCDIC or as it is.
template <std::size_t N, class T>
void Field(T (&field)[N], const std::string& text, bool ebcdic) {
    const std::string cut = text.substr(0, N);
    const std::string value = ebcdic ? comm::ToEbcdic(cut) : cut;
    const char blank = ebcdic ? '\x40' : ' ';
    for (std::size_t i = 0; i < N; ++i) field[i] = static_cast<T>(i < value.size() ? value[i] : blank);
}

std::string Trim(std::string text) {
    const auto end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

void ExchangeText(IConfigReadWrite* config, const char* key, std::string& value, std::size_t limit) {
    std::vector<char> buffer(256, '\0');
    std::copy_n(value.begin(), std::min(value.size(), buffer.size() - 1), buffer.begin());
    if (config->StringBuf(key, buffer.data(), buffer.size()) && !config->IsWriteMode()) {
        value = Trim(std::string(buffer.data()).substr(0, limit));
    }
}

}  // namespace

HRESULT CConversation::Create(IUnknown* outer, const Guid& iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (outer && iid != IUnknown::kIid) return CLASS_E_NOAGGREGATION;
    if (iid != ICommMethod2::kIid && iid != IUnknown::kIid) return E_NOINTERFACE;
    ComPtr<CConversation> method = MakeComObject<CConversation>();
    if (!method) return E_OUTOFMEMORY;
    return method->QueryInterface(iid, out);
}

CConversation::CConversation()
    : what_to_do_next_(RegisterMessage("WhatToDoNext")), completion_(RegisterMessage("AppcVerbDone")) {
    ThisModule().Module().ObjectCreated();
    EISInitialize();
    buffer_.resize(kMaxReceive);
}

CConversation::~CConversation() {
    // The conversation ends here and now: no step runs after the method is gone.
    if (verb_ && state_ != 0) {
        for (AppcVcb* pending : {&allocate_, &receive_, &test_rts_}) {
            if (cancel_) cancel_(pending);
        }
        if (state_ >= 2) {
            Clear(sync_);
            sync_.opcode = kDeallocate;
            Issue(sync_);
        }
        Clear(sync_);
        sync_.opcode = kTpEnded;
        Issue(sync_);
    }
    DetachSendLoop();
    std::lock_guard lock(send_mutex_);
    for (HosePacket* packet : send_) FreeHosePacket(packet);
    send_.clear();
    ThisModule().Module().ObjectDestroyed();
}

int CConversation::Initialize(IEventManager* events, std::uint16_t language, TargetId notify_view,
                              int session_value, CCommCallback* callback) {
    if (!events) return 1;
    if (CCommBase::Initialize(events, language, notify_view, session_value, callback) != 0) return 1;
    state_ = 0;
    closing_ = false;
    closed_by_host_ = true;
    library_ = std::make_unique<comm::CDriverLibrary>("WAPPC32", "libwappc32.so");
    auto* startup = library_->Find<AppcStartupFunction>(kAppcStartup);
    verb_ = library_->Find<AppcVerbFunction>(kAppcVerb);
    async_ = library_->Find<AppcAsyncVerbFunction>(kAppcAsyncVerb);
    cancel_ = library_->Find<AppcCancelFunction>(kAppcCancel);
    get_config_ = library_->Find<AppcGetConfigFunction>(kAppcGetConfig);
    if (!startup || !async_ || !cancel_) verb_ = nullptr;
    if (verb_ && g_startups.fetch_add(1) == 0) startup(1);
    if (CCommCallback* cb = Callback()) {
        const CommLinkState state{3, 1, 1, 1, 1, 1};
        cb->CommMethodCallback(kCallbackLinkState, reinterpret_cast<std::uintptr_t>(&state), 0);
    }
    return 0;
}

int CConversation::UpdateMenu(void* menu) {
    auto* description = static_cast<ui::MenuDescription*>(menu);
    if (!description) return 1;
    const auto path = FindString(kResourceKey, kMenuPath, Language());
    const auto item = FindString(kResourceKey, kMenuItem, Language());
    return path && item && SetMenuItemByPath(description, *path, *item) ? 0 : 1;
}

int CConversation::ShowProperties(TargetId) {
    const AppcPropertiesRunner runner = GetAppcPropertiesRunner();
    if (!runner) return 2;
    AppcSheetData data{settings_, {}, IsActive() != 0, Language()};
    if (get_config_) {
        // At most 50 names of the configured partners.
        char names[50][9] = {};
        std::string local = settings_.local_choice == 1 ? settings_.local_alias : std::string();
        local.resize(8, ' ');
        const int count = std::clamp(get_config_(local.c_str(), "QPCSUPP", names, 50), 0, 50);
        for (int i = 0; i < count; ++i)
            data.partner_aliases.push_back(Trim(std::string(names[i], ::strnlen(names[i], 8))));
    }
    const int result = runner(data);
    if (result == 1) {
        settings_ = data.settings;
        if (settings_.remote_choice == 0) {
            CLocString text;
            LoadString(text, kDefaultRemoteLu, kResourceKey, Language());
            SetDescription(text.Text());
        }
        if (settings_.remote_choice == 1) SetDescription(settings_.remote_alias);
        if (settings_.remote_choice == 2) SetDescription(settings_.remote_name);
    }
    return result;
}

int CConversation::SessionRequest(std::intptr_t a, std::intptr_t b) {
    PostMessage(Id(), keswin::Message{what_to_do_next_, kSendErrorStep, ((a & 0xFFFF) << 16) | (b & 0xFFFF),
                                      nullptr});
    return 0;
}

int CConversation::DoConfig(IConfigReadWrite* config) {
    const int result = CCommBase::DoConfig(config);
    if (!config) return result;
    config->SelectSection(kSection);
    AppcSettings& s = settings_;
    config->Int("LocalLUIndex", &s.local_choice);
    if (s.local_choice == 1) ExchangeText(config, "LocalLUAlias", s.local_alias, 8);
    config->Int("RemoteLUIndex", &s.remote_choice);
    const bool reading = !config->IsWriteMode();
    if (s.remote_choice == 0 && reading) {
        CLocString text;
        LoadString(text, kDefaultRemoteLu, kResourceKey, Language());
        SetDescription(text.Text());
    }
    if (s.remote_choice == 1) {
        ExchangeText(config, "RemoteLUAlias", s.remote_alias, 8);
        if (reading) SetDescription(s.remote_alias);
    }
    if (s.remote_choice == 2) {
        ExchangeText(config, "RemoteLUName", s.remote_name, 17);
        if (reading) SetDescription(s.remote_name);
    }
    ExchangeText(config, "UserID", s.user_id, 10);
    // The password is stored scrambled; a plain one that older files hold is still read, and
    // writing empties it.
    std::string plain;
    std::string scrambled = reading ? std::string() : ScramblePassword(s.password).value_or("");
    ExchangeText(config, "Password", plain, 10);
    ExchangeText(config, "PasswordScrambled", scrambled, 200);
    if (reading) {
        if (!scrambled.empty()) {
            s.password = UnscramblePassword(scrambled).substr(0, 10);
        } else if (!plain.empty()) {
            s.password = plain;
        }
    }
    int auto_connect = s.auto_connect ? 1 : 0;
    config->Bool("AutoConnect", &auto_connect);
    s.auto_connect = auto_connect != 0;
    return result;
}

int CConversation::DoConnect() {
    if (!verb_) {
        // No SNA client: nothing to reach the host with.
        PostStateChange(kCommDisconnected, kCommErrorSetup);
        return kCommErrorSetup;
    }
    if (state_ != 0) {
        PostStateChange(kCommDisconnected, kCommErrorShownByMethod);
        return kCommErrorShownByMethod;
    }
    closed_by_host_ = true;
    closing_ = false;
    rts_received_ = false;
    Post(9);
    return 0;
}

int CConversation::DoDisconnect() {
    closing_ = true;
    closed_by_host_ = false;
    if (state_ == 0) {
        PostStateChange(kCommDisconnected, 0);
        return 0;
    }
    Post(6);
    return 0;
}

bool CConversation::OnSessionPacket(HosePacket* packet) {
    {
        std::lock_guard lock(send_mutex_);
        send_.push_back(packet);
    }
    PostMessage(Id(), keswin::Message{what_to_do_next_, 1000, 0, nullptr});
    return true;
}

void CConversation::Post(int step, std::intptr_t) {
    SetTimer(Id(), static_cast<std::uintptr_t>(step) + 1, kStepDelay);
}

std::intptr_t CConversation::HandleMessage(Message& message) {
    if (message.id == WM_TIMER) {
        KillTimer(Id(), message.wparam);
        if (message.wparam == kAllocateTimer) {
            if (allocate_pending_ && cancel_) cancel_(&allocate_);
            return 0;
        }
        Run(static_cast<int>(message.wparam) - 1);
    } else if (message.id == what_to_do_next_) {
        if (message.wparam == 1000) {
            // A packet from the session: in send state it goes now, else the method asks to send.
            if (state_ == 2) {
                if (rts_pending_ && cancel_) cancel_(&test_rts_);
                Post(3);
            } else if (state_ >= 4) {
                Post(5);
            }
        } else if (message.wparam == kSendErrorStep) {
            Clear(sync_);
            sync_.opcode = kSendError;
            sync_.error_values[0] = static_cast<std::uint16_t>(message.lparam >> 16);
            sync_.error_values[1] = static_cast<std::uint16_t>(message.lparam);
            Issue(sync_);
        }
    } else if (message.id == completion_) {
        auto* vcb = reinterpret_cast<AppcVcb*>(message.lparam);
        if (vcb == &allocate_) {
            allocate_pending_ = false;
            KillTimer(Id(), kAllocateTimer);
            OnAllocated(vcb);
        } else if (vcb == &receive_) {
            receive_pending_ = false;
            OnReceived(vcb);
        } else if (vcb == &test_rts_) {
            rts_pending_ = false;
            if (vcb->primary_rc == kRcOk && state_ == 2) Post(0);
        }
    }
    return 0;
}

void CConversation::Clear(AppcVcb& vcb) {
    vcb = AppcVcb{};
    std::memcpy(vcb.tp_id, tp_id_, sizeof tp_id_);
    vcb.conv_id = conv_id_;
}

void CConversation::Issue(AppcVcb& vcb) {
    verb_(&vcb);
}

void CConversation::IssueAsync(AppcVcb& vcb) {
    async_(
        &vcb,
        [](void* context, AppcVcb* done) {
            auto* self = static_cast<CConversation*>(context);
            PostMessage(self->Id(), keswin::Message{self->completion_, 0,
                                                    reinterpret_cast<std::intptr_t>(done), nullptr});
        },
        this);
}

bool CConversation::Fatal(const AppcVcb& vcb) {
    if (std::find(std::begin(kFatalCodes), std::end(kFatalCodes), vcb.primary_rc) == std::end(kFatalCodes))
        return false;
    state_ = 1;
    Post(6);
    return true;
}

void CConversation::PassData(const AppcVcb& vcb) {
    if (vcb.data_length == 0) return;
    PutHostData(vcb.data, std::min<int>(vcb.data_length, kMaxReceive),
                (vcb.what_received & kWhatDataComplete) != 0);
}

void CConversation::Run(int step) {
    switch (step) {
        case 9:
            return Start();
        case 10:
            return Allocate();
        case 0:
            if (state_ < 2) return;
            Clear(sync_);
            sync_.opcode = kPrepareToReceive;
            Issue(sync_);
            if (sync_.primary_rc == kRcOk || sync_.primary_rc == kRcProgramError ||
                sync_.primary_rc == 0x1300) {
                state_ = 4;
                Post(1);
            } else if (sync_.primary_rc == 0x0300) {
                state_ = 1;
            } else {
                Fatal(sync_);
            }
            return;
        case 1:
            if (receive_pending_ || state_ < 4) return;
            Clear(receive_);
            receive_.opcode = kReceiveAndWait;
            receive_.max_length = kMaxReceive;
            receive_.data = buffer_.data();
            receive_pending_ = true;
            return IssueAsync(receive_);
        case 4: {
            Clear(sync_);
            sync_.opcode = kConfirmed;
            Issue(sync_);
            if (state_ == 5) {
                state_ = 4;
                Post(1);
            } else if (state_ == 6) {
                state_ = 1;
                Post(6);
            } else if (state_ == 7) {
                state_ = 2;
                SendDecision();
            }
            return;
        }
        case 3: {
            HosePacket* packet = nullptr;
            {
                std::lock_guard lock(send_mutex_);
                if (!send_.empty()) packet = send_.front();
            }
            if (!packet) return Post(2);
            if (state_ != 2) return Post(5);
            Clear(sync_);
            sync_.opcode = kSendData;
            sync_.data = packet->data;
            sync_.data_length = static_cast<std::uint16_t>(std::clamp(packet->length, 0, 1024));
            const bool end = packet->end_of_record != 0;
            sync_.send_type = end ? 3 : 0;
            Issue(sync_);
            if (sync_.primary_rc == kRcStateCheck && sync_.secondary_rc == kSecondaryNotSendState) {
                // Not in send state: the packet stays until it is accepted.
                return Post(5);
            }
            {
                std::lock_guard lock(send_mutex_);
                send_.pop_front();
            }
            FreeHosePacket(packet);
            if (sync_.primary_rc == kRcOk) {
                if (end) {
                    state_ = 4;
                    if (rts_received_) {
                        rts_received_ = false;
                        Post(0);
                    }
                    Post(1);
                } else {
                    Post(3);
                }
            } else if (sync_.primary_rc == kRcProgramError || sync_.primary_rc == 0x1300) {
                state_ = 4;
                Post(1);
            } else {
                Fatal(sync_);
            }
            return;
        }
        case 2: {
            bool empty = false;
            {
                std::lock_guard lock(send_mutex_);
                empty = send_.empty();
            }
            if (!empty) return Post(3);
            if (state_ < 2 || rts_pending_) return;
            // Waits for the partner's request to send; a packet of the session cancels the wait.
            Clear(test_rts_);
            test_rts_.opcode = kTestRts;
            rts_pending_ = true;
            return IssueAsync(test_rts_);
        }
        case 5:
            if (state_ == 2) {
                if (closing_) Post(6);
                return;
            }
            Clear(sync_);
            sync_.opcode = kRequestToSend;
            Issue(sync_);
            if (sync_.primary_rc == kRcOk) {
                Post(1);
            } else if (closing_) {
                Post(7);
            }
            return;
        case 6:
            closing_ = true;
            if (state_ == 0 || state_ == 1) return Post(7);
            if (state_ == 2) {
                if (rts_pending_ && cancel_) cancel_(&test_rts_);
                Clear(sync_);
                sync_.opcode = kDeallocate;
                Issue(sync_);
                state_ = 1;
                return Post(7);
            }
            // Receiving: the wait for the partner ends, and the conversation with it.
            if (receive_pending_ && cancel_) cancel_(&receive_);
            Clear(sync_);
            sync_.opcode = kDeallocate;
            Issue(sync_);
            state_ = 1;
            return Post(7);
        case 7:
            if (state_ == 1) {
                Clear(sync_);
                sync_.opcode = kTpEnded;
                Issue(sync_);
                state_ = 0;
            } else if (state_ != 0) {
                return Post(6);
            }
            return Ended();
        default:
            return;
    }
}

void CConversation::Ended() {
    conv_id_ = 0;
    std::memset(tp_id_, 0, sizeof tp_id_);
    SetDescription({});
    PostStateChange(kCommDisconnected, closed_by_host_ ? kCommErrorPeerClosed : 0);
}

void CConversation::Start() {
    Clear(sync_);
    sync_.opcode = kTpStarted;
    Field(sync_.lu_alias, settings_.local_choice == 1 ? settings_.local_alias : std::string(), false);
    Field(sync_.tp_name, "VELKORTP", true);
    Issue(sync_);
    if (sync_.primary_rc != kRcOk) {
        state_ = 0;
        PostStateChange(kCommDisconnected, kCommErrorOther);
        return;
    }
    std::memcpy(tp_id_, sync_.tp_id, sizeof tp_id_);
    state_ = 1;
    Clear(sync_);
    sync_.opcode = kGetTpProperties;
    Issue(sync_);
    if (CCommCallback* cb = Callback()) {
        const std::string alias = Trim(std::string(sync_.lu_alias, 8));
        cb->CommMethodCallback(kCallbackDeviceName, reinterpret_cast<std::uintptr_t>(&alias), 0);
    }
    Post(10);
}

void CConversation::Allocate() {
    if (state_ != 1) return;
    Clear(allocate_);
    allocate_.opcode = kAllocate;
    Field(allocate_.mode_name, "QPCSUPP", true);
    allocate_.tp_name[0] = 0x30;
    allocate_.tp_name[1] = 0xF0;
    allocate_.tp_name[2] = 0xF0;
    allocate_.tp_name[3] = 0xF5;
    std::fill(std::begin(allocate_.tp_name) + 4, std::end(allocate_.tp_name), 0x40);
    allocate_.security = 1;
    Field(allocate_.user_id, settings_.user_id, true);
    Field(allocate_.password, settings_.password, true);
    Field(allocate_.partner_alias, settings_.remote_choice == 1 ? settings_.remote_alias : std::string(),
          false);
    Field(allocate_.partner_name, settings_.remote_choice == 2 ? settings_.remote_name : std::string(), true);
    allocate_pending_ = true;
    SetTimer(Id(), kAllocateTimer, kAllocateWait);
    IssueAsync(allocate_);
}

void CConversation::OnAllocated(AppcVcb* vcb) {
    if (vcb->primary_rc != kRcOk) {
        state_ = 1;
        PostStateChange(kCommDisconnected, kCommErrorOther);
        closed_by_host_ = false;
        Post(6);
        return;
    }
    conv_id_ = vcb->conv_id;
    state_ = 2;
    Clear(sync_);
    sync_.opcode = kGetAttributes;
    Issue(sync_);
    std::string partner = Trim(std::string(sync_.partner_alias, 8));
    if (partner.empty())
        partner = Trim(comm::FromEbcdic(std::string(reinterpret_cast<const char*>(sync_.partner_name), 17)));
    SetDescription(partner);
    PostStateChange(kCommConnected, 0);
    Post(0);
}

void CConversation::OnReceived(AppcVcb* vcb) {
    if (vcb->rts_received) rts_received_ = true;
    if (vcb->primary_rc == kRcCancelled) return;
    if (vcb->primary_rc == kRcDeallocNormal) {
        PassData(*vcb);
        state_ = 1;
        return Post(6);
    }
    if (vcb->primary_rc == 0x1000) {
        state_ = 0;
        return Post(6);
    }
    if (vcb->primary_rc != kRcOk) {
        if (!Fatal(*vcb)) Post(1);
        return;
    }
    const std::uint16_t what = vcb->what_received;
    const std::uint16_t status = what & 0x00FF;
    const bool data = (what & (kWhatDataComplete | kWhatDataIncomplete)) != 0;
    if (data && status == 0) {
        PassData(*vcb);
        return Post(1);
    }
    if (data && status == kWhatSend) {
        // Data and the turn to send together: confirmed at once.
        Clear(sync_);
        sync_.opcode = kConfirmed;
        Issue(sync_);
        PassData(*vcb);
        state_ = 2;
        return SendDecision();
    }
    switch (status) {
        case kWhatSend:
            state_ = 2;
            return SendDecision();
        case kWhatConfirm:
        case kWhatConfirmSend:
        case kWhatConfirmDeallocate:
            PassData(*vcb);
            state_ = status == kWhatConfirm ? 5 : (status == kWhatConfirmSend ? 7 : 6);
            return Post(4);
        default:
            PassData(*vcb);
            return Post(1);
    }
}

void CConversation::SendDecision() {
    bool packets = false;
    {
        std::lock_guard lock(send_mutex_);
        packets = !send_.empty();
    }
    if (closing_) return Post(6);
    if (packets) return Post(3);
    if (rts_received_) {
        rts_received_ = false;
        return Post(0);
    }
    Post(2);
}

}  // namespace keswin::appc
