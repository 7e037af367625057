/*
 * Runs one LU session as a state machine. Start posts the first action, Run carries out actions by
 * issuing verbs, and completions return as window messages to OnCompletion, which mostly goes on
 * to NextStep to choose the next action. Reads gather host RUs in chain_ and PassChain hands them
 * to the owner; records of the session wait in send_ until Send cuts them into RUs or Respond
 * turns them into responses. send_mutex_ guards send_ and held_, while the other state has no lock
 * and relies on staying on the window's thread.
 */
#include "comm/snarui/rui_sna_wnd.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "interfaces/comm_method.h"
#include "utility/hose_packets.h"

namespace keswin::rui {

namespace {

// Header of a session record: length in bytes 0 and 1, type in 2, the last four TH bytes in 3 to
// 6, and in a response the sense code in 7 to 10.
constexpr std::size_t kHeader = 11;
constexpr std::uint32_t kSecondarySessionGone1 = 0x3108;
constexpr std::uint32_t kSecondarySessionGone2 = 0xBF000000;
constexpr std::uint32_t kSecondaryNoData = 0x11000000;
constexpr std::uint32_t kSecondaryCancelled = 0x80000000;
constexpr std::uint32_t kSecondaryTruncated = 0x03000000;
constexpr std::uint32_t kBindRefused = 0x08210000;
constexpr std::size_t kMinBind = 15;
// The largest value that the 16-bit max_length of a verb can hold.
constexpr int kReadLimit = 65535;
constexpr std::uintptr_t kStepMessage = 100;

// With rh[1] at 0x80 a response is asked for in either case; at 0x90 the exception bit is set too,
// and ExceptionOnly is also true.
bool AsksResponse(const std::uint8_t* rh) {
    return (rh[1] & (kRhDr1 | kRhDr2 | kRhException)) != 0;
}

bool ExceptionOnly(const std::uint8_t* rh) {
    return (rh[1] & kRhException) != 0;
}

// Low byte first: 300 is stored as 2C 01.
void Put16(std::uint8_t* at, std::size_t v) {
    at[0] = static_cast<std::uint8_t>(v);
    at[1] = static_cast<std::uint8_t>(v >> 8);
}

}  // namespace

// route_ is built from win_rui_ and status_message_, so it has to be declared after them. Its
// address goes to the library as the context of the callbacks, so it must outlive the verbs under
// way.
CRuiSnaWnd::CRuiSnaWnd(CRuiOwner* owner, RuiVerbFunction* verb, RuiLastInitStatusFunction* last_status)
    : owner_(owner),
      verb_fn_(verb),
      last_status_(last_status),
      win_rui_(RegisterMessage("WinRUI")),
      status_message_(RegisterMessage("RuiToDoNext")),
      route_{Id(), win_rui_, status_message_} {}

CRuiSnaWnd::~CRuiSnaWnd() {
    std::lock_guard lock(send_mutex_);
    send_.clear();
    held_.clear();
}

bool CRuiSnaWnd::BindAcceptable(const std::uint8_t* ru, std::size_t length) {
    // Must come first, as byte 14 is read next.
    if (length < kMinBind) return false;
    const std::uint8_t profile = ru[14];
    return (ru[6] & 0x20) != 0 && ru[7] >= 0x80 && ru[7] <= 0x8F &&
           (profile == 1 || profile == 2 || profile == 3 || profile == 0x40);
}

// The high four bits are shifted left by the low four: 0x85 gives 8 << 5, or 256, and 0x87 gives
// 1024. Without the top bit the result is 0, which callers take as no size given.
int CRuiSnaWnd::RuSize(std::uint8_t value) {
    if (!(value & 0x80)) return 0;
    return (value >> 4) << (value & 0x0F);
}

// Puts the session back to its unbound defaults. first_init_ is left alone, so the owner hears of
// the first successful init once per window and not once per connection.
void CRuiSnaWnd::Start(const std::string& lu_name, bool lu_list_empty) {
    lu_name_ = lu_name;
    lu_list_empty_ = lu_list_empty;
    state_ = 0;
    direction_ = 0;
    chain_state_ = 0;
    response_owed_ = 0;
    signal_received_ = signal_sent_ = false;
    bound_ = false;
    // Outside the profiles that a BIND can set, so RecordType gives 7 until one is accepted.
    lu_profile_ = 4;
    max_send_ru_ = 256;
    read_size_ = 4096;
    read_outstanding_ = busy_ = false;
    in_chain_ = false;
    chain_.clear();
    bind_sense_ = 0;
    method_answer_.reset();
    waiting_.clear();
    has_current_ = false;
    {
        std::lock_guard lock(send_mutex_);
        send_.clear();
        held_.clear();
    }
    read_buffer_.assign(static_cast<std::size_t>(read_size_), 0);
    // The init verb is issued from the timer, after Start has returned.
    Post(0);
}

// In states 1 to 8 the session has to be terminated first, and the disconnect is reported when
// that verb completes. In states 0 and 9 it is reported at once.
void CRuiSnaWnd::Stop() {
    if (state_ > 0 && state_ < 9) {
        state_ = 5;
        Post(7);
    } else {
        state_ = 9;
        owner_->RuiStateChange(kCommDisconnected, 0);
    }
}

void CRuiSnaWnd::Enqueue(HosePacket* packet) {
    {
        std::lock_guard lock(send_mutex_);
        const auto* data = packet->data;
        const auto length =
            static_cast<std::size_t>(std::clamp(packet->length, 0, static_cast<int>(HosePacket::kCapacity)));
        // A record may span several packets: while the last one is incomplete, the next packet is
        // added to it.
        const bool continuing = !send_.empty() && !send_.back().complete;
        if (continuing) {
            Record& record = send_.back();
            if (record.bytes.size() + length > kMaxRecord) {
                // Too long for the session's records: refused, not cut or wrapped.
                send_.pop_back();
            } else {
                record.bytes.insert(record.bytes.end(), data, data + length);
                record.complete = packet->end_of_record != 0;
            }
        } else if (length >= kHeader) {
            send_.push_back(Record{{data, data + length}, packet->end_of_record != 0});
        }
    }
    FreeHosePacket(packet);
    // The step is taken by message, so that NextStep runs in the window's message handling and not
    // in the caller. The value 100 tells it from a status notice, which carries 1.
    PostMessage(Id(), keswin::Message{status_message_, kStepMessage, 0, nullptr});
}

// The timer number is the action plus one, so action 0 uses timer 1; HandleMessage takes the one
// off again.
void CRuiSnaWnd::Post(int action) {
    SetTimer(Id(), static_cast<std::uintptr_t>(action) + 1, std::chrono::milliseconds(10));
}

std::intptr_t CRuiSnaWnd::HandleMessage(Message& message) {
    if (message.id == WM_TIMER) {
        // Makes the timer fire once. An action still pending when the session has ended is dropped
        // by the next test.
        KillTimer(Id(), message.wparam);
        if (state_ != 9) Run(static_cast<int>(message.wparam) - 1);
        return 0;
    }
    if (message.id == win_rui_) {
        OnCompletion(reinterpret_cast<LuaVerb*>(message.lparam));
        return 0;
    }
    if (message.id == status_message_) {
        if (message.wparam == kStepMessage) {
            // Records queued before the init has completed wait; its completion takes the step.
            if (state_ > 0) NextStep();
        } else {
            OnStatus(static_cast<std::uint32_t>(message.lparam));
        }
    }
    return 0;
}

// Picks what to do next by priority: a response owed, then termination, then sending as the
// direction allows, then a read. direction_ is 0 between brackets, 1 when this side may send and 2
// when the host may.
void CRuiSnaWnd::NextStep() {
    if (state_ == 9) return;
    if (response_owed_ == 1 || response_owed_ == 2) return Post(4);
    if (response_owed_ == 3) return Post(3);
    if (state_ == 5) return Post(7);
    if (state_ == 7) return Post(8);
    // True for a record that is partly sent or a complete one at the front; an incomplete one does
    // not count.
    const auto waiting = [&] {
        std::lock_guard lock(send_mutex_);
        return has_current_ || (!send_.empty() && send_.front().complete);
    };
    bool read_next = true;
    if (direction_ == 0 || direction_ == 1) {
        if (!waiting() || busy_) {
            // The host asked for the turn and there is nothing to send, so action 2 hands it over.
            if (!waiting() && signal_received_ && !busy_) {
                Post(2);
                return;
            }
        } else {
            if (!waiting_.empty()) InspectNext();
            // Asked again because InspectNext may just have removed the front record.
            if (waiting()) {
                Post(5);
                read_next = !read_outstanding_;
            }
        }
    } else {
        bool empty = false;
        {
            std::lock_guard lock(send_mutex_);
            empty = send_.empty();
        }
        // With the host sending, a signal asks for the turn. One is enough until the host changes
        // direction, which clears signal_sent_.
        if (!empty && !signal_sent_) {
            // Called before the lock below, as it takes the same mutex itself.
            if (!waiting_.empty()) InspectNext();
            std::lock_guard lock(send_mutex_);
            if (!send_.empty()) {
                Post(1);
                return;
            }
        }
    }
    // In state 3, after an UNBIND, no read is posted until a completed write has moved the state
    // to 2.
    if (read_next && state_ != 3 && !read_outstanding_) Post(6);
}

// Drops the front record when it is a positive response to a request that wanted a response only
// on error. Negative responses, and those to other requests, stay queued for Respond.
void CRuiSnaWnd::InspectNext() {
    std::lock_guard lock(send_mutex_);
    if (send_.empty() || !send_.front().complete) return;
    const auto& bytes = send_.front().bytes;
    if (bytes[2] != 2) return;
    for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
        // The session returns the four TH bytes that PassChain put in the record, and they
        // identify the request.
        if (std::memcmp(&it->verb.th[2], &bytes[3], 4) != 0) continue;
        const bool positive =
            std::all_of(bytes.begin() + 7, bytes.begin() + 11, [](std::uint8_t b) { return b == 0; });
        if (it->exception_only && positive) {
            send_.pop_front();
            waiting_.erase(it);
            if (response_owed_ == 2) response_owed_ = 0;
        }
        return;
    }
}

