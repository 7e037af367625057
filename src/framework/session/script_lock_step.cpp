#include "framework/session/script_lock_step.h"

#include <QTimer>

#include "interfaces/host_application.h"

namespace keswin::session {

CLockStep::CLockStep(std::shared_ptr<ScriptDocumentLink> link, std::shared_ptr<LockStepState> state)
    : link_(std::move(link)), state_(std::move(state)) {
    state_->object = this;
}

CLockStep::~CLockStep() {
    if (state_->object == this) state_->object = nullptr;
    StopTimer();
    state_->locked = false;
    // Queued buffers flow again once the caller's work is done; the link tells whether the
    // session is still there by then.
    if (IHostApplication* host = CurrentHostApplication()) {
        host->PostCallback([link = link_] { link->WakeConnection(); });
    } else {
        link_->WakeConnection();
    }
}

bool CLockStep::Start(int seconds) {
    StopTimer();
    if (!link_->Document()) return false;
    state_->locked = true;
    if (seconds <= 0) return true;
    timer_ = std::make_unique<QTimer>();
    timer_->setSingleShot(true);
    QObject::connect(timer_.get(), &QTimer::timeout, [this] {
        // The timer is stopped later, on this thread, not from inside its own signal.
        state_->locked = false;
        link_->WakeConnection();
    });
    timer_->start(std::chrono::seconds(seconds));
    return timer_->isActive();
}

void CLockStep::Reset() {
    state_->locked = false;
    StopTimer();
    link_->WakeConnection();
}

void CLockStep::StopTimer() {
    if (timer_) {
        timer_->stop();
        timer_.reset();
    }
}

namespace {

using Args = std::vector<Variant>;

const DispatchTable<CLockStep>& Members() {
    static const DispatchTable<CLockStep> table({
        {"Reset", DispatchKind::Method,
         [](CLockStep& s, Args&, Variant*) {
             s.Reset();
             return S_OK;
         }},
        {"Start", DispatchKind::Method,
         [](CLockStep& s, Args& a, Variant* r) {
             // Only a number counts as a time-out; anything else locks until Reset.
             const int seconds = !a.empty() && a[0].IsNumber() ? a[0].ToInt() : 0;
             const bool started = s.Start(seconds);
             if (r) *r = Variant(started);
             return S_OK;
         }},
    });
    return table;
}

}  // namespace

HRESULT CLockStep::GetIDOfName(std::string_view name, DispId* out) {
    return Members().GetIDOfName(name, out);
}

HRESULT CLockStep::Invoke(DispId id, DispatchKind kind, std::vector<Variant>& arguments, Variant* result) {
    return Members().Invoke(*this, id, kind, arguments, result);
}

}  // namespace keswin::session
