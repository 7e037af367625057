#pragma once

#include "framework/session/script_wait_base.h"

namespace keswin::session {

/// A session's `KeyWait`: ends on a typed character, a key, a key action, a mouse button in the
/// session window or a number of key actions (`KeyType` 1-7).
class CKeypressWait final : public CWaitBase {
public:
    /// The link gives the wait its session's abort handle; a key wait reads nothing else of it.
    explicit CKeypressWait(std::shared_ptr<ScriptDocumentLink> link) : CWaitBase(std::move(link)) {}

protected:
    const DispatchTable<CWaitBase>& Members() const override;
    void ResetKindLocked() override;
    int StartWaitLocked(int max_count, int timeout_ms) override;
    void OnKeyStateLocked(int value) override;
    void OnKeyLocked(const WaitKeyRecord* key, const WaitKeyAction* action) override;

private:
    static CKeypressWait& Self(CWaitBase& w) { return static_cast<CKeypressWait&>(w); }

    int key_code_ = 0;
    int key_type_ = 7;
    int value_ = 0;
};

}  // namespace keswin::session