// The verb must keep its address until it completes, because OnCompletion recognises it by
// address. Hence the two member verbs, and containers for writes whose elements do not move.
void CRuiSnaWnd::Issue(LuaVerb* verb) {
    verb->verb_code = kVerbRui;
    verb->verb_length = kVerbLength;
    // The completion may come on any thread: it travels to this window as a message.
    verb_fn_(
        verb,
        [](void* raw, LuaVerb* done) {
            const auto* route = static_cast<const Route*>(raw);
            PostMessage(route->target, keswin::Message{route->completion, 0,
                                                       reinterpret_cast<std::intptr_t>(done), nullptr});
        },
        const_cast<Route*>(&route_));
}

// The actions are 0 init, 1 signal, 2 give up the turn, 3 and 6 read, 4 respond, 5 send, 7 and 8
// terminate. They run from a timer, so several test again what NextStep saw.
void CRuiSnaWnd::Run(int action) {
    switch (action) {
        case 0: {
            // A blank name with no configured LU names nothing to open, so the session ends before
            // a verb is issued. With a filled list the blank name is sent as it is.
            if (lu_list_empty_ &&
                std::all_of(lu_name_.begin(), lu_name_.end(), [](char c) { return c == ' '; })) {
                Ended(kCommErrorSetup);
                return;
            }
            control_verb_ = LuaVerb{};
            control_verb_.opcode = kRuiInit;
            std::memset(control_verb_.lu_name, ' ', sizeof control_verb_.lu_name);
            for (std::size_t i = 0; i < std::min<std::size_t>(lu_name_.size(), 8) && lu_name_[i] != '\0'; ++i)
                control_verb_.lu_name[i] = lu_name_[i];
            control_verb_.init_flag = 1;
            busy_ = true;
            Issue(&control_verb_);
            return;
        }
        case 1:
            if (direction_ == 2) {
                signal_sent_ = true;
                if (bound_ || state_ >= 1) {
                    // 0xC9 is kSignal, and the two bytes after it are the code that OnRead looks
                    // for in a signal from the host.
                    static const std::uint8_t kSignal[] = {0xC9, 0x00, 0x01, 0x00, 0x00};
                    LuaVerb& w = writes_.emplace_back();
                    // Verb and bytes are added in step, so the two containers keep the same order;
                    // OnCompletion finds the bytes by the verb's position.
                    auto& data = write_data_.emplace_back(std::begin(kSignal), std::end(kSignal));
                    w.opcode = kRuiWrite;
                    w.session_id = session_id_;
                    w.flow = kFlowLuExpedited;
                    w.rh[0] = kRhCategoryDfc | kRhFormat | kRhBeginChain | kRhEndChain;
                    w.rh[1] = kRhDr1 | kRhException;
                    w.data = data.data();
                    w.data_length = static_cast<std::uint16_t>(data.size());
                    busy_ = true;
                    Issue(&w);
                    return;
                }
            }
            NextStep();
            return;
        case 2: {
            signal_received_ = false;
            if (direction_ != 1) return NextStep();
            LuaVerb& w = writes_.emplace_back();
            write_data_.emplace_back();
            w.opcode = kRuiWrite;
            w.session_id = session_id_;
            // Between chains the empty RU is a whole chain of its own that carries the change of
            // direction.
            if (chain_state_ == 0) {
                w.rh[0] = kRhBeginChain | kRhEndChain;
                w.rh[1] = kRhDr1 | kRhException;
                w.rh[2] = kRhChangeDirection;
            }
            w.flow = bound_ ? kFlowLuNormal : kFlowSscpNormal;
            if (bound_) direction_ = 2;
            busy_ = true;
            Issue(&w);
            return;
        }
        case 3:
        case 6:
            // Before the session is up there is nothing to read, so the LU's last status is asked
            // for and handled instead.
            if (state_ == 0 && action == 6) {
                if (last_status_) OnStatus(last_status_(session_id_, nullptr, nullptr));
                return;
            }
            // There is one read verb and one buffer, so a second read would overwrite the first.
            if (read_outstanding_) return;
            read_verb_ = LuaVerb{};
            read_verb_.opcode = kRuiRead;
            read_verb_.session_id = session_id_;
            read_verb_.flow = kFlowAll;
            read_verb_.max_length = static_cast<std::uint16_t>(std::min(read_size_, kReadLimit));
            read_verb_.data = read_buffer_.data();
            read_outstanding_ = true;
            if (response_owed_ == 3) response_owed_ = 0;
            Issue(&read_verb_);
            return;
        case 4:
            Respond();
            return;
        case 5:
            Send();
            return;
        case 7:
            state_ = 7;
            [[fallthrough]];
        case 8:
            control_verb_ = LuaVerb{};
            control_verb_.opcode = kRuiTerm;
            control_verb_.session_id = session_id_;
            state_ = 8;
            busy_ = true;
            Issue(&control_verb_);
            return;
        default:
            return;
    }
}

