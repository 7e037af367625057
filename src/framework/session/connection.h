#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/session/data_callback.h"
#include "framework/session/event_subscription.h"
#include "interfaces/comm_method.h"
#include "interfaces/event_manager.h"
#include "interfaces/hose.h"
#include "platform/com.h"

namespace keswin::session {

/// The consumer end's sink: hands received packets to the session document on the session's
/// host-data thread, keeps them queued while held or locked, and drops them while discarding.
class CConnectionSink final : public CHoseSink {
public:
    CConnectionSink(ELOOB* consumer, CDataCallback* callback) : consumer_(consumer), callback_(callback) {}

    void OnDataAvailable(bool stopping, std::stop_token stop) override;

    void SetDiscard(bool discard) { discard_.store(discard, std::memory_order_release); }
    bool Discarding() const { return discard_.load(std::memory_order_acquire); }
    void SetHold(bool hold) { hold_.store(hold, std::memory_order_release); }
    bool Holding() const { return hold_.load(std::memory_order_acquire); }
    /// Offers held or pushed-back data again.
    void Wake();
    /// Forgets the consumer end and the document (after the hose stopped): a worker that the hose
    /// had to abandon inside this sink finds nothing to call.
    void Detach();

private:
    std::atomic<ELOOB*> consumer_;
    std::atomic<CDataCallback*> callback_;
    std::atomic<bool> discard_{false};
    std::atomic<bool> hold_{false};
};

/// Joins one session document to one communication method: creates the method and the two hoses,
/// delivers received host data to the document's data callback, packs outgoing bytes into hose
/// packets, answers "SendStringEvent", and forwards the connection commands to the method. Owned
/// by the session document from its initialisation to its close; used on the UI thread.
class CConnection {
public:
    explicit CConnection(IEventManager* events);
    ~CConnection();
    CConnection(const CConnection&) = delete;
    CConnection& operator=(const CConnection&) = delete;

    /// Creates and joins the whole chain; false (with nothing left behind) when any step fails.
    bool Open(const Guid& method_clsid, CDataCallback* callback, std::uint16_t language, TargetId notify_view,
              int terminal_family, CCommCallback* comm_callback);
    /// Stops both hoses and releases everything; safe to call repeatedly.
    void Close();

    /// Sends bytes for the host; the last packet carries the end-of-record flag when asked.
    /// False when a packet could not be made or the hose refused one (the rest is not sent).
    bool SendData(const std::uint8_t* data, std::size_t length, bool end_of_record);
    bool SendDataWithHeader(const std::uint8_t* data, std::size_t length, const std::uint8_t* header,
                            std::size_t header_length, bool end_of_record);
    /// The "SendStringEvent" handler proper: sends a text and tells the macro recorder.
    int SendString(const char* text);

    int Connect();
    int Disconnect();
    /// The method's settings dialog over the view; true when the user pressed OK.
    bool ShowProperties(TargetId view);
    /// 1 without a method or when the method's menu update answered 0.
    int UpdateMenu(void* menu);
    const char* GetDescriptionText();
    int IsActive();
    int IsConnected();
    STATE_COMM GetState();
    int GetAutoConnect();
    int GetAutoReconnect();

    void OnBeginConnect();
    void OnBeginDisconnect();
    void SetHold(bool hold);
    void Wake();

    bool HasMethod() const { return static_cast<bool>(method_); }
    ICommMethod2* Method() const { return method_.Get(); }
    HOSEOB* HoseToHost() const { return hose_b_.Get(); }
    HOSEOB* HoseFromHost() const { return hose_a_.Get(); }
    CConnectionSink* Sink() const { return sink_.get(); }

private:
    bool hose_a_joined_ = false;
    bool hose_b_joined_ = false;
    std::unique_ptr<EventSubscription> send_string_event_;
    ComPtr<ICommMethod2> method_;
    ComPtr<HOSEOB> hose_a_;
    ComPtr<HOSEOB> hose_b_;
    ComPtr<ILOOB> producer_;
    ComPtr<ELOOB> consumer_;
    ComPtr<IEventManager> events_;
    std::shared_ptr<CConnectionSink> sink_;
    CDataCallback* callback_ = nullptr;
    TargetId notify_view_ = 0;
};

}  // namespace keswin::session
