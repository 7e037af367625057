#pragma once

#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "framework/session/event_subscription.h"
#include "interfaces/macro_recorder.h"

namespace keswin::session {

/// Connects a session to the macro recorder: subscribes the thirteen "Record..." events on the
/// session's event manager, creates the recorder component when recording first starts, and passes
/// each recorded happening on (keys, typed text, screens, data, transfers). The frame's recorder
/// toolbar, the Macros dialog, the scripting host and the emulator fire these events; data events
/// may come on the host-data thread, so the recorder pointer is published under a lock, and only
/// once the recorder has accepted the event manager.
class CMacroRecorderBridge {
public:
    CMacroRecorderBridge() = default;
    /// Stops recording, discarding the macro (a session that closes while recording).
    ~CMacroRecorderBridge();
    CMacroRecorderBridge(const CMacroRecorderBridge&) = delete;
    CMacroRecorderBridge& operator=(const CMacroRecorderBridge&) = delete;

    /// Subscribes the events; 0.
    int InitializeRecorderBridge(IEventManager* events, std::uint16_t language);

private:
    ComPtr<IMacroRecorder> Recorder();
    int Start(const RecordStartRequest* request);
    int Stop(int flag);
    int State();
    /// A handler that passes the event on to the recorder; 1 without one or when it fails.
    void Forward(const char* name, std::function<int(IMacroRecorder&, EventBlock&)> call);

    ComPtr<IEventManager> events_;
    std::uint16_t language_ = 0;
    std::mutex mutex_;
    ComPtr<IMacroRecorder> recorder_;
    std::vector<std::unique_ptr<EventSubscription>> subscriptions_;
};

// What the terminal engines tell the recorder, as the events that the bridge passes on. Each does
// nothing without an event manager or with nothing to say.
/// "RecordNewScreenEvent": the host wrote a screen.
void RecordNewScreen(IEventManager* events);
/// "RecordSynchKeyEvent" with the name of the key.
void RecordSynchKey(IEventManager* events, std::string_view name);
/// "RecordSynchOutgoingDataEvent": characters typed into a field; `hidden` when the field does not
/// show them (they become a masked prompt).
void RecordSynchOutgoingData(IEventManager* events, bool hidden, std::string_view characters);

}  // namespace keswin::session