// An active status counts below state 5 only, so a late notice cannot revive a session that is
// being terminated. Values other than the two tested change nothing.
void CRuiSnaWnd::OnStatus(std::uint32_t status) {
    if (status == kStatusWaiting) {
        state_ = 2;
    } else if (status == kStatusActive && state_ < 5) {
        owner_->RuiStateChange(kCommConnected, 0);
        state_ = 1;
        NextStep();
    }
}

void CRuiSnaWnd::Ended(int error) {
    state_ = 9;
    owner_->RuiStateChange(kCommDisconnected, error);
}

// The verb's address tells what completed: the read verb, the control verb for init and terminate,
// or else a write.
void CRuiSnaWnd::OnCompletion(LuaVerb* verb) {
    if (!verb) return;
    if (verb == &read_verb_) {
        // Cleared first, so that the NextStep below can post the next read.
        read_outstanding_ = false;
        OnRead(*verb);
        if (state_ != 9) NextStep();
        return;
    }
    busy_ = false;
    if (verb == &control_verb_ && verb->opcode == kRuiInit) {
        if (verb->primary_rc == kRcOk) {
            // Stored before the status call and the next verbs, which all pass it.
            session_id_ = verb->session_id;
            if (first_init_) {
                first_init_ = false;
                owner_->RuiFirstInit();
            }
            state_ = 1;
            if (last_status_) {
                // One call gives the present status and asks for notice of later changes, which
                // arrive as messages carrying 1 in wparam.
                const std::uint32_t now = last_status_(
                    session_id_,
                    [](void* raw, std::uint32_t status) {
                        const auto* route = static_cast<const Route*>(raw);
                        PostMessage(
                            route->target,
                            keswin::Message{route->status, 1, static_cast<std::intptr_t>(status), nullptr});
                    },
                    const_cast<Route*>(&route_));
                OnStatus(now);
            }
            NextStep();
        } else if (verb->primary_rc == kRcCancelled && verb->secondary_rc == kSecondaryCancelled &&
                   last_status_) {
            // A cancelled init does not end the session here: the status decides whether it waits
            // for the LU.
            OnStatus(last_status_(session_id_, nullptr, nullptr));
        } else {
            Ended(kCommErrorSetup);
        }
        return;
    }
    if (verb == &control_verb_ && verb->opcode == kRuiTerm) {
        Ended(owner_->RuiClosedByHost() ? kCommErrorPeerClosed : 0);
        return;
    }
    // A write: its verb and bytes go; the state machine goes on.
    const bool gone =
        verb->primary_rc == kRcSessionFailure &&
        (verb->secondary_rc == kSecondarySessionGone1 || verb->secondary_rc == kSecondarySessionGone2);
    for (auto it = writes_.begin(); it != writes_.end(); ++it) {
        if (&*it != verb) continue;
        auto data = write_data_.begin();
        std::advance(data, std::distance(writes_.begin(), it));
        write_data_.erase(data);
        writes_.erase(it);
        break;
    }
    if (gone) return Ended(kCommErrorPeerClosed);
    // After an UNBIND the first completed write leaves state 3, and with that NextStep may read
    // again.
    if (state_ == 3) state_ = 2;
    NextStep();
}

