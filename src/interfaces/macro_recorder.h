#pragma once

#include <cstdint>
#include <string>

#include "interfaces/event_manager.h"
#include "interfaces/script_engine.h"
#include "platform/com.h"

namespace keswin {

/// The macro recorder: a component, created by class identifier, that turns what the operator
/// does in a session into macro text. A session's recorder bridge creates it when recording first
/// starts and passes each recorded happening on. Every operation answers 0 for success.
inline constexpr Guid CLSID_MacroRecorder = MakeGuid("{33F700C0-F1C5-11CE-B3B1-0000C0C4CF0D}");

/// Recording states.
enum RecordingState : int { kNotRecording = 0, kRecording = 1, kRecordingPaused = 2 };

struct IMacroRecorder : IUnknown {
    static constexpr Guid kIid = MakeGuid("{33F700C1-F1C5-11CE-B3B1-0000C0C4CF0D}");

    virtual int AttachEventManager(IEventManager* events) = 0;
    /// Starts a macro that is added to `script` under `name` when recording stops.
    virtual int StartRecording(IVBAScript* script, const std::string& name,
                               const std::string& description) = 0;
    /// 0: stop and keep the macro; 1: abort (the recorded macro is discarded).
    virtual int StopRecording(int abort) = 0;
    virtual int OutgoingData(const std::uint8_t* data, int length) = 0;
    virtual int IncomingData(const std::uint8_t* data, int length) = 0;
    virtual int FileSent(std::intptr_t value) = 0;
    virtual int FileReceived(std::intptr_t value) = 0;
    /// A key that the host must see at this point (its name).
    virtual int SynchKey(const char* name) = 0;
    /// The host wrote a new screen.
    virtual int NewScreen() = 0;
    virtual int CommandMode(std::intptr_t value) = 0;
    virtual int RawCommand(const char* text) = 0;
    /// Characters typed into a field: the characters, their count and whether the field hides them.
    virtual int SynchOutgoingData(std::intptr_t characters, std::intptr_t length, std::intptr_t hidden) = 0;
    virtual int Pause(int pause) = 0;
    virtual int GetRecordingState(int* state) = 0;

protected:
    ~IMacroRecorder() = default;
};

/// The argument of "RecordStartRecordingEvent".
struct RecordStartRequest {
    IVBAScript* script = nullptr;
    const std::string* name = nullptr;
    const std::string* description = nullptr;
};

/// The argument of "RecordOutgoingDataEvent" and "RecordIncomingDataEvent".
struct RecordDataBlock {
    const std::uint8_t* data = nullptr;
    int length = 0;
};

}  // namespace keswin
