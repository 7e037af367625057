/*
 * Turns mouse events over the terminal into selections, typed text, key actions, macros and cursor
 * movement. The active engine sees an event first, and the named action map gets only what it
 * declines. Moving the cursor to a click is spread over timer ticks: MoveCursorToClick stores the
 * target, then OnTimer reads the cursor on each tick and lets SingleStep or BulkStep send keys and
 * note where the cursor should land. Further keys wait until it is there. Arrival runs the
 * action's macro; a timeout ends the move without it.
 */
#include "framework/textdisp/text_disp_mouse.h"

#include <cstdlib>

#include "framework/textdisp/text_disp_host.h"
#include "framework/textdisp/text_disp_selection.h"

namespace keswin {

namespace {
constexpr int kStepMs = 20;
// Limits for a whole move and for one unanswered step; at 20 ms a tick, a single step is given
// about 30 ticks.
constexpr std::chrono::milliseconds kMoveLimit{5001}, kSingleStepWait{600}, kBulkStepWait{900};
enum Direction { kLeft = 0, kRight = 1, kUp = 2, kDown = 3 };
}  // namespace

CTextDispMouse::CTextDispMouse(CTextDispHost& host, std::span<const NamedEntry> names,
                               TextDispMouseSite* site, int buttons)
    : CNamedActionMap(names, site, buttons), host_(host), site_(site) {}

CTextDispMouse::~CTextDispMouse() {
    if (DisplaySurface* surface = host_.display() ? host_.display()->surface() : nullptr) {
        if (auto_scroll_) surface->StopTimer(viewtimer::AutoScroll);
        if (cursor_timer_) surface->StopTimer(viewtimer::CursorMove);
    }
}

CTextDispBuffer& CTextDispMouse::buffer() {
    return *host_.display();
}
CTextDispSelection& CTextDispMouse::selection() {
    return buffer().GetSelection();
}

int CTextDispMouse::OnMouseMessage(const MouseEvent& event) {
    // x goes in the low 16 bits and y above them: x 5, y 2 gives 0x20005. The mask keeps a
    // negative x from overwriting the y bits.
    if (CEmulatorEngine* engine = host_.active_engine())
        if (engine->OnMouseMessage(event.message, event.keys, (event.y << 16) | (event.x & 0xFFFF))) return 1;
    return CNamedActionMap::OnMouseMessage(event);
}

std::optional<std::string> CTextDispMouse::GetSelectionTextAt(int x, int y) {
    return selection().GetSelectionTextAt(x, y);
}

bool CTextDispMouse::TrackSelection(int x, int y, bool start) {
    if (start) {
        host_.OnHoldState(true);
        selection().Clear(true);
        // Ctrl is read only at the start, so pressing it later in the drag does not change the
        // mode here.
        selection().set_block(ctrl_held());
        if (!auto_scroll_ && buffer().surface())
            auto_scroll_ = buffer().surface()->StartTimer(viewtimer::AutoScroll, kStepMs);
    }
    const bool result = selection().TrackMouse(x, y);
    set_selection_state(result);
    return result;
}

void CTextDispMouse::SelectWord(int x, int y) {
    set_selection_state(selection().SelectWordAt(x, y));
}

void CTextDispMouse::EndSelection() {
    host_.OnHoldState(false);
    if (auto_scroll_ && buffer().surface()) buffer().surface()->StopTimer(viewtimer::AutoScroll);
    auto_scroll_ = false;
    selection().Clear(true);
    set_selection_state(false);
}

void CTextDispMouse::ClearPointerOutside() {
    selection().clear_pointer_outside();
}

bool CTextDispMouse::HasSelection() {
    return selection().has_selection();
}

void CTextDispMouse::SendKeyCode(std::int32_t code) {
    if (CEmulatorEngine* engine = host_.active_engine()) engine->ExecuteKeyAction({0, code, 2, 1});
}

// An entry of kind 1 holds a key code; another kind holds a character to type, which keys_only
// rules out.
bool CTextDispMouse::SendKeyByName(std::string_view name, bool keys_only) {
    const NamedEntry* entry = LookupName(name);
    if (entry && entry->kind == 1) {
        SendKeyCode(entry->value);
        return true;
    }
    if (entry && !keys_only) {
        if (site_) site_->SendText(std::string(1, static_cast<char>(entry->value)));
        return true;
    }
    return false;
}

// A word that names an entry is sent and not also offered to the palette. False leaves the caller
// to type its own text.
bool CTextDispMouse::TryWord(const MouseActionRecord& a, const std::string& word) {
    if (a.key_name && SendKeyByName(word, false)) return true;
    return a.palette && site_ && site_->OfferToButtonPalette(word);
}

int CTextDispMouse::SendCharAction(const MouseActionRecord& a, int x, int y) {
    // The whole word under the pointer is tried first; if it is taken, neither the character nor
    // the carriage return of send_cr follows.
    if (a.key_name || a.palette)
        if (const auto word = selection().GetWordAt(x, y); word && TryWord(a, *word)) {
            RunMacroAtPoint(a.macro, &x, &y);
            return 1;
        }
    // The character is typed as PC text, translated from the display's code.
    const auto c = selection().GetCharAt(x, y);
    if (!c) return 0;
    std::string text(1, static_cast<char>(*c));
    if (a.send_cr) text.push_back('\r');
    if (site_) site_->SendText(text);
    RunMacroAtPoint(a.macro, &x, &y);
    return 1;
}

int CTextDispMouse::SendInitialAction(const MouseActionRecord& a, int x, int y) {
    const auto word = selection().GetWordAt(x, y);
    if (!word) return 0;
    if (!TryWord(a, *word)) {
        // Only the first letter goes out: "logoff" with send_cr sends "l" and a carriage return,
        // where SendWordAction sends the full word.
        std::string text(1, (*word)[0]);
        if (a.send_cr) text.push_back('\r');
        if (site_) site_->SendText(text);
    }
    RunMacroAtPoint(a.macro, &x, &y);
    return 1;
}

int CTextDispMouse::SendWordAction(const MouseActionRecord& a, int x, int y) {
    const auto word = selection().GetWordAt(x, y);
    if (!word) return 0;
    if (!TryWord(a, *word)) {
        std::string text = *word;
        if (a.send_cr) text.push_back('\r');
        if (site_) site_->SendText(text);
    }
    RunMacroAtPoint(a.macro, &x, &y);
    return 1;
}

int CTextDispMouse::SendSelectionAction(const MouseActionRecord& a, int x, int y) {
    auto text = selection().GetSelectedText(false);
    if (!text) return 0;
    if (a.send_cr) text->push_back('\r');
    if (site_) site_->SendText(*text);
    RunMacroAtPoint(a.macro, &x, &y);
    return 1;
}

int CTextDispMouse::RunActionMacro(const MouseActionRecord& a, int x, int y) {
    RunMacroAtPoint(a.macro, &x, &y);
    return 1;
}

int CTextDispMouse::ShowContextMenu(const MouseActionRecord&, int x, int y) {
    set_context_point(x, y);
    const auto word = selection().GetWordAt(x, y);
    if (site_) site_->ShowContextMenu(x, y, word.value_or(""), HasSelection());
    return 1;
}

// Null coordinates reuse the cell that MoveCursorToClick stored. Otherwise the point becomes a
// screen cell, with history rows clamped to 0: with top 100, row 105 gives 5 and row 97 gives 0.
void CTextDispMouse::RunMacroAtPoint(const std::string& name, const int* x, const int* y) {
    if (name.empty() || !site_) return;
    if (x && y) {
        const CTextDispPos cell = buffer().PointToCell(*x, *y, true);
        macro_row_ = std::max(cell.row - buffer().page().top, 0);
        macro_column_ = std::max(cell.column, 0);
    }
    site_->RunMacro(name, macro_row_, macro_column_);
}

int CTextDispMouse::MoveCursorToClick(const MouseActionRecord& a, int x, int y) {
    const CTextDispPos cell = buffer().PointToCell(x, y, true);
    if (cell.row < buffer().page().top) return 0;  // a history row
    move_action_ = a;
    target_ = {cell.row - buffer().page().top, cell.column, 0};
    cursor_ = buffer().cursor();
    start_ = progress_ = site_ ? site_->Now() : std::chrono::milliseconds{};
    expected_row_ = expected_column_ = -1;
    row_reached_ = target_.row == cursor_.row;
    // Mode 0 goes key by key; 1 to 4 are the stages of BulkStep, and a cursor already in the right
    // row starts at 3, the sideways stage.
    mode_ = mouse_move_slow() ? 0 : (row_reached_ ? 3 : 1);
    macro_row_ = target_.row;
    macro_column_ = target_.column;
    // A move under way keeps its timer; the new click has just replaced its target and restarted
    // its time limit.
    if (!cursor_timer_) {
        DisplaySurface* surface = buffer().surface();
        cursor_timer_ = surface && surface->StartTimer(viewtimer::CursorMove, kStepMs);
        if (!cursor_timer_) {
            StopCursorMove(false);
            return 0;
        }
    }
    return 1;
}

void CTextDispMouse::Key(int direction, int count) {
    if (count <= 0) return;
    if (CEmulatorEngine* engine = host_.active_engine()) engine->RepeatCursorKey(direction, count);
}

void CTextDispMouse::StopCursorMove(bool run_macro) {
    if (cursor_timer_ && buffer().surface()) buffer().surface()->StopTimer(viewtimer::CursorMove);
    cursor_timer_ = false;
    mode_ = -1;
    // The macro runs after the timer and mode are cleared, so a move that it starts is not stopped
    // from here.
    if (run_macro) RunMacroAtPoint(move_action_.macro, nullptr, nullptr);
}

void CTextDispMouse::SingleStep(std::chrono::milliseconds now) {
    // The cursor has slipped off the row it had reached, so one Left is sent and the move ends
    // without the macro.
    if (row_reached_ && cursor_.row != target_.row) {
        Key(kLeft, 1);
        StopCursorMove(false);
        return;
    }
    // -1 means no expectation for that axis. No further key is sent until the cursor shows the
    // effect of the last one, and waiting more than 600 ms ends the move.
    if ((expected_row_ >= 0 && cursor_.row != expected_row_) ||
        (expected_column_ >= 0 && cursor_.column != expected_column_)) {
        if (now - progress_ > kSingleStepWait) StopCursorMove(false);
        return;
    }
    progress_ = now;
    expected_row_ = expected_column_ = -1;
    if (cursor_.row == target_.row) {
        row_reached_ = true;
        if (target_.column >= cursor_.column) {
            Key(kRight, 1);
            expected_column_ = cursor_.column + 1;
        } else {
            Key(kLeft, 1);
            expected_column_ = cursor_.column - 1;
        }
    } else if (cursor_.row <= target_.row) {
        Key(kDown, 1);
        expected_row_ = cursor_.row + 1;
    } else {
        Key(kUp, 1);
        expected_row_ = cursor_.row - 1;
    }
}

void CTextDispMouse::BulkStep(std::chrono::milliseconds now) {
    // Unlike in SingleStep, leaving the row does not end the move: the rest goes key by key from
    // the present cell, still under the limit counted from start_.
    if (row_reached_ && cursor_.row != target_.row) {
        mode_ = 0;
        row_reached_ = false;
        expected_row_ = expected_column_ = -1;
        return;
    }
    if ((expected_row_ >= 0 && cursor_.row != expected_row_) ||
        (expected_column_ >= 0 && cursor_.column != expected_column_)) {
        if (now - progress_ > kBulkStepWait) StopCursorMove(false);
        return;
    }
    progress_ = now;
    expected_row_ = expected_column_ = -1;
    // From row 3, column 10 to row 5, column 12: Left 10 times, Down 2, Right 12, each batch sent
    // once the cursor shows the one before. Mode 3 counts from the column the cursor really has,
    // as the wait after mode 2 checks only the row.
    switch (mode_) {
        case 1:
            Key(kLeft, cursor_.column);
            expected_column_ = 0;
            mode_ = 2;
            break;
        case 2:
            if (cursor_.row > target_.row)
                Key(kUp, cursor_.row - target_.row);
            else
                Key(kDown, target_.row - cursor_.row);
            expected_row_ = target_.row;
            mode_ = 3;
            break;
        case 3:
            row_reached_ = true;
            if (target_.column > cursor_.column)
                Key(kRight, target_.column - cursor_.column);
            else
                Key(kLeft, cursor_.column - target_.column);
            expected_column_ = target_.column;
            mode_ = 4;
            break;
        default:
            break;
    }
}

bool CTextDispMouse::OnTimer(int id) {
    if (id == viewtimer::AutoScroll) {
        // A pointer resting outside causes no new move events, so its last point is replayed on
        // each tick to extend the selection.
        if (HasSelection() && selection().pointer_outside()) {
            const auto [x, y] = selection().last_point();
            TrackSelection(x, y, false);
        }
        return true;
    }
    if (id != viewtimer::CursorMove) return false;
    if (mode_ < 0) {
        StopCursorMove(false);
        return true;
    }
    const auto now = site_ ? site_->Now() : std::chrono::milliseconds{};
    if (now - start_ >= kMoveLimit) {
        StopCursorMove(false);
        return true;
    }
    cursor_ = buffer().cursor();
    // Tested before any step, so a click on the cursor's own cell runs the macro on the first tick
    // without sending a key.
    if (cursor_.row == target_.row && cursor_.column == target_.column) {
        StopCursorMove(true);
        return true;
    }
    if (mode_ == 0)
        SingleStep(now);
    else
        BulkStep(now);
    return true;
}

}  // namespace keswin