std::uint8_t CRuiSnaWnd::RecordType() const {
    switch (lu_profile_) {
        case 1:
            return 1;
        case 2:
            return 0;
        case 3:
            return 9;
        default:
            return 7;
    }
}

// Builds the record from the gathered bytes: a chain of 5 bytes gives 16 bytes that begin 05 00.
// The TH bytes come from read_verb_, so this has to run before the next read is issued; OnRead
// keeps the same verb as the request to be answered.
void CRuiSnaWnd::PassChain(std::uint8_t type) {
    std::vector<std::uint8_t> record(kHeader + chain_.size(), 0);
    Put16(record.data(), chain_.size());
    record[2] = type;
    std::memcpy(&record[3], &read_verb_.th[2], 4);
    std::copy(chain_.begin(), chain_.end(), record.begin() + kHeader);
    chain_.clear();
    in_chain_ = false;
    owner_->RuiHostRecord(record);
}

// Sorts a completed read by message type and decides who answers it: the session, through a later
// record, or the method itself. Parts of a chain before its last RU set neither flag and queue no
// response.
void CRuiSnaWnd::OnRead(LuaVerb& verb) {
    if (verb.primary_rc == kRcSessionFailure &&
        (verb.secondary_rc == kSecondarySessionGone1 || verb.secondary_rc == kSecondarySessionGone2)) {
        return Ended(kCommErrorPeerClosed);
    }
    const bool truncated = verb.primary_rc == kRcUnsuccessful && verb.secondary_rc == kSecondaryTruncated;
    if (verb.primary_rc != kRcOk && !truncated) {
        // No data and a cancelled read are ordinary, and the caller just goes on. Other errors
        // start the termination.
        const bool quiet = (verb.primary_rc == kRcUnsuccessful && verb.secondary_rc == kSecondaryNoData) ||
                           (verb.primary_rc == kRcCancelled && verb.secondary_rc == kSecondaryCancelled);
        if (!quiet) {
            state_ = 5;
            Post(7);
        }
        return;
    }
    const std::size_t length = std::min<std::size_t>(verb.data_length, read_buffer_.size());
    const std::uint8_t* ru = read_buffer_.data();
    const std::uint8_t* rh = verb.rh;
    const bool end_of_chain = (rh[0] & kRhEndChain) != 0;
    bool session_answers = false;
    bool method_answers = false;
    switch (verb.message_type) {
        case kLuData:
        case kSscpData:
            // An empty RU inside a chain still counts, as it may carry the end of the chain.
            if (length > 0 || in_chain_) {
                chain_.insert(chain_.end(), ru, ru + length);
                in_chain_ = true;
                if (end_of_chain) {
                    PassChain(verb.message_type == kSscpData ? 7 : RecordType());
                    session_answers = true;
                }
            } else {
                method_answers = true;  // an empty RU outside a chain
            }
            break;
        case kBind:
            if (BindAcceptable(ru, length)) {
                direction_ = 0;
                bound_ = true;
                lu_profile_ = ru[14] == 0x40 ? 1 : ru[14];
                // A byte without a size gives 0 and leaves the default of 256.
                if (const int send = RuSize(ru[10])) max_send_ru_ = send;
                // The BIND is taken before a larger receive size moves the read buffer under `ru`.
                chain_.assign(ru, ru + length);
                // The buffer only grows: 0x87 gives 1024 and leaves 4096, while 0x8A gives 8192
                // and enlarges it.
                if (const int receive = RuSize(ru[11]); receive > read_size_) {
                    read_size_ = std::min(receive, kReadLimit);
                    read_buffer_.resize(static_cast<std::size_t>(read_size_));
                }
                PassChain(3);
                session_answers = true;
            } else {
                bind_sense_ = kBindRefused;
                method_answers = true;
            }
            break;
        case kUnbind:
            // An unfinished chain goes up first, while lu_profile_ still gives the type it was
            // received under.
            if (in_chain_) PassChain(RecordType());
            direction_ = 0;
            bound_ = false;
            lu_profile_ = 4;
            chain_.assign(ru, ru + length);
            PassChain(4);
            state_ = 3;
            session_answers = true;
            break;
        case kSdt:
            state_ = 4;
            method_answers = true;
            break;
        case kRqr:
        case kResponse:
            break;
        case kSignal:
            // The request for the turn matters only while this side holds it; the signal is
            // answered either way.
            if (length >= 3 && ru[1] == 0x00 && ru[2] == 0x01 && direction_ == 1) signal_received_ = true;
            method_answers = true;
            break;
        default:
            method_answers = true;
            break;
    }
    if (verb.message_type != kResponse && (session_answers || method_answers) && AsksResponse(rh)) {
        Request request;
        request.verb = verb;
        // The copy outlives this read, and the buffer it points to is used again by the next one.
        request.verb.data = nullptr;
        request.exception_only = ExceptionOnly(rh);
        if (method_answers) {
            // A request that asked only for an exception response gets none from the method: kept,
            // its positive answer would go out in place of the session's next response.
            if (!request.exception_only || bind_sense_ != 0) {
                method_answer_ = std::make_unique<Request>(request);
                response_owed_ = 1;
            }
        } else {
            waiting_.push_back(request);
            if (!request.exception_only) response_owed_ = 1;
        }
    }
    if (rh[2] & kRhEndBracket) direction_ = 0;
    // Tested after the end of bracket, so with both bits set the turn passes to this side.
    if (rh[2] & kRhChangeDirection) {
        direction_ = 1;
        signal_sent_ = false;
    }
}

