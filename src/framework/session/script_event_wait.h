#pragma once

#include "framework/session/script_wait_base.h"

namespace keswin::session {

/// Event types that an emulator reports to a session's event wait.
inline constexpr int kScriptEventHostWrite = 1, kScriptEventAttention = 2;

/// A session's `EventWait`: ends when the emulator has reported an event of its type a number of
/// times (type 1: a host write was processed; type 2: an attention reply was built).
class CEventWait final : public CWaitBase {
public:
    explicit CEventWait(std::shared_ptr<ScriptDocumentLink> link) : CWaitBase(std::move(link)) {}

protected:
    const DispatchTable<CWaitBase>& Members() const override;
    void ResetKindLocked() override;
    int StartWaitLocked(int max_count, int timeout_ms) override;
    void OnEventLocked(int type, int value) override;

private:
    int event_type_ = 0;
    int value_ = 0;
};

}  // namespace keswin::session
