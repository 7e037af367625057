#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

#include "interfaces/comm_method.h"
#include "interfaces/config.h"
#include "interfaces/hose.h"
#include "interfaces/script_object_owner.h"
#include "platform/automation.h"
#include "platform/com.h"
#include "platform/sync.h"
#include "services/eventmgr/events/event_object.h"

namespace keswin::comm {

/// The common part of every communication method: the `ICommMethod2` surface that a session's
/// connection drives, the two hose ends (host data out through the producer end, data for the host
/// in through the consumer end), the connection state and its messages to the session's view, the
/// named events that every method answers, paced sending of text and the keyword settings string.
///
/// A method derives from it and supplies the transport: `DoConnect`, `DoDisconnect`, `WriteRaw`,
/// and a receive path that hands the host's bytes to `PutHostData`. The session's UI thread calls
/// the interface, the events and the automation members; the send loop and `WriteRaw` run on the
/// consumer end's worker thread; `PutHostData` runs on the method's receive thread.
///
/// Scripts reach a method through its automation members (`IDispatch`); the session hands them a
/// sink in place of the method (`IScriptObjectOwner`), so a script keeps its object when the
/// method is replaced.
class CCommBase : public ComObject<ICommMethod2, IDispatch, IScriptObjectOwner> {
public:
    // ICommMethod2
    int Initialize(IEventManager* events, std::uint16_t language, TargetId notify_view, int session_value,
                   CCommCallback* callback) override;
    int GetHoses(ILOOB** producer, ELOOB** consumer) override;
    int GetAutoConnect() override { return 1; }
    int IsActive() override { return GetState() != kCommDisconnected; }
    int IsConnected() override { return GetState() == kCommConnected; }
    STATE_COMM GetState() override { return static_cast<STATE_COMM>(state_.load()); }
    const char* GetDescriptionText() override { return description_.c_str(); }
    void GetDescription(std::string* out) override;
    /// Start and end a connection (`DoConnect`, `DoDisconnect`) under the wait cursor; each does
    /// nothing (0) in the state it would reach.
    int Connect() override;
    int Disconnect() override;
    void SetHold(bool hold) override;
    int GetAutoReconnect() override { return 0; }
    int SessionRequest(std::intptr_t, std::intptr_t) override { return 0; }

    /// What kind of method this is for "CommGetCommType" (2; Telnet answers 1).
    virtual int GetCommType() { return 2; }
    virtual void SetConnectTarget(const char* text) {}
    virtual void SetConnectPort(const char* text) {}
    /// Applies "key = value, key = value" items through the keyword map; the last result, 1 when
    /// no item matched.
    virtual int ApplyConfigString(const char* text);
    /// Applies one keyword setting by its setting name; the base does nothing (0).
    virtual int SetConfigValue(const std::string& name, const std::string& value) { return 0; }

    // Automation members.
    bool AutomationConnected() { return IsConnected() != 0; }
    bool AutomationDisconnect() { return Disconnect() == 0; }
    bool AssertBreak() { return OnSendBreak() == 0; }
    /// Connects; a target text is split at blanks into host and port first.
    bool AutomationConnect(const std::optional<std::string>& target);
    /// Writes `length` bytes of `text` (never more than the text holds) in chunks of 1024, the last
    /// one ending the record. A negative length is refused.
    bool SendRawToHost(const std::string& text, long length);

    // IDispatch: the base's members, then the method's own.
    HRESULT GetIDOfName(std::string_view name, DispId* out) override;
    HRESULT Invoke(DispId id, DispatchKind kind, std::vector<Variant>& arguments, Variant* result) override;
    // IScriptObjectOwner
    HRESULT GetSink(IScriptSink** out) override;
    HRESULT SetSink(IScriptSink* sink) override;

    // Named-event handlers proper; derived methods replace the ones they answer themselves.
    virtual int OnSendBreak() { return 0; }
    virtual int OnClearPort() { return 0; }
    virtual int OnFlush() { return 0; }
    virtual int OnGetXferConfig(CommXferConfig*) { return 0; }
    virtual int OnSetXferConfig(CommXferConfig*) { return 0; }
    virtual int OnGetPaceConfig(CommPaceConfig* record);
    virtual int OnSetPaceConfig(const CommPaceConfig* record);
    /// "ConfigUsingFile": the pacing settings of section "Xfer-Text"; 1, or 0 without a config.
    /// When the program connects at once to a named target, that target is the description.
    virtual int DoConfig(IConfigReadWrite* config);
    /// Keeps the language and asks the program to load the module's texts in it: 0, or 1 when
    /// there is no program or it has no texts of that language for the module.
    virtual int LangChangeCommand(std::uint32_t language);
    /// The key under which the module's texts are found ("CommMethod\\Telnet"); none here.
    virtual const char* ResourceKey() const { return nullptr; }

