#pragma once

#include <chrono>
#include <string>

#include "framework/emulator/named_action_map.h"
#include "framework/textdisp/text_disp_cell.h"

namespace keswin {

class CTextDispBuffer;
class CTextDispHost;
class CTextDispSelection;

/// What the text display's mouse handler asks of its view beyond the base's needs.
class TextDispMouseSite : public NamedActionSite {
public:
    virtual void SendText(const std::string& text) {}
    virtual void ShowContextMenu(int x, int y, const std::string& word, bool has_selection) {}
    virtual bool RunMacro(const std::string& name, int row, int column) { return false; }
    virtual bool OfferToButtonPalette(const std::string& word) { return false; }
    virtual std::chrono::milliseconds Now() {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    }
};

/// The session view's mouse handler for text displays: lets the engine see a message first,
/// drives the selection (holding the session while the user selects, with auto-scroll), runs the
/// hot-spot actions on the character or word under the pointer, and moves the cursor to a clicked
/// cell with cursor keys. Owned by the view.
class CTextDispMouse : public CNamedActionMap {
public:
    CTextDispMouse(CTextDispHost& host, std::span<const NamedEntry> names, TextDispMouseSite* site,
                   int buttons = 3);
    ~CTextDispMouse() override;

    int OnMouseMessage(const MouseEvent& event) override;
    std::optional<std::string> GetSelectionTextAt(int x, int y) override;
    bool TrackSelection(int x, int y, bool start) override;
    void SelectWord(int x, int y) override;
    void EndSelection() override;
    void ClearPointerOutside() override;
    bool SendKeyByName(std::string_view name, bool keys_only) override;
    bool HasSelection() override;
    /// Timer ticks of the view; true when one of the handler's timers took it.
    bool OnTimer(int id);
    void SendKeyCode(std::int32_t code);
    bool moving_cursor() const { return mode_ != -1; }
    /// The screen cell (0-based, within the page) last stored for a macro that runs at a point.
    int macro_row() const { return macro_row_; }
    int macro_column() const { return macro_column_; }

protected:
    int SendCharAction(const MouseActionRecord& a, int x, int y) override;
    int SendInitialAction(const MouseActionRecord& a, int x, int y) override;
    int SendWordAction(const MouseActionRecord& a, int x, int y) override;
    int SendSelectionAction(const MouseActionRecord& a, int x, int y) override;
    int MoveCursorToClick(const MouseActionRecord& a, int x, int y) override;
    int RunActionMacro(const MouseActionRecord& a, int x, int y) override;
    int ShowContextMenu(const MouseActionRecord& a, int x, int y) override;
    CTextDispHost& host() { return host_; }
    TextDispMouseSite* mouse_site() const { return site_; }

private:
    CTextDispBuffer& buffer();
    CTextDispSelection& selection();
    bool TryWord(const MouseActionRecord& a, const std::string& word);
    void RunMacroAtPoint(const std::string& name, const int* x, const int* y);
    void StopCursorMove(bool run_macro);
    void SingleStep(std::chrono::milliseconds now);
    void BulkStep(std::chrono::milliseconds now);
    void Key(int direction, int count);

    CTextDispHost& host_;
    TextDispMouseSite* site_;
    bool auto_scroll_ = false, cursor_timer_ = false;
    CTextDispPos target_, cursor_;
    int expected_row_ = -1, expected_column_ = -1;
    std::chrono::milliseconds start_{}, progress_{};
    int mode_ = -1;
    bool row_reached_ = false;
    MouseActionRecord move_action_;
    int macro_row_ = 0, macro_column_ = 0;
};

}  // namespace keswin
