/*
 * Runs the life of a script wait: settings, arming, input, ending and result. Start marks the wait
 * as used, arms it through StartWait and the derived StartWaitLocked, then pumps until the
 * completion event, the abort handle or the time-out ends it. Input arrives through OnChar, OnKey,
 * OnKeyState and OnEvent, which take mutex_ and call the derived Locked handlers; these end the
 * wait through EndLocked or CheckLimitsLocked. The session link supplies the abort handle and
 * wakes the connection, and does nothing for a closed session.
 */
#include "framework/session/script_wait_base.h"

#include "framework/session/base_doc.h"
#include "utility/pumping_wait.h"

namespace keswin::session {

const void* ScriptDocumentLink::AbortOwner() const {
    CVarnBaseDoc* document = Document();
    IEventManager* events = document ? document->GetEventManager() : nullptr;
    // The pointer serves as a key for looking up the abort handle, so its type does not matter
    // here.
    return events ? static_cast<const void*>(events) : abort_owner_;
}

void ScriptDocumentLink::WakeConnection() const {
    if (CVarnBaseDoc* document = Document()) {
        if (CConnection* connection = document->GetConnection()) connection->Wake();
    }
}

HRESULT WaitArgument(const std::vector<Variant>& arguments, std::size_t index, Variant* out) {
    if (arguments.size() <= index) return DISP_E_BADPARAMCOUNT;
    *out = arguments[index];
    return S_OK;
}

CWaitBase::CWaitBase(std::shared_ptr<ScriptDocumentLink> link) : link_(std::move(link)) {}

CWaitBase::~CWaitBase() {
    // A wait that is still running is ended, so that whoever waits on its completion event is
    // released.
    Abort(kWaitResultTimeout);
}

HRESULT CWaitBase::GetIDOfName(std::string_view name, DispId* out) {
    return Members().GetIDOfName(name, out);
}

HRESULT CWaitBase::Invoke(DispId id, DispatchKind kind, std::vector<Variant>& arguments, Variant* result) {
    return Members().Invoke(*this, id, kind, arguments, result);
}

int CWaitBase::Reset() {
    Lock lock(mutex_);
    ResetLocked();
    return 0;
}

void CWaitBase::ResetLocked() {
    used_ = false;
    timeout_ms_ = 0;
    max_count_ = 0;
    result_ = 0;
    state_ = WaitState::Idle;
    count_ = 0;
    completion_.reset();
    abort_.reset();
    ResetKindLocked();
}

void CWaitBase::ResetIfUsedLocked() {
    // The used mark goes with the reset, so further settings made before the next Start add to
    // each other.
    if (used_) ResetLocked();
}

void CWaitBase::OnChar(std::uint8_t byte, bool* consume, bool* done) {
    bool consumed = false;
    bool ended = false;
    {
        Lock lock(mutex_);
        if (state_ == WaitState::Waiting) {
            OnCharLocked(byte, &consumed);
            // However the wait ended (a match, the count, the time-out, an abort), the bytes
            // behind this one belong to what the macro does next.
            ended = state_ != WaitState::Waiting;
        }
    }
    // Either pointer may be null. A wait that is not running reports false for both, and done is
    // true just for the byte that ended the wait.
    if (consume) *consume = consumed;
    if (done) *done = ended;
}

int CWaitBase::Abort(int code) {
    Lock lock(mutex_);
    if (state_ == WaitState::Waiting) EndLocked(WaitState::Aborted, code);
    return 0;
}

int CWaitBase::StartWait(std::shared_ptr<Event> event, int max_count, int timeout_ms) {
    Lock lock(mutex_);
    completion_ = std::move(event);
    const int started = StartWaitLocked(max_count, timeout_ms);
    // A refused start signals the event as well, so that a caller waiting on it does not hang.
    if (started < 0 && completion_) completion_->Set();
    const bool wake = started >= 0 && state_ == WaitState::Waiting;
    // Released before the connection is woken, because host data delivered as a result comes back
    // through OnChar, which takes this mutex.
    lock.unlock();
    if (wake) link_->WakeConnection();
    return started;
}

void CWaitBase::ArmLocked(int max_count, int timeout_ms, bool) {
    // Looked up at each start, since the owner depends on whether the session has an event manager
    // at that moment.
    abort_ = GetScriptAbortHandle(link_->AbortOwner());
    state_ = WaitState::Waiting;
    if (max_count) max_count_ = max_count;
    if (timeout_ms) timeout_ms_ = timeout_ms;
    start_ = std::chrono::steady_clock::now();
}

int CWaitBase::GetResult() {
    Lock lock(mutex_);
    return result_;
}

bool CWaitBase::IsWaiting() {
    Lock lock(mutex_);
    return state_ == WaitState::Waiting;
}

WaitState CWaitBase::State() {
    Lock lock(mutex_);
    return state_;
}

void CWaitBase::OnKeyState(int value) {
    Lock lock(mutex_);
    if (state_ == WaitState::Waiting) OnKeyStateLocked(value);
}

void CWaitBase::OnKey(const WaitKeyRecord* key, const WaitKeyAction* action) {
    Lock lock(mutex_);
    OnKeyLocked(key, action);
}

void CWaitBase::OnEvent(int type, int value) {
    Lock lock(mutex_);
    if (state_ == WaitState::Waiting) OnEventLocked(type, value);
}

void CWaitBase::EndLocked(WaitState state, int result) {
    // State and result are stored before the event is signalled, so the woken thread finds both in
    // place.
    state_ = state;
    result_ = result;
    FinishLocked();
}

void CWaitBase::FinishLocked() {
    if (completion_) completion_->Set();
}

void CWaitBase::CheckLimitsLocked() {
    // The order decides the result when several limits are met at once: an abort wins over the
    // count, and the count over the time-out. A limit of 0 means none. This runs when input
    // arrives; during silence, the loop in Start watches the time-out and the abort handle.
    if (abort_ && abort_->IsSet()) {
        if (state_ == WaitState::Waiting) EndLocked(WaitState::Aborted, kWaitResultAborted);
    } else if (max_count_ && count_ >= max_count_) {
        EndLocked(WaitState::Finished, kWaitResultCount);
    } else if (timeout_ms_ &&
               std::chrono::steady_clock::now() - start_ >= std::chrono::milliseconds(timeout_ms_)) {
        EndLocked(WaitState::Finished, kWaitResultTimeout);
    }
}

int CWaitBase::Start() {
    // After its session closed, a wait that a macro still holds has nothing to wait for.
    if (IsScriptWaitSuppressed(0) || !link_->Document()) return 0;
    // The object must not go while its own Start runs (the macro may drop its reference).
    ComPtr<CWaitBase> self(this);
    // Manual reset keeps the event set, so a wait that ends between the state check and the
    // pumping below is still noticed.
    auto completion = std::make_shared<Event>(Event::Reset::Manual);
    {
        Lock lock(mutex_);
        // A second Start does not repeat the first: strings, types and limits are cleared and have
        // to be set again before it.
        if (used_) ResetLocked();
        used_ = true;
    }
    // The zeros leave the limits that were set as properties in force.
    if (StartWait(completion, 0, 0) >= 0) {
        for (;;) {
            std::optional<std::chrono::milliseconds> remaining;
            std::shared_ptr<Event> abort;
            {
                Lock lock(mutex_);
                if (state_ != WaitState::Waiting) break;
                if (timeout_ms_) {
                    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - start_);
                    if (elapsed >= std::chrono::milliseconds(timeout_ms_)) {
                        EndLocked(WaitState::Finished, kWaitResultTimeout);
                        break;
                    }
                    // Worked out afresh on each pass: with a time-out of 1500 ms and 400 ms gone,
                    // 1100 ms remain. If the pumping returns without a signalled object, the next
                    // pass finds the time-out by the clock.
                    remaining = std::chrono::milliseconds(timeout_ms_) - elapsed;
                }
                abort = abort_;
            }
            // The order matters, because the index returned below tells the two apart: 0 is
            // completion, 1 is the abort handle.
            std::vector<Waitable*> objects{completion.get()};
            if (abort) objects.push_back(abort.get());
            const int taken = PumpingWait(objects, remaining);
            if (taken == 1) {
                // Changes nothing if the wait has ended in the meantime, so a match that came
                // first keeps its result.
                Abort(kWaitResultAborted);
                break;
            }
            if (taken == 0) break;
        }
    }
    Lock lock(mutex_);
    // The result stays after the event is dropped, so Status can still be read until the next
    // reset.
    completion_.reset();
    return result_;
}