    CommPaceConfig PaceConfig() const;
    std::uint16_t Language() const { return language_; }
    TargetId NotifyView() const { return notify_view_; }
    int SessionValue() const { return session_value_; }

protected:
    CCommBase();
    ~CCommBase() override;

    using AutomationRow = DispatchEntry<CCommBase>;
    /// Connected, Disconnect, AssertBreak, Connect and SendRawToHost.
    static std::vector<AutomationRow> BaseAutomationRows();
    /// The members of this method; the base's alone here. A method appends its own rows to the
    /// base's, so the base's keep their identifiers.
    virtual const DispatchTable<CCommBase>& AutomationTable() const;

    virtual int DoConnect() = 0;
    virtual int DoDisconnect() = 0;
    /// Writes bytes to the host; 0 or an error number. Called on the send thread.
    virtual int WriteRaw(const void* data, int length, bool end_of_record) = 0;
    /// A method that queues the session's packets itself takes each one here (on the send thread)
    /// and answers true: the packet is then its own, and neither pacing nor `WriteRaw` sees it.
    virtual bool OnSessionPacket(HosePacket* packet) { return false; }
    /// Whether `SendRawToHost` may write: a method whose data leaves only as records answers false.
    virtual bool AcceptsRawWrites() { return true; }

    /// Enters a state and tells the session's view (see the messages in comm_method.h); an error
    /// other than 0 and 11 also posts "WM_NOTIFY_COMMERROR".
    void PostStateChange(int state, int error);
    /// Ends the paced write and held wait of the send loop: the rest of the packet is dropped.
    /// Every end of a connection calls it, also one that the host made.
    void EndPacedWrites();
    /// Lets paced writes wait again after `EndPacedWrites`, for a connection that a method starts
    /// again without `Connect` (a modem that redials after a failed attempt).
    void ResumePacedWrites();
    /// Hands received bytes to the session in packets of up to 1024 bytes, the last one carrying
    /// `end_of_record`; an empty buffer travels as one empty packet. Returns 1.
    int PutHostData(const void* data, int length, bool end_of_record);
    /// Writes one packet through the pacing settings; 0, a write error, or 14 when aborted. An empty
    /// packet writes nothing.
    int PacedWrite(const std::uint8_t* data, int length, bool end_of_record, std::stop_token stop = {});
    /// Received bytes count as the echo that a paced write waits for.
    void NoteEcho(int count);

    /// Ends the send loop for good (waiting for a write in progress); a derived destructor calls it
    /// after closing its transport, so that the write ends, and before the transport goes away.
    void DetachSendLoop();
    void SetDescription(std::string text) { description_ = std::move(text); }
    const std::string& Description() const { return description_; }
    /// Lower-case keyword of the settings string to setting name.
    std::map<std::string, std::string>& KeywordMap() { return keywords_; }
    bool Held() const { return hold_.load(); }
    CCommCallback* Callback() const { return callback_; }
    IEventManager* Events() const { return events_.Get(); }
    ILOOB* Producer() const { return producer_.Get(); }
    std::atomic<int> remote_disconnect_{1};
    int connect_request_ = 0;

private:
    class Handler;
    class SendSink;

    void SendQueueLoop(bool stopping, std::stop_token stop);
    /// Waits for the echo or the abort; false when aborted (or the hose stopped).
    bool WaitForEcho(int timeout_ms, std::stop_token stop);
    /// Sleeps, ending early on abort; false when aborted.
    bool PacedSleep(int ms, std::stop_token stop);
    int LockedWriteRaw(const void* data, int length, bool end_of_record);
    void ReleaseAll();

    ComPtr<IEventManager> events_;
    ComPtr<ILOOB> producer_;
    ComPtr<ELOOB> consumer_;
    std::shared_ptr<SendSink> sink_;
    std::vector<std::unique_ptr<Handler>> handlers_;
    std::vector<std::unique_ptr<CHandlerEventObject>> event_objects_;
    ComPtr<IScriptSink> script_sink_;
    CCommCallback* callback_ = nullptr;
    std::string description_;
    std::uint16_t language_ = 0;
    TargetId notify_view_ = 0;
    int session_value_ = 0;
    std::atomic<int> state_{kCommDisconnected};
    std::mutex state_mutex_;
    std::map<std::string, std::string> keywords_;

    std::atomic<bool> hold_{false};
    std::mutex hold_mutex_;
    std::condition_variable_any hold_changed_;

    mutable std::mutex pace_mutex_;
    CommPaceConfig pace_;
    std::atomic<int> echo_count_{0};
    Event echo_event_{Event::Reset::Manual};
    Event abort_event_{Event::Reset::Manual};
    std::atomic<bool> aborted_{false};
    std::mutex write_mutex_;
};

}  // namespace keswin::comm
