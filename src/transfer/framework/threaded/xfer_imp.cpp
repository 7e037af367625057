/*
 * Connects a transfer method's mode to its worker thread. A mode change wakes the worker, which
 * calls back into `RunTransfer` to run the matching `Do` function; a nonzero result ends the round
 * by setting the mode to idle, while 0 leaves the mode alone so that the worker calls again.
 */
#include "transfer/framework/threaded/xfer_imp.h"

#include "services/eventmgr/events/event_object.h"

namespace keswin::xfer {

CXferImp::CXferImp(const XferModuleInfo& module) : CXferTransferBase(module) {}

// Stopping here, before members are destroyed, matters because `worker_stop_` goes before
// `worker_` and the thread assigns to it.
CXferImp::~CXferImp() {
    worker_.Stop();
}

int CXferImp::Initialize(TargetId session_window, IEventManager* events, HOSEOB* to_host, HOSEOB* from_host,
                         LanguageId language) {
    if (CXferTransferBase::Initialize(session_window, events, to_host, from_host, language) != 0) return 1;
    // A failed subscription leaves a running thread and spliced hoses, so both are undone;
    // stopping again after a failed `Start` does nothing.
    if (!worker_.Start(to_host, from_host) || !SubscribeSetXferDir()) {
        worker_.Stop();
        ReleaseEvents();
        return 1;
    }
    return 0;
}

int CXferImp::Shutdown() {
    if (!worker_.Running()) return 0;
    if (Mode() != kXferIdle) Abort();
    return worker_.Stop() ? 0 : 1;
}

void CXferImp::OnModeChanged(int mode) {
    CXferTransferBase::OnModeChanged(mode);
    worker_.Wake();
}

std::intptr_t CXferImp::FireEvent(const char* name, std::intptr_t arg) {
    if (!Events()) return 0;
    CEventObject event(Events(), name, nullptr);
    EventBlock block{0, arg, 0};
    event.Fire(block);
    return block.result;
}

void CXferImp::RunTransfer(int mode, std::stop_token stop) {
    // Stored before the switch so that the `Do` functions can get it through `WorkerStop`.
    worker_stop_ = stop;
    switch (mode) {
        case kXferSending:
            if (DoSend() != 0) {
                // The local copy keeps the pointer valid while the event is handled; the mode
                // turns idle only afterwards.
                const std::string first = files_.GetPath(1);
                FireEvent("RecordFileSendEvent", reinterpret_cast<std::intptr_t>(first.c_str()));
                SetMode(kXferIdle);
            }
            break;
        case kXferReceiving:
            if (DoReceive() != 0) {
                const std::string spec = file_spec_;
                FireEvent("RecordFileReceiveEvent", reinterpret_cast<std::intptr_t>(spec.c_str()));
                SetMode(kXferIdle);
            }
            break;
        case kXferCommand:
            if (DoCommand() != 0) SetMode(kXferIdle);
            break;
        default:
            // A request that is with the session (or unknown) is not the worker's.
            break;
    }
}

int CXferImp::InspectIdleData(std::uint8_t*& begin, std::uint8_t* end) {
    const std::uint8_t* b = begin;
    const int claimed = CXferTransferBase::InspectIdleData(&b, end);
    // The base takes a pointer to const, so its progress is carried over as a distance: if it
    // consumes 5 bytes, `begin` moves by 5.
    begin += b - begin;
    return claimed;
}

}  // namespace keswin::xfer
