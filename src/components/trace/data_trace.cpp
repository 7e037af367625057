/*
 * Puts two taps on a connection's hoses and passes what they see to one trace file. Start opens
 * the file first and attaches the taps second, because their callbacks write through it; Stop and
 * the final release detach the taps before they close the file. An open writer is the mark of a
 * running trace, so a second Start is refused.
 */
#include "components/trace/data_trace.h"

#include <sys/stat.h>

#include "platform/files.h"
#include "utility/module_frame.h"

namespace keswin::trace {

namespace {

// Nearest the socket, so that the trace sees the bytes as they go and come, before any transfer
// stage takes them.
constexpr int kTraceOrder = 1000;

}  // namespace

HRESULT CDataTrace::Create(IUnknown* outer, const Guid& iid, void** out) {
    if (outer) return CLASS_E_NOAGGREGATION;
    return MakeComObject<CDataTrace>()->QueryInterface(iid, out);
}

CDataTrace::CDataTrace() {
    ThisModule().Module().ObjectCreated();
}

void CDataTrace::OnFinalRelease() {
    to_host_.Detach();
    from_host_.Detach();
    writer_.Close();
    ThisModule().Module().ObjectDestroyed();
}

int CDataTrace::Init(IEventManager* events) {
    events_ = ComPtr<IEventManager>(events);
    return 0;
}

int CDataTrace::Start(TargetId, HOSEOB* to_host, HOSEOB* from_host) {
    if (!to_host || !from_host || writer_.IsOpen()) return 1;
    const std::filesystem::path folder = files::UserDataDir() / "trace";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    ::chmod(folder.c_str(), S_IRWXU);
    // The path stays set after Stop, so FilePath still names the last trace.
    path_ = NewTraceFileName(folder);
    if (!writer_.Open(path_)) return 1;
    using D = TraceWriter::Direction;
    const bool ok =
        to_host_.Attach(to_host, kTraceOrder, [this](auto bytes) { writer_.Write(D::ToHost, bytes); }) &&
        from_host_.Attach(from_host, kTraceOrder, [this](auto bytes) { writer_.Write(D::FromHost, bytes); });
    // The second tap can fail with the first one attached; Stop takes down both and the file, so a
    // later Start finds the writer closed.
    if (!ok) {
        Stop(0);
        return 1;
    }
    return 0;
}

int CDataTrace::Stop(TargetId) {
    to_host_.Detach();
    from_host_.Detach();
    writer_.Close();
    return 0;
}

}  // namespace keswin::trace
