#pragma once

#include <optional>
#include <string>

#include "framework/session/script_pattern.h"
#include "framework/session/script_wait_base.h"

namespace keswin::session {

/// A session's `Collect`: gathers host bytes until a terminating string, a count or a time-out;
/// with `Consume` set the bytes it gathers do not reach the terminal.
class CCollect final : public CWaitBase {
public:
    explicit CCollect(std::shared_ptr<ScriptDocumentLink> link) : CWaitBase(std::move(link)) {}

    /// Replaces the terminator (id 1); 0.
    int AddPattern(std::string_view text, bool exact, int id) override;
    void SetConsume(bool consume);
    bool Consume();
    /// The bytes gathered so far, as the host sent them.
    std::string Collected();

protected:
    const DispatchTable<CWaitBase>& Members() const override;
    void ResetKindLocked() override;
    void OnCharLocked(std::uint8_t byte, bool* consume) override;
    int StartWaitLocked(int max_count, int timeout_ms) override;

private:
    std::optional<ScriptPattern> terminator_;
    std::string collected_;
    bool consume_ = false;
};

}  // namespace keswin::session