// Takes flow, TH and category from the request so that the response matches it. A request with
// rh[0] 0x6B is answered with 0xEB; a sense code makes that 0xEF, sets the exception bit and adds
// four bytes, high byte first.
void CRuiSnaWnd::WriteResponse(const LuaVerb& request, std::uint32_t sense) {
    LuaVerb& w = writes_.emplace_back();
    auto& data = write_data_.emplace_back();
    w.opcode = kRuiWrite;
    w.session_id = session_id_;
    w.flow = request.flow;
    std::memcpy(w.th, request.th, sizeof w.th);
    w.message_type = kResponse;
    w.rh[0] = static_cast<std::uint8_t>(kRhResponse | (request.rh[0] & (kRhCategoryMask | kRhFormat)) |
                                        kRhBeginChain | kRhEndChain);
    w.rh[1] = static_cast<std::uint8_t>(request.rh[1] & (kRhDr1 | kRhDr2));
    if (sense != 0) {
        w.rh[0] |= kRhSenseIncluded;
        w.rh[1] |= kRhException;
        data = {static_cast<std::uint8_t>(sense >> 24), static_cast<std::uint8_t>(sense >> 16),
                static_cast<std::uint8_t>(sense >> 8), static_cast<std::uint8_t>(sense)};
    }
    // Taken after the sense bytes are in place, as storing them can move the buffer.
    w.data = data.data();
    w.data_length = static_cast<std::uint16_t>(data.size());
    busy_ = true;
    Issue(&w);
}

