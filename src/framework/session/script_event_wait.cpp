/*
 * Ends a script's wait once events of one chosen type have been reported often enough. The script
 * sets EventType and, if it likes, a count and a time-out; Start in the base class arms the wait
 * through StartWaitLocked, and OnEvent then feeds OnEventLocked. The type, the value and the
 * inherited counters share the base's mutex_, so the property lambdas take it too.
 */
#include "framework/session/script_event_wait.h"

namespace keswin::session {

void CEventWait::ResetKindLocked() {
    event_type_ = 0;
    value_ = 0;
}

int CEventWait::StartWaitLocked(int max_count, int timeout_ms) {
    if (state_ != WaitState::Idle || event_type_ <= 0) return -1;
    ArmLocked(max_count, timeout_ms, true);
    // Applied after arming, so that a count from the caller or the script takes precedence;
    // without one, the first matching event ends the wait.
    if (!max_count_) max_count_ = 1;
    return 0;
}

void CEventWait::OnEventLocked(int type, int value) {
    // The type test comes first, so events of other types are not counted. With type 2 and a
    // maximum of 3, the third event of type 2 ends the wait and its value is kept; the others just
    // have the limits checked.
    if (type == event_type_ && ++count_ >= max_count_) {
        value_ = value;
        EndLocked(WaitState::Finished, 1);
    } else {
        CheckLimitsLocked();
    }
}

const DispatchTable<CWaitBase>& CEventWait::Members() const {
    using K = DispatchKind;
    static const DispatchTable<CWaitBase> table({
        {"Status", K::PropertyGet, &GetStatus},
        {"MaxEventCount", K::PropertyGet, &GetMaxCount},
        {"MaxEventCount", K::PropertyPut, &PutMaxCount},
        {"EventCount", K::PropertyGet, &GetCount},
        {"EventType", K::PropertyGet,
         [](CWaitBase& w, Args&, Variant* r) {
             auto& self = static_cast<CEventWait&>(w);
             Lock lock(self.mutex_);
             if (r) *r = Variant(static_cast<std::int32_t>(self.event_type_));
             return S_OK;
         }},
        {"EventType", K::PropertyPut,
         [](CWaitBase& w, Args& a, Variant*) -> HRESULT {
             if (a.empty()) return DISP_E_BADPARAMCOUNT;
             auto& self = static_cast<CEventWait&>(w);
             Lock lock(self.mutex_);
             self.ResetIfUsedLocked();
             // A negative type becomes 0, which StartWaitLocked refuses.
             self.event_type_ = a[0].ToInt() < 0 ? 0 : a[0].ToInt();
             return S_OK;
         }},
        {"Value", K::PropertyGet,
         [](CWaitBase& w, Args&, Variant* r) {
             auto& self = static_cast<CEventWait&>(w);
             Lock lock(self.mutex_);
             if (r) *r = Variant(static_cast<std::int32_t>(self.value_));
             return S_OK;
         }},
        {"Timeout", K::PropertyGet, &GetTimeout},
        {"Timeout", K::PropertyPut, &PutTimeout},
        {"TimeoutMS", K::PropertyGet, &GetTimeoutMs},
        {"TimeoutMS", K::PropertyPut, &PutTimeoutMs},
        {"Reset", K::Method, &DoReset},
        {"Abort", K::Method, &DoAbort},
        {"Start", K::Method, &DoStart},
    });
    return table;
}

}  // namespace keswin::session
