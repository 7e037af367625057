#pragma once

#include "emulator3270/engine/automation_queries.h"
#include "framework/textdisp/ui/text_disp_automation_ops.h"

namespace keswin::tn3270 {

class C3270Doc;

/// The 3270 session's part of its automation object: the shared emulator members answered from
/// the 3270 engine (cursor, screen text, keys by name, model), and the 3270 rows that scripts use
/// to look at fields. The document owns it; UI thread.
class C3270Automation final : public CTextDispAutomationOps {
public:
    explicit C3270Automation(C3270Doc& document);

    session::ScreenPosition GetCursorPosition() override;
    void SetCursorPosition(const session::ScreenPosition& position) override;
    session::ScreenPosition GetLastPosition() override;
    std::string GetDisplayListText(int row, int column, int page, int length) override;
    std::string GetEmulationName() override;
    std::string GetEmulationModelText() override;
    void SendString(const std::string& text) override;
    bool SendKey(const std::string& name) override;

    /// The engine's answers to the 3270 members.
    C3270AutomationQueries Queries() const;

    /// The table of a 3270 session: the session's rows, the emulator's, then the 3270 ones; five
    /// shared members answer automation error 423 here.
    static const session::SessionMembers& Members();

private:
    C3270Engine* Engine() const;

    C3270Doc& document_;
};

}  // namespace keswin::tn3270