// Sends one response: the method's own if there is one, else the first in the queue that matches a
// waiting request. Data ahead of it is put aside in held_ and returned, so D1, D2, R, D3 sends R
// and leaves D1, D2, D3.
void CRuiSnaWnd::Respond() {
    if (method_answer_) {
        const Request request = *method_answer_;
        method_answer_.reset();
        const std::uint32_t sense = request.verb.message_type == kBind ? bind_sense_ : 0;
        bind_sense_ = 0;
        // A value of 2 stays, because the session's response is still in the queue.
        if (response_owed_ == 1) response_owed_ = 0;
        return WriteResponse(request.verb, sense);
    }
    std::unique_lock lock(send_mutex_);
    while (!send_.empty() && send_.front().complete) {
        Record record = std::move(send_.front());
        send_.pop_front();
        if (record.bytes[2] != 2) {
            held_.push_back(std::move(record));
            continue;
        }
        // The record holds the sense low byte first: 00 00 21 08 reads as 0x08210000.
        const std::uint32_t sense = static_cast<std::uint32_t>(record.bytes[7]) |
                                    static_cast<std::uint32_t>(record.bytes[8]) << 8 |
                                    static_cast<std::uint32_t>(record.bytes[9]) << 16 |
                                    static_cast<std::uint32_t>(record.bytes[10]) << 24;
        const auto match = std::find_if(waiting_.begin(), waiting_.end(), [&](const Request& r) {
            return std::memcmp(&r.verb.th[2], &record.bytes[3], 4) == 0;
        });
        // A response to nothing that waits (every record is answered) is dropped.
        if (match == waiting_.end()) continue;
        // The host wanted to hear of errors only, so a positive answer is used up without a write.
        if (match->exception_only && sense == 0) {
            waiting_.erase(match);
            if (response_owed_ == 2) response_owed_ = 0;
            continue;
        }
        const LuaVerb request = match->verb;
        waiting_.erase(match);
        // Put-aside data goes back in its order, ahead of what followed the response.
        while (!held_.empty()) {
            send_.push_front(std::move(held_.back()));
            held_.pop_back();
        }
        // Released before the verb is issued, so the library is not called with the mutex held.
        lock.unlock();
        response_owed_ = 0;
        return WriteResponse(request, sense);
    }
    while (!held_.empty()) {
        send_.push_front(std::move(held_.back()));
        held_.pop_back();
    }
    lock.unlock();
    response_owed_ = 0;
    if (state_ > 4) state_ = 9;
    NextStep();
}

