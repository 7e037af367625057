#pragma once

#include <atomic>
#include <memory>

#include "framework/session/script_document_link.h"
#include "framework/session/script_seams.h"
#include "platform/automation.h"

class QTimer;

namespace keswin::session {

class CLockStep;

/// What the host-data thread reads of a session's lock-step object: the locked flag. The
/// session keeps it for as long as it lives; the object that a script holds points at it.
struct LockStepState final : ILockStep {
    bool IsLocked() override { return locked.load(); }
    std::atomic<bool> locked{false};
    /// The script's object, while one lives (UI thread only).
    CLockStep* object = nullptr;
};

/// A session's `LockStep`: while a macro holds the lock, host buffers stay queued, and when one of
/// its waits ends inside a buffer, the rest of the buffer goes back into the hose. `Start`
/// locks (with an optional time-out in seconds), `Reset` releases; so does dropping the last
/// reference. UI thread, except the flag.
class CLockStep final : public ComObject<IDispatch> {
public:
    CLockStep(std::shared_ptr<ScriptDocumentLink> link, std::shared_ptr<LockStepState> state);
    ~CLockStep() override;

    HRESULT GetIDOfName(std::string_view name, DispId* out) override;
    HRESULT Invoke(DispId id, DispatchKind kind, std::vector<Variant>& arguments, Variant* result) override;

    /// Locks; with `seconds` > 0 the lock ends by itself after that time. False when the time-out
    /// cannot be set (the lock stays on).
    bool Start(int seconds);
    void Reset();
    bool IsLocked() const { return state_->locked.load(); }

private:
    void StopTimer();

    std::shared_ptr<ScriptDocumentLink> link_;
    std::shared_ptr<LockStepState> state_;
    std::unique_ptr<QTimer> timer_;
};

}  // namespace keswin::session
