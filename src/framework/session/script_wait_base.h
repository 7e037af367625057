#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/session/script_document_link.h"
#include "framework/session/script_seams.h"
#include "platform/automation.h"
#include "platform/sync.h"

namespace keswin::session {

/// The states of a script wait.
enum class WaitState : int { Idle = 0, Waiting = 1, Finished = 2, NothingToWaitFor = 4, Aborted = 8 };

/// Results of a script wait besides a pattern id or 1.
inline constexpr int kWaitResultTimeout = -1, kWaitResultCount = -2, kWaitResultAborted = -15;

/// A key as a key wait sees it: the text display's key record.
struct WaitKeyRecord {
    int character = 0, virtual_key = 0, flags = 0, repeat = 0, scan_code = 0;
};
inline constexpr int kWaitKeyHasCharacter = 0x1, kWaitKeyHasVirtualKey = 0x2, kWaitKeyHasScanCode = 0x4;
/// A key action (a mapped key) as a key wait sees it.
struct WaitKeyAction {
    int character = 0, key_code = 0, flags = 0, repeat = 0;
};

/// What the four script waits share (`StringWait`, `Collect`, `KeyWait`, `EventWait` of a
/// session): the state, the count, the limits and the result, the completion event, and `Start`,
/// which blocks the macro while the program keeps handling messages. Host bytes arrive on the
/// host-data thread (`OnChar`), everything else on the UI thread; one lock guards the state, so
/// the UI thread may reset or abort a wait while bytes arrive. The time-out is watched by the
/// waiting UI thread itself and by the thread that feeds the wait, so no timer outlives a wait.
class CWaitBase : public ComObject<IDispatch>, public IHostByteWait {
public:
    explicit CWaitBase(std::shared_ptr<ScriptDocumentLink> link);
    ~CWaitBase() override;

    HRESULT GetIDOfName(std::string_view name, DispId* out) override;
    HRESULT Invoke(DispId id, DispatchKind kind, std::vector<Variant>& arguments, Variant* result) override;

    /// Back to idle: limits, count, result and what the kind waits for are cleared.
    int Reset();
    void OnChar(std::uint8_t byte, bool* consume, bool* done) override;
    /// Adds a pattern; the string wait's id, 0 or -1 when out of memory.
    virtual int AddPattern(std::string_view text, bool exact, int id) { return 0; }
    int Abort(int code);
    /// Arms the wait: `event` is set when it ends. 0 armed, -1 nothing to wait for.
    int StartWait(std::shared_ptr<Event> event, int max_count, int timeout_ms);
    int GetResult();
    bool IsWaiting() override;
    void OnKeyState(int value);
    void OnKey(const WaitKeyRecord* key, const WaitKeyAction* action);
    void OnEvent(int type, int value);
    /// Arms the wait and blocks until it ends while messages are handled; the result.
    int Start();

    WaitState State();
    int TimeoutMs();
    void SetTimeoutMs(int ms);
    int MaxCount();
    void SetMaxCount(int count);
    int Count();

protected:
    using Lock = std::unique_lock<std::mutex>;
    using Args = std::vector<Variant>;

    /// This kind's automation table.
    virtual const DispatchTable<CWaitBase>& Members() const = 0;
    virtual void ResetKindLocked() {}
    virtual void OnCharLocked(std::uint8_t byte, bool* consume) {}
    virtual int StartWaitLocked(int max_count, int timeout_ms) = 0;
    virtual void OnKeyStateLocked(int value) { CheckLimitsLocked(); }
    virtual void OnKeyLocked(const WaitKeyRecord* key, const WaitKeyAction* action) { CheckLimitsLocked(); }
    virtual void OnEventLocked(int type, int value) { CheckLimitsLocked(); }

    /// Takes the abort handle, starts the clock and, with `wake`, lets queued host data come.
    void ArmLocked(int max_count, int timeout_ms, bool wake);
    void EndLocked(WaitState state, int result);
    void FinishLocked();
    void CheckLimitsLocked();
    /// Every setter resets a wait that has run first.
    void ResetIfUsedLocked();
    void ResetLocked();
    CVarnBaseDoc* Document() const { return link_->Document(); }

    /// Rows that every kind has, for the tables.
    static HRESULT GetStatus(CWaitBase& w, Args&, Variant* r);
    static HRESULT DoReset(CWaitBase& w, Args&, Variant* r);
    static HRESULT DoAbort(CWaitBase& w, Args& a, Variant* r);
    static HRESULT DoStart(CWaitBase& w, Args&, Variant* r);
    static HRESULT GetTimeout(CWaitBase& w, Args&, Variant* r);
    static HRESULT PutTimeout(CWaitBase& w, Args& a, Variant*);
    static HRESULT GetTimeoutMs(CWaitBase& w, Args&, Variant* r);
    static HRESULT PutTimeoutMs(CWaitBase& w, Args& a, Variant*);
    static HRESULT GetMaxCount(CWaitBase& w, Args&, Variant* r);
    static HRESULT PutMaxCount(CWaitBase& w, Args& a, Variant*);
    static HRESULT GetCount(CWaitBase& w, Args&, Variant* r);

    std::mutex mutex_;
    std::shared_ptr<ScriptDocumentLink> link_;
    bool used_ = false;
    int timeout_ms_ = 0;
    int max_count_ = 0;
    int result_ = 0;
    WaitState state_ = WaitState::Idle;
    std::chrono::steady_clock::time_point start_;
    int count_ = 0;
    std::shared_ptr<Event> completion_;
    std::shared_ptr<Event> abort_;
};

/// The argument of a property put or the first argument of a method, or an error result.
HRESULT WaitArgument(const std::vector<Variant>& arguments, std::size_t index, Variant* out);

}  // namespace keswin::session