// A response at the front is not taken: response_owed_ becomes 2, which makes NextStep choose
// Respond. That also returns false, like an empty queue or an incomplete front record.
bool CRuiSnaWnd::TakeRecord(Record& out) {
    std::lock_guard lock(send_mutex_);
    if (send_.empty() || !send_.front().complete) return false;
    if (send_.front().bytes[2] == 2) {
        response_owed_ = 2;
        return false;
    }
    out = std::move(send_.front());
    send_.pop_front();
    return true;
}

// Sends one RU per call and stays on the same record until it is done. With 600 data bytes and the
// default size of 256 the RUs hold 256, 256 and 88 bytes, and chain_state_ goes 0, 1, 2, 0.
void CRuiSnaWnd::Send() {
    // A bound session sends in its turn (or opens a bracket); the SSCP flow keeps no direction.
    if ((bound_ && direction_ == 2) || response_owed_ != 0) return NextStep();
    if (!has_current_) {
        if (!TakeRecord(current_)) return NextStep();
        has_current_ = true;
        current_pos_ = kHeader;
        chain_state_ = 0;
    }
    const std::size_t total = current_.bytes.size();
    // A record that is only a header gives size 0 and goes out as one empty RU, both first and
    // last.
    const std::size_t size =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(max_send_ru_, 1)), total - current_pos_);
    const bool first = chain_state_ == 0;
    const bool last = current_pos_ + size >= total;
    LuaVerb& w = writes_.emplace_back();
    auto& data =
        write_data_.emplace_back(current_.bytes.begin() + static_cast<std::ptrdiff_t>(current_pos_),
                                 current_.bytes.begin() + static_cast<std::ptrdiff_t>(current_pos_ + size));
    w.opcode = kRuiWrite;
    w.session_id = session_id_;
    w.flow = bound_ ? kFlowLuNormal : kFlowSscpNormal;
    w.message_type = bound_ ? kLuData : kSscpData;
    w.rh[0] = static_cast<std::uint8_t>((first ? kRhBeginChain : 0) | (last ? kRhEndChain : 0));
    w.rh[1] = kRhDr1 | kRhException;
    if (first && bound_ && direction_ == 0) {
        // Between brackets a bound session opens one, and holds the right to send in it.
        w.rh[2] |= kRhBeginBracket;
        direction_ = 1;
    }
    chain_state_ = last ? 0 : (first ? 1 : 2);
    current_pos_ += size;
    if (last) {
        has_current_ = false;
        bool empty = false;
        {
            std::lock_guard lock(send_mutex_);
            empty = send_.empty();
        }
        // The last RU gives the turn to the host when the queue is empty; a record still arriving
        // counts as queued and keeps it. A lone record of one RU sent between brackets has both
        // bits, so rh[2] is 0xA0.
        if (empty && bound_) {
            w.rh[2] |= kRhChangeDirection;
            direction_ = 2;
        }
    }
    w.data = data.data();
    w.data_length = static_cast<std::uint16_t>(data.size());
    busy_ = true;
    Issue(&w);
}

}  // namespace keswin::rui
