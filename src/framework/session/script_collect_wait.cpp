/*
 * Gathers host bytes for a script until a terminating string, a byte count, a time-out or an abort
 * ends the wait. Scripts set the terminator, the limits and the consume flag through the table in
 * Members; the base class's Start then calls StartWaitLocked, and its OnChar passes bytes to
 * OnCharLocked. The state is guarded by the base's mutex_, which the methods named Locked expect
 * to be held already. Changing a setting after a run first clears what that run left behind.
 */
#include "framework/session/script_collect_wait.h"

#include "platform/text.h"

namespace keswin::session {

int CCollect::AddPattern(std::string_view text, bool exact, int) {
    Lock lock(mutex_);
    ResetIfUsedLocked();
    terminator_.emplace(1, text, exact);
    return 0;
}

void CCollect::SetConsume(bool consume) {
    Lock lock(mutex_);
    // Must come before the store, because a reset puts consume_ back to false.
    ResetIfUsedLocked();
    consume_ = consume;
}

bool CCollect::Consume() {
    Lock lock(mutex_);
    return consume_;
}

std::string CCollect::Collected() {
    Lock lock(mutex_);
    return collected_;
}

void CCollect::ResetKindLocked() {
    terminator_.reset();
    collected_.clear();
    consume_ = false;
}

// The byte is stored before it is tested, so the collected text includes the terminator. A
// terminator that completes on the last permitted byte wins over the count: with "OK" and a
// maximum of 5, "abcOK" ends with result 1.
void CCollect::OnCharLocked(std::uint8_t byte, bool* consume) {
    collected_.push_back(static_cast<char>(byte));
    ++count_;
    if (terminator_ && terminator_->Feed(byte)) {
        EndLocked(WaitState::Finished, 1);
    } else {
        CheckLimitsLocked();
    }
    *consume = consume_;
}

int CCollect::StartWaitLocked(int max_count, int timeout_ms) {
    if (state_ != WaitState::Idle) {
        FinishLocked();
        return -1;
    }
    // Zero keeps the limit that the script set as a property. Both limits are stored before the
    // test below, which needs their final values.
    if (max_count) max_count_ = max_count;
    if (timeout_ms) timeout_ms_ = timeout_ms;
    if (!terminator_ && !max_count_ && !timeout_ms_) {
        // Nothing is armed yet, so the state is set directly; StartWait signals the completion
        // event when it sees the -1.
        state_ = WaitState::NothingToWaitFor;
        result_ = kWaitResultAborted;
        return -1;
    }
    ArmLocked(0, 0, true);
    return 0;
}

const DispatchTable<CWaitBase>& CCollect::Members() const {
    using K = DispatchKind;
    const auto terminator = [](bool exact) {
        return [exact](CWaitBase& w, Args& a, Variant*) -> HRESULT {
            if (a.empty()) return DISP_E_BADPARAMCOUNT;
            w.AddPattern(a[0].ToString(), exact, 1);
            return S_OK;
        };
    };
    static const DispatchTable<CWaitBase> table({
        {"TermString", K::PropertyPut, terminator(false)},
        {"TermStringExact", K::PropertyPut, terminator(true)},
        {"Timeout", K::PropertyGet, &GetTimeout},
        {"Timeout", K::PropertyPut, &PutTimeout},
        {"MaxCharacterCount", K::PropertyGet, &GetMaxCount},
        {"MaxCharacterCount", K::PropertyPut, &PutMaxCount},
        {"Status", K::PropertyGet, &GetStatus},
        {"Consume", K::PropertyGet,
         [](CWaitBase& w, Args&, Variant* r) {
             if (r) *r = Variant(static_cast<CCollect&>(w).Consume());
             return S_OK;
         }},
        {"Consume", K::PropertyPut,
         [](CWaitBase& w, Args& a, Variant*) -> HRESULT {
             if (a.empty()) return DISP_E_BADPARAMCOUNT;
             static_cast<CCollect&>(w).SetConsume(a[0].ToBool());
             return S_OK;
         }},
        {"CollectedString", K::PropertyGet,
         [](CWaitBase& w, Args&, Variant* r) {
             // The host's bytes are read as the OEM code page; one character a byte.
             std::string out;
             for (const char c : static_cast<CCollect&>(w).Collected()) {
                 // Goes through Unicode: byte 0x82 is é in code page 437 and becomes 0xE9, while a
                 // box-drawing character has no place in 1252 and becomes '?'.
                 const int mapped = text::UnicodeToCp1252(text::Cp437ToUnicode(static_cast<std::uint8_t>(c)));
                 out.push_back(mapped < 0 ? '?' : static_cast<char>(mapped));
             }
             if (r) *r = Variant(std::move(out));
             return S_OK;
         }},
        {"CollectedCharacters", K::PropertyGet, &GetCount},
        {"TimeoutMS", K::PropertyPut, &PutTimeoutMs},
        {"Reset", K::Method, &DoReset},
        {"Abort", K::Method, &DoAbort},
        {"Start", K::Method, &DoStart},
    });
    return table;
}

}  // namespace keswin::session
