/*
 * Turns an operator's actions in a session into a macro and writes it as a Sub into the script
 * that StartRecording was given. The state steers the flow: a start needs kNotRecording, the Synch
 * calls, NewScreen and RawCommand add to macro_ while it is kRecording, and StopRecording fetches
 * the finished body. The int results are 0 for success and 1 for a refusal. An action that arrives
 * while recording is paused or off is dropped and still answers 0.
 */
#include "components/recorder/macro_recorder.h"

#include "utility/module_frame.h"

namespace keswin::recorder {

HRESULT CMacroRecorder::Create(IUnknown* outer, const Guid& iid, void** out) {
    if (outer) return CLASS_E_NOAGGREGATION;
    return MakeComObject<CMacroRecorder>()->QueryInterface(iid, out);
}

CMacroRecorder::CMacroRecorder() {
    ThisModule().Module().ObjectCreated();
}

void CMacroRecorder::OnFinalRelease() {
    ThisModule().Module().ObjectDestroyed();
}

int CMacroRecorder::AttachEventManager(IEventManager* events) {
    std::lock_guard lock(mutex_);
    events_ = ComPtr<IEventManager>(events);
    return events ? 0 : 1;
}

int CMacroRecorder::StartRecording(IVBAScript* script, const std::string& name,
                                   const std::string& description) {
    std::lock_guard lock(mutex_);
    // A paused recording counts as running too, so a second start cannot wipe the lines gathered
    // so far.
    if (!script || name.empty() || state_ != kNotRecording) return 1;
    script_ = ComPtr<IVBAScript>(script);
    name_ = name;
    description_ = description;
    macro_ = RecordedMacro();
    state_ = kRecording;
    return 0;
}

int CMacroRecorder::StopRecording(int abort) {
    std::lock_guard lock(mutex_);
    if (state_ == kNotRecording) return 0;
    state_ = kNotRecording;
    // Moved out so that the recorder holds no reference to the script once recording ends, on the
    // abort path as well.
    ComPtr<IVBAScript> script = std::move(script_);
    if (abort) return 0;
    const std::string body = macro_.Body();
    if (script->AddMacro(name_, description_, &body)) return 0;
    // A macro of that name is replaced (the New Macro dialog has asked already).
    const std::string whole = "Sub " + name_ + "\n    '! " + description_ + "\n" + body + "End Sub\n";
    return script->ReplaceMacroText(name_, whole) ? 0 : 1;
}

int CMacroRecorder::OutgoingData(const std::uint8_t*, int) {
    // Bytes that went to the host as they are; the text typed into fields comes with
    // SynchOutgoingData, and those are what a replay types again.
    return 0;
}

int CMacroRecorder::SynchKey(const char* name) {
    std::lock_guard lock(mutex_);
    if (Recording() && name) macro_.Key(name);
    return 0;
}

int CMacroRecorder::NewScreen() {
    std::lock_guard lock(mutex_);
    if (Recording()) macro_.NewScreen();
    return 0;
}

int CMacroRecorder::RawCommand(const char* text) {
    std::lock_guard lock(mutex_);
    if (Recording() && text) macro_.Key(text);
    return 0;
}

int CMacroRecorder::SynchOutgoingData(std::intptr_t characters, std::intptr_t length, std::intptr_t hidden) {
    std::lock_guard lock(mutex_);
    if (!Recording() || !characters || length <= 0) return 0;
    macro_.Typed(
        std::string_view(reinterpret_cast<const char*>(characters), static_cast<std::size_t>(length)),
        hidden != 0);
    return 0;
}

int CMacroRecorder::Pause(int pause) {
    std::lock_guard lock(mutex_);
    // Without this test a Pause(0) would switch recording on with no script to write to.
    if (state_ == kNotRecording) return 1;
    state_ = pause ? kRecordingPaused : kRecording;
    return 0;
}

int CMacroRecorder::GetRecordingState(int* state) {
    std::lock_guard lock(mutex_);
    if (!state) return 1;
    *state = state_;
    return 0;
}

}  // namespace keswin::recorder
