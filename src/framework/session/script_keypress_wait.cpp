/*
 * Ends a script's wait on keyboard or mouse input, chosen by KeyType. Types 1 to 4 compare KeyCode
 * with a key record, types 5 and 7 look at a key action, and type 6 ends on a key state report.
 * OnKeyLocked handles the first two groups and OnKeyStateLocked the last; both leave what they saw
 * in value_ and end the wait through the base class. Input that does not match still has the
 * base's count, time-out and abort checked.
 */
#include "framework/session/script_keypress_wait.h"

#include <algorithm>

#include "platform/text.h"

namespace keswin::session {

namespace {
// The key numbers that an unmapped left or right Shift key produces.
constexpr int kLeftShiftKey = 114, kRightShiftKey = 120;
}  // namespace

void CKeypressWait::ResetKindLocked() {
    // Type 7 is the default, so a wait that was reset and started without further settings ends on
    // the next counted key action.
    key_type_ = 7;
    key_code_ = 0;
    value_ = 0;
}

int CKeypressWait::StartWaitLocked(int max_count, int timeout_ms) {
    if (state_ != WaitState::Idle || key_type_ <= 0) return -1;
    ArmLocked(max_count, timeout_ms, false);
    return 0;
}

void CKeypressWait::OnKeyStateLocked(int value) {
    if (key_type_ == 6) {
        value_ = value;
        EndLocked(WaitState::Finished, 1);
    } else {
        CheckLimitsLocked();
    }
}

void CKeypressWait::OnKeyLocked(const WaitKeyRecord* key, const WaitKeyAction* action) {
    // OnKey in the base class passes keys on in whatever state the wait is, so the test has to be
    // made here.
    const bool waiting = state_ == WaitState::Waiting;
    bool match = false;
    int candidate = 0;
    if (waiting && key) {
        // The result goes back through an unsigned byte, so that characters above 127 do not turn
        // negative: 0xE9 (é) and 0xC9 (É) both give 201.
        const auto upper = [](int c) {
            return static_cast<int>(static_cast<std::uint8_t>(text::ToUpper1252(static_cast<char>(c))));
        };
        switch (key_type_) {
            case 1:
                candidate = key->character;
                // The flag is tested as well as the value; otherwise a record without a character
                // could match a KeyCode of 0.
                match = (key->flags & kWaitKeyHasCharacter) && key->character == key_code_;
                break;
            case 2:
                candidate = key->character;
                match = (key->flags & kWaitKeyHasCharacter) && upper(key->character) == upper(key_code_);
                break;
            case 3:
                candidate = key->scan_code;
                match = (key->flags & kWaitKeyHasScanCode) && key->scan_code == key_code_;
                break;
            case 4:
                candidate = key->virtual_key;
                match = (key->flags & kWaitKeyHasVirtualKey) && key->virtual_key == key_code_;
                break;
            default:
                break;
        }
        if (match) ++count_;
    } else if (waiting && action) {
        // An action with neither a character nor a key code does not count.
        const bool counted = (action->character || action->key_code) && action->key_code != kLeftShiftKey &&
                             action->key_code != kRightShiftKey;
        // A repeat of 0 counts as one press. With type 7 and a maximum of 3, an action with repeat
        // 2 brings the count to 2 and the next single press ends the wait.
        if (counted) count_ += action->repeat ? action->repeat : 1;
        candidate = action->character;
        // Does not depend on counted, so a script can wait for a Shift key by its code.
        if (key_type_ == 5) match = key_code_ == action->key_code;
        // Without a maximum count the first counted key action ends the wait: a plain KeyWait
        // waits for any key; a Shift key alone does not count.
        if (key_type_ == 7) match = counted && count_ >= std::max(max_count_, 1);
        // Stored without a match too, so Value follows the latest key action while the wait runs.
        value_ = candidate;
    }
    if (match) {
        value_ = candidate;
        EndLocked(WaitState::Finished, 1);
    } else if (waiting) {
        CheckLimitsLocked();
    }
}

const DispatchTable<CWaitBase>& CKeypressWait::Members() const {
    using K = DispatchKind;
    const auto put = [](int CKeypressWait::*field) {
        return [field](CWaitBase& w, Args& a, Variant*) -> HRESULT {
            if (a.empty()) return DISP_E_BADPARAMCOUNT;
            auto& self = Self(w);
            Lock lock(self.mutex_);
            // The first setting after a run clears the old ones and the used mark, so KeyCode and
            // KeyType can then be set in either order without losing one another.
            self.ResetIfUsedLocked();
            self.*field = a[0].ToInt();
            return S_OK;
        };
    };
    const auto get = [](int CKeypressWait::*field) {
        return [field](CWaitBase& w, Args&, Variant* r) -> HRESULT {
            auto& self = Self(w);
            Lock lock(self.mutex_);
            if (r) *r = Variant(static_cast<std::int32_t>(self.*field));
            return S_OK;
        };
    };
    static const DispatchTable<CWaitBase> table({
        {"Timeout", K::PropertyGet, &GetTimeout},
        {"Timeout", K::PropertyPut, &PutTimeout},
        {"Status", K::PropertyGet, &GetStatus},
        {"TimeoutMS", K::PropertyPut, &PutTimeoutMs},
        {"KeyCode", K::PropertyGet, get(&CKeypressWait::key_code_)},
        {"KeyCode", K::PropertyPut, put(&CKeypressWait::key_code_)},
        {"KeyType", K::PropertyGet, get(&CKeypressWait::key_type_)},
        {"KeyType", K::PropertyPut, put(&CKeypressWait::key_type_)},
        {"MaxKeyCount", K::PropertyPut, &PutMaxCount},
        {"KeyCount", K::PropertyGet, &GetCount},
        {"Start", K::Method, &DoStart},
        {"Abort", K::Method, &DoAbort},
        {"Reset", K::Method, &DoReset},
        {"Value", K::PropertyGet, get(&CKeypressWait::value_)},
    });
    return table;
}

}  // namespace keswin::session