int CWaitBase::TimeoutMs() {
    Lock lock(mutex_);
    return timeout_ms_;
}

void CWaitBase::SetTimeoutMs(int ms) {
    Lock lock(mutex_);
    ResetIfUsedLocked();
    // A negative time-out is stored as 0, which means no time-out.
    timeout_ms_ = ms < 0 ? 0 : ms;
}

int CWaitBase::MaxCount() {
    Lock lock(mutex_);
    return max_count_;
}

void CWaitBase::SetMaxCount(int count) {
    Lock lock(mutex_);
    ResetIfUsedLocked();
    max_count_ = count < 0 ? 0 : count;
}

int CWaitBase::Count() {
    Lock lock(mutex_);
    return count_;
}

HRESULT CWaitBase::GetStatus(CWaitBase& w, Args&, Variant* r) {
    if (r) *r = Variant(static_cast<std::int32_t>(w.GetResult()));
    return S_OK;
}

HRESULT CWaitBase::DoReset(CWaitBase& w, Args&, Variant*) {
    w.Reset();
    return S_OK;
}

HRESULT CWaitBase::DoAbort(CWaitBase& w, Args& a, Variant*) {
    Variant code;
    // The code is required; it becomes the result if the wait is still running.
    if (const HRESULT hr = WaitArgument(a, 0, &code); Failed(hr)) return hr;
    w.Abort(code.ToInt());
    return S_OK;
}

