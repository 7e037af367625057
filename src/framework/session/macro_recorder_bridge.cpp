#include "framework/session/macro_recorder_bridge.h"

#include "framework/session/session_texts.h"
#include "interfaces/host_application.h"
#include "platform/com_creation.h"

namespace keswin::session {

CMacroRecorderBridge::~CMacroRecorderBridge() {
    Stop(1);
    subscriptions_.clear();
    std::lock_guard lock(mutex_);
    recorder_ = nullptr;
}

ComPtr<IMacroRecorder> CMacroRecorderBridge::Recorder() {
    std::lock_guard lock(mutex_);
    return recorder_;
}

void CMacroRecorderBridge::Forward(const char* name, std::function<int(IMacroRecorder&, EventBlock&)> call) {
    subscriptions_.push_back(std::make_unique<EventSubscription>(
        events_.Get(), name, [this, call = std::move(call)](EventBlock* block) {
            if (!block) return 1;
            const ComPtr<IMacroRecorder> recorder = Recorder();
            block->result = recorder && call(*recorder, *block) == 0 ? 0 : 1;
            return 1;
        }));
}

int CMacroRecorderBridge::InitializeRecorderBridge(IEventManager* events, std::uint16_t language) {
    if (!events || events_) return 0;
    events_ = ComPtr<IEventManager>(events);
    language_ = language;
    const auto data = [](EventBlock& b) { return reinterpret_cast<const RecordDataBlock*>(b.arg); };
    Forward("RecordOutgoingDataEvent", [data](IMacroRecorder& r, EventBlock& b) {
        return data(b) ? r.OutgoingData(data(b)->data, data(b)->length) : 1;
    });
    Forward("RecordIncomingDataEvent", [data](IMacroRecorder& r, EventBlock& b) {
        return data(b) ? r.IncomingData(data(b)->data, data(b)->length) : 1;
    });
    Forward("RecordFileSendEvent", [](IMacroRecorder& r, EventBlock& b) { return r.FileSent(b.arg); });
    Forward("RecordFileReceiveEvent", [](IMacroRecorder& r, EventBlock& b) { return r.FileReceived(b.arg); });
    Forward("RecordSynchKeyEvent", [](IMacroRecorder& r, EventBlock& b) {
        return r.SynchKey(reinterpret_cast<const char*>(b.arg));
    });
    Forward("RecordNewScreenEvent", [](IMacroRecorder& r, EventBlock&) { return r.NewScreen(); });
    Forward("RecordCommandModeEvent", [](IMacroRecorder& r, EventBlock& b) { return r.CommandMode(b.arg); });
    Forward("RecordRawCommandEvent", [](IMacroRecorder& r, EventBlock& b) {
        return r.RawCommand(reinterpret_cast<const char*>(b.arg));
    });
    Forward("RecordSynchOutgoingDataEvent", [](IMacroRecorder& r, EventBlock& b) {
        const auto* words = reinterpret_cast<const std::intptr_t*>(b.arg);
        return words ? r.SynchOutgoingData(words[0], words[1], words[2]) : 1;
    });
    subscriptions_.push_back(std::make_unique<EventSubscription>(
        events_.Get(), "RecordStartRecordingEvent", [this](EventBlock* block) {
            if (block) block->result = Start(reinterpret_cast<const RecordStartRequest*>(block->arg));
            return 1;
        }));
    subscriptions_.push_back(std::make_unique<EventSubscription>(
        events_.Get(), "RecordStopRecordingEvent", [this](EventBlock* block) {
            if (block) block->result = Stop(static_cast<int>(block->arg));
            return 1;
        }));
    Forward("RecordPauseRecordingEvent",
            [](IMacroRecorder& r, EventBlock& b) { return r.Pause(static_cast<int>(b.arg)); });
    subscriptions_.push_back(std::make_unique<EventSubscription>(
        events_.Get(), "RecordGetRecordingStateEvent", [this](EventBlock* block) {
            if (!block) return 1;
            auto* state = reinterpret_cast<int*>(block->arg);
            const ComPtr<IMacroRecorder> recorder = Recorder();
            if (!recorder) {
                if (state) *state = kNotRecording;
                block->result = 0;
            } else {
                block->result = recorder->GetRecordingState(state) == 0 ? 0 : 1;
            }
            return 1;
        }));
    return 0;
}

int CMacroRecorderBridge::State() {
    int state = kNotRecording;
    const ComPtr<IMacroRecorder> recorder = Recorder();
    if (recorder) recorder->GetRecordingState(&state);
    return state;
}

int CMacroRecorderBridge::Start(const RecordStartRequest* request) {
    if (!request || !request->script || !request->name) return 1;
    IHostApplication* host = CurrentHostApplication();
    if (!Recorder()) {
        auto recorder = CreateInstance<IMacroRecorder>(CLSID_MacroRecorder);
        if (!recorder) {
            if (host)
                host->DoMessageBox(LoadTextUtf8(text_id::RecorderMissing, language_), mb::IconExclamation, 0);
            return 1;
        }
        // Published only once it has taken the event manager: the host-data thread may ask for it.
        if (recorder->AttachEventManager(events_.Get()) != 0) {
            if (host)
                host->DoMessageBox(LoadTextUtf8(text_id::RecorderNotInitialized, language_),
                                   mb::IconExclamation, 0);
            return 1;
        }
        std::lock_guard lock(mutex_);
        recorder_ = std::move(recorder);
    }
    if (State() == kRecording) return 0;
    const std::string description = request->description ? *request->description : std::string();
    if (Recorder()->StartRecording(request->script, *request->name, description) != 0) return 1;
    FireNamedEvent(events_.Get(), "RecordToggleSRToolbarEvent", 1);
    return 0;
}

int CMacroRecorderBridge::Stop(int flag) {
    const ComPtr<IMacroRecorder> recorder = Recorder();
    if (!recorder || State() == kNotRecording) return 0;
    if (recorder->StopRecording(flag) != 0) return 1;
    if (events_) FireNamedEvent(events_.Get(), "RecordToggleSRToolbarEvent", 0);
    return 0;
}

void RecordNewScreen(IEventManager* events) {
    if (events) FireNamedEvent(events, "RecordNewScreenEvent");
}

void RecordSynchKey(IEventManager* events, std::string_view name) {
    if (!events || name.empty()) return;
    const std::string text(name);
    FireNamedEvent(events, "RecordSynchKeyEvent", reinterpret_cast<std::intptr_t>(text.c_str()));
}

void RecordSynchOutgoingData(IEventManager* events, bool hidden, std::string_view characters) {
    if (!events || characters.empty()) return;
    const std::intptr_t words[3] = {reinterpret_cast<std::intptr_t>(characters.data()),
                                    static_cast<std::intptr_t>(characters.size()), hidden ? 1 : 0};
    FireNamedEvent(events, "RecordSynchOutgoingDataEvent", reinterpret_cast<std::intptr_t>(words));
}

}  // namespace keswin::session
