#pragma once

#include <mutex>
#include <string>

#include "components/recorder/recorded_macro.h"
#include "interfaces/macro_recorder.h"

namespace keswin::recorder {

/// The macro recorder component (`IMacroRecorder`): a session's recorder bridge passes it what the
/// operator does; when recording stops, the macro is added to the script module that recording
/// started with. Calls may come from the UI thread and the host-data thread; one lock orders them.
class CMacroRecorder final : public ComObject<IMacroRecorder> {
public:
    static HRESULT Create(IUnknown* outer, const Guid& iid, void** out);
    CMacroRecorder();

    int AttachEventManager(IEventManager* events) override;
    int StartRecording(IVBAScript* script, const std::string& name, const std::string& description) override;
    int StopRecording(int abort) override;
    int OutgoingData(const std::uint8_t* data, int length) override;
    int IncomingData(const std::uint8_t* data, int length) override { return 0; }
    int FileSent(std::intptr_t value) override { return 0; }
    int FileReceived(std::intptr_t value) override { return 0; }
    int SynchKey(const char* name) override;
    int NewScreen() override;
    int CommandMode(std::intptr_t value) override { return 0; }
    int RawCommand(const char* text) override;
    int SynchOutgoingData(std::intptr_t characters, std::intptr_t length, std::intptr_t hidden) override;
    int Pause(int pause) override;
    int GetRecordingState(int* state) override;

protected:
    void OnFinalRelease() override;

private:
    bool Recording() const { return state_ == kRecording; }

    std::mutex mutex_;
    ComPtr<IEventManager> events_;
    int state_ = kNotRecording;
    ComPtr<IVBAScript> script_;
    std::string name_, description_;
    RecordedMacro macro_;
};

}  // namespace keswin::recorder
