#pragma once

#include <cstdint>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "comm/snarui/rui_driver.h"
#include "interfaces/hose.h"
#include "platform/message_loop.h"

namespace keswin::rui {

/// What the RUI window asks of its method.
class CRuiOwner {
public:
    virtual ~CRuiOwner() = default;
    virtual void RuiStateChange(int state, int error) = 0;
    /// A record for the session: the 11-byte header and the RU bytes.
    virtual void RuiHostRecord(const std::vector<std::uint8_t>& record) = 0;
    /// The first initialisation: the session switches to SNA records.
    virtual void RuiFirstInit() = 0;
    virtual bool RuiClosedByHost() = 0;
};

/// The LU's sessions of the RUI method: issues one RUI verb at a time, receives the completions as
/// messages, and steps a small state machine through self-posted actions. The session's records
/// arrive in the send list (on the hose thread) and leave as RUs, chained and bracketed as the BIND
/// asks; the host's RUs reach the session as whole chains. Runs on the UI thread.
class CRuiSnaWnd final : public MessageTarget {
public:
    /// Largest record the session may send: longer ones are refused, never wrapped.
    static constexpr std::size_t kMaxRecord = 40960;

    CRuiSnaWnd(CRuiOwner* owner, RuiVerbFunction* verb, RuiLastInitStatusFunction* last_status);
    ~CRuiSnaWnd() override;

    /// Starts over: state 0, everything cleared, the send list emptied; then initialises the LU.
    void Start(const std::string& lu_name, bool lu_list_empty);
    /// Ends the LU's session (or reports the end at once when it has none).
    void Stop();
    /// A packet of the session (hose thread): put in the send list; the next step is asked for.
    void Enqueue(HosePacket* packet);
    int State() const { return state_; }
    int Direction() const { return direction_; }

    /// Records a BIND is checked against; the sense of a refused one.
    static bool BindAcceptable(const std::uint8_t* ru, std::size_t length);
    /// The RU size of a BIND byte (top bit set: high nibble shifted by low nibble), or 0.
    static int RuSize(std::uint8_t value);

private:
    struct Request {
        LuaVerb verb{};
        bool exception_only = false;
    };
    struct Record {
        std::vector<std::uint8_t> bytes;  // header and RU data
        bool complete = false;
    };

    std::intptr_t HandleMessage(Message& message) override;
    void Post(int action);
    void NextStep();
    void Run(int action);
    void Issue(LuaVerb* verb);
    void OnCompletion(LuaVerb* verb);
    void OnStatus(std::uint32_t status);
    void OnRead(LuaVerb& verb);
    void PassChain(std::uint8_t type);
    void Respond();
    void Send();
    void WriteResponse(const LuaVerb& request, std::uint32_t sense);
    /// Looks at the oldest record: a positive answer to an exception-only request is dropped.
    void InspectNext();
    bool TakeRecord(Record& out);
    void Ended(int error);
    std::uint8_t RecordType() const;

    /// Where the driver's call-backs go: this window's messages.
    struct Route {
        TargetId target;
        MessageId completion;
        MessageId status;
    };

    CRuiOwner* owner_;
    RuiVerbFunction* verb_fn_;
    RuiLastInitStatusFunction* last_status_;
    const MessageId win_rui_;
    const MessageId status_message_;
    const Route route_;
    std::string lu_name_;
    bool lu_list_empty_ = false;

    int state_ = 0;
    int direction_ = 0;
    int chain_state_ = 0;
    int response_owed_ = 0;
    bool signal_received_ = false;
    bool signal_sent_ = false;
    bool bound_ = false;
    int lu_profile_ = 4;
    int max_send_ru_ = 256;
    int read_size_ = 4096;
    bool read_outstanding_ = false;
    bool busy_ = false;
    bool first_init_ = true;
    bool in_chain_ = false;
    std::uint32_t session_id_ = 0;
    std::uint32_t bind_sense_ = 0;

    std::vector<std::uint8_t> read_buffer_;
    std::vector<std::uint8_t> chain_;
    LuaVerb read_verb_{};
    LuaVerb control_verb_{};                  // initialisation and termination
    std::unique_ptr<Request> method_answer_;  // a request the method answers itself
    std::list<Request> waiting_;              // requests the session answers
    std::list<LuaVerb> writes_;               // write verbs in flight and their RU bytes
    std::list<std::vector<std::uint8_t>> write_data_;

    std::mutex send_mutex_;
    std::deque<Record> send_;  // oldest first
    std::deque<Record> held_;  // data records put aside while a response is looked for
    Record current_;           // the record being sent, and how far
    std::size_t current_pos_ = 0;
    bool has_current_ = false;
};

}  // namespace keswin::rui
