/*
 * Ends a script's wait when one of several strings arrives from the host, and reports which one by
 * its id. Scripts add strings through AddFromScript and AddPattern; once Start has armed the wait,
 * the base class's OnChar sends each byte to OnCharLocked, which feeds the patterns. Strings last
 * for one run: the next setting or Start after it clears them.
 */
#include "framework/session/script_string_wait.h"

namespace keswin::session {

int CStringWait::AddPattern(std::string_view text, bool exact, int id) {
    Lock lock(mutex_);
    ResetIfUsedLocked();
    // Adding strings with ids 0, 0, 10 and 0 gives 1, 2, 10 and 11. An explicit id that is already
    // in use is accepted, and both strings then report it.
    if (id <= 0) id = last_id_ + 1;
    if (id > last_id_) last_id_ = id;
    patterns_.emplace_back(id, text, exact);
    return id;
}

void CStringWait::ResetKindLocked() {
    patterns_.clear();
    last_id_ = 0;
}

void CStringWait::OnCharLocked(std::uint8_t byte, bool*) {
    ++count_;
    if (patterns_.empty()) {
        EndLocked(WaitState::NothingToWaitFor, kWaitResultAborted);
        return;
    }
    // Every pattern sees every byte, so that each keeps its partial match.
    int matched = 0;
    for (auto& pattern : patterns_) {
        // When several strings complete on the same byte, the one added first gives the result.
        // Feed stands on the left of the test so that it runs even after a match.
        if (pattern.Feed(byte) && !matched) matched = pattern.Id();
    }
    if (matched) {
        EndLocked(WaitState::Finished, matched);
    } else {
        CheckLimitsLocked();
    }
}

int CStringWait::StartWaitLocked(int max_count, int timeout_ms) {
    if (state_ != WaitState::Idle || patterns_.empty()) return -1;
    ArmLocked(max_count, timeout_ms, true);
    return 0;
}

HRESULT CStringWait::AddFromScript(CWaitBase& w, Args& a, Variant* r, int exact) {
    if (a.empty()) return DISP_E_BADPARAMCOUNT;
    const std::string text = a[0].ToString();
    int id = 0;
    // A negative value marks MatchStringEx, which needs three arguments: the string, whether it is
    // exact, and its id.
    if (exact < 0) {
        if (a.size() < 3) return DISP_E_BADPARAMCOUNT;
        exact = a[1].ToBool() ? 1 : 0;
        id = a[2].ToInt() < 0 ? 0 : a[2].ToInt();
    }
    // An empty variant adds nothing and returns 0; it does not clear a finished run either.
    const int added = a[0].IsEmpty() ? 0 : w.AddPattern(text, exact != 0, id);
    if (r) *r = Variant(static_cast<std::int32_t>(added));
    return S_OK;
}

const DispatchTable<CWaitBase>& CStringWait::Members() const {
    using K = DispatchKind;
    static const DispatchTable<CWaitBase> table({
        {"Status", K::PropertyGet, &GetStatus},
        {"Timeout", K::PropertyGet, &GetTimeout},
        {"Timeout", K::PropertyPut, &PutTimeout},
        {"MaxCharacterCount", K::PropertyGet, &GetMaxCount},
        {"MaxCharacterCount", K::PropertyPut, &PutMaxCount},
        {"TimeoutMS", K::PropertyPut, &PutTimeoutMs},
        {"MatchString", K::Method,
         [](CWaitBase& w, Args& a, Variant* r) { return AddFromScript(w, a, r, 0); }},
        {"MatchStringExact", K::Method,
         [](CWaitBase& w, Args& a, Variant* r) { return AddFromScript(w, a, r, 1); }},
        {"MatchStringEx", K::Method,
         [](CWaitBase& w, Args& a, Variant* r) { return AddFromScript(w, a, r, -1); }},
        {"Abort", K::Method, &DoAbort},
        {"Reset", K::Method, &DoReset},
        {"Start", K::Method, &DoStart},
    });
    return table;
}

}  // namespace keswin::session