HRESULT CWaitBase::DoStart(CWaitBase& w, Args&, Variant* r) {
    const int result = w.Start();
    if (r) *r = Variant(static_cast<std::int32_t>(result));
    return S_OK;
}

HRESULT CWaitBase::GetTimeout(CWaitBase& w, Args&, Variant* r) {
    // Whole seconds, rounded down: 1500 ms reads as 1, and 500 ms reads as 0 although it is in
    // force.
    if (r) *r = Variant(static_cast<std::int32_t>(w.TimeoutMs() / 1000));
    return S_OK;
}

HRESULT CWaitBase::PutTimeout(CWaitBase& w, Args& a, Variant*) {
    Variant value;
    if (const HRESULT hr = WaitArgument(a, 0, &value); Failed(hr)) return hr;
    w.SetTimeoutMs(value.ToInt() * 1000);
    return S_OK;
}

HRESULT CWaitBase::GetTimeoutMs(CWaitBase& w, Args&, Variant* r) {
    if (r) *r = Variant(static_cast<std::int32_t>(w.TimeoutMs()));
    return S_OK;
}

HRESULT CWaitBase::PutTimeoutMs(CWaitBase& w, Args& a, Variant*) {
    Variant value;
    if (const HRESULT hr = WaitArgument(a, 0, &value); Failed(hr)) return hr;
    w.SetTimeoutMs(value.ToInt());
    return S_OK;
}

HRESULT CWaitBase::GetMaxCount(CWaitBase& w, Args&, Variant* r) {
    if (r) *r = Variant(static_cast<std::int32_t>(w.MaxCount()));
    return S_OK;
}

HRESULT CWaitBase::PutMaxCount(CWaitBase& w, Args& a, Variant*) {
    Variant value;
    if (const HRESULT hr = WaitArgument(a, 0, &value); Failed(hr)) return hr;
    w.SetMaxCount(value.ToInt());
    return S_OK;
}

HRESULT CWaitBase::GetCount(CWaitBase& w, Args&, Variant* r) {
    if (r) *r = Variant(static_cast<std::int32_t>(w.Count()));
    return S_OK;
}

}  // namespace keswin::session
