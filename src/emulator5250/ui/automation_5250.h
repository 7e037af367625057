#pragma once

#include "framework/textdisp/ui/text_disp_automation_ops.h"

namespace keswin::tn5250 {

class C5250Doc;
class C5250Engine;

/// The 5250 session's part of its automation object: the shared emulator members answered from
/// the 5250 engine (cursor, screen text, keys by name, model) and, like every text display, from
/// its document (mouse cell, screen to file, font, keyboard maps, capture), and the 5250 rows that
/// scripts use to look at fields. The document owns it; UI thread.
class C5250Automation final : public CTextDispAutomationOps {
public:
    explicit C5250Automation(C5250Doc& document);

    session::ScreenPosition GetCursorPosition() override;
    void SetCursorPosition(const session::ScreenPosition& position) override;
    session::ScreenPosition GetLastPosition() override;
    std::string GetDisplayListText(int row, int column, int page, int length) override;
    std::string GetEmulationName() override { return "IBM"; }
    std::string GetEmulationModelText() override;
    void SendString(const std::string& text) override;
    /// A key of the 5250 action map's names (without regard to case); false for another name.
    bool SendKey(const std::string& name) override;

    /// The table of a 5250 session: the session's rows, the emulator's, then the 5250 ones; five
    /// shared members answer automation error 423 here, as in the 3270 session.
    static const session::SessionMembers& Members();

private:
    C5250Engine* Engine() const;

    C5250Doc& document_;
};

}  // namespace keswin::tn5250
