#pragma once

#include "framework/session/script_pattern.h"
#include "framework/session/script_wait_base.h"

namespace keswin::session {

/// A session's `StringWait`: ends when one of its strings arrives from the host; the result is
/// that string's id. It sees host bytes before the terminal does.
class CStringWait final : public CWaitBase {
public:
    explicit CStringWait(std::shared_ptr<ScriptDocumentLink> link) : CWaitBase(std::move(link)) {}

    /// Ids: 0 or less takes the last id + 1; a larger id raises the last id.
    int AddPattern(std::string_view text, bool exact, int id) override;

protected:
    const DispatchTable<CWaitBase>& Members() const override;
    void ResetKindLocked() override;
    void OnCharLocked(std::uint8_t byte, bool* consume) override;
    int StartWaitLocked(int max_count, int timeout_ms) override;

private:
    static HRESULT AddFromScript(CWaitBase& w, Args& a, Variant* r, int exact);

    std::vector<ScriptPattern> patterns_;
    int last_id_ = 0;
};

}  // namespace keswin::session
