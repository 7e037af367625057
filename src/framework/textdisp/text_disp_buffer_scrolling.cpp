// The display buffer's scroll-back and scroll bars.
#include "framework/textdisp/text_disp_buffer.h"

#include <algorithm>
#include <optional>

#include "framework/textdisp/text_disp_selection.h"

namespace keswin {

namespace {

// The most history a session file may ask for; larger or negative sizes mean this.
constexpr int kScrollBackLimit = 1024;

/// Where a scroll-bar code takes a position: a line (0, 1) or a page (2, 3) back or on, the thumb
/// (4, 5), the start (6) or the end (7); nothing for any other code.
std::optional<int> ScrollBarTarget(int code, int value, int current, int page, int range) {
    // The result may lie outside the range, for example -1 for a line back from 0. Both callers
    // clamp it before use.
    switch (code) {
        case 0:
            return current - 1;
        case 1:
            return current + 1;
        case 2:
            return current - page;
        case 3:
            return current + page;
        case 4:
        case 5:
            return value;
        case 6:
            return 0;
        case 7:
            return range;
        default:
            return std::nullopt;
    }
}

}  // namespace

// Turns a history size into rows, rounded down to whole screens, or 0 when not even one screen
// fits. Size 8 with 80 columns and 24 rows gives 32768 / 480 = 68, times 4 = 272, cut to 264,
// which is 11 screens. The product is 32 bits wide; the cap in SetScrollBackSize keeps it far from
// wrapping.
int CTextDispBuffer::HistoryRows(int size, int max_columns, int visible_rows) {
    if (max_columns <= 0 || visible_rows <= 0) return 0;
    const std::uint32_t rows =
        ((static_cast<std::uint32_t>(size) * 4096u) / (static_cast<std::uint32_t>(max_columns) * 6u)) * 4u;
    if (rows < static_cast<std::uint32_t>(visible_rows)) return 0;
    return static_cast<int>(rows - rows % static_cast<std::uint32_t>(visible_rows));
}

// Only the first page can have history; for the others the size becomes 0.
void CTextDispBuffer::ApplyScrollBack() {
    CTextDispPage& p = page();
    SetScrollBackSize(p.index == 0 && options_.scroll_back_enabled ? options_.scroll_back_size : 0);
}

void CTextDispBuffer::SetScrollBackSize(int size) {
    CTextDispPage& p = page();
    if (size < 0 || size > kScrollBackLimit) size = kScrollBackLimit;
    // Set before the early return, so the flag is right even when the size has not changed.
    p.scroll_back.enabled = size != 0;
    if (size == p.scroll_back.applied_size) return;
    // With no ring there are no rows to move, so resetting the records and hiding the scroll bar
    // is enough.
    if (p.scroll_back.applied_size == 2 && size == 0 && p.ring.empty()) {
        p.scroll_back.applied_size = 0;
        p.scroll_back.history_rows = 0;
        if (surface_ && p.index == 0) surface_->SetVerticalScroll(0, 0, 0, false);
        return;
    }
    const int rows = HistoryRows(size, max_columns_, visible_rows_);
    // The ring is rebuilt only when the row count differs. The live screen is copied out first and
    // put back from slot 0, so the screen survives but the history is dropped.
    if (!p.ring.empty() && rows != p.scroll_back.history_rows) {
        std::vector<CTextDispRow> screen;
        for (int r = 0; r < visible_rows_; ++r)
            if (const CTextDispRow* row = p.Row(p.top + r)) screen.push_back(*row);
        p.scroll_back.history_rows = rows;
        AllocateRing(p, rows);
        for (std::size_t r = 0; r < screen.size(); ++r) {
            CTextDispRow& row = p.Slot(static_cast<int>(r));
            row.CopyFrom(screen[r]);
            p.blink.total += row.blink_count;
        }
        // These indices must match the new slots: the screen now occupies rows 0 up to
        // `visible_rows_`, with no history before it.
        p.top = p.oldest = 0;
        p.end = visible_rows_;
        p.first_visible_row = 0;
        p.first_visible_column = 0;
        UpdateScrollBars();
    }
    p.scroll_back.applied_size = size;
    p.scroll_back.history_rows = rows;
}

// Keeps the live screen and drops everything above it. The selection goes first, since the rows
// are renumbered from 0 and its positions would point at other text. It is cleared even when there
// is no ring.
void CTextDispBuffer::ClearHistory() {
    CTextDispPage& p = page();
    p.selection->Clear(true);
    if (p.ring.empty()) return;
    std::vector<CTextDispRow> screen;
    for (int r = 0; r < visible_rows_; ++r)
        if (const CTextDispRow* row = p.Row(p.top + r)) screen.push_back(*row);
    for (auto& row : p.ring) row.Blank();
    // The total is counted afresh from the rows copied back; without the reset, blinking cells on
    // the screen would count twice.
    p.blink.total = 0;
    for (std::size_t r = 0; r < screen.size(); ++r) {
        CTextDispRow& row = p.Slot(static_cast<int>(r));
        row.CopyFrom(screen[r]);
        p.blink.total += row.blink_count;
    }
    p.top = p.oldest = 0;
    p.end = visible_rows_;
    p.first_visible_row = 0;
    p.last_visible_row = visible_rows_ - p.rows_not_fit;
    p.first_visible_column = 0;
    // Position and known history are zeroed together, so UpdateScrollBars does not apply the lost
    // rows as a shift.
    p.vertical_position = 0;
    p.history_in_range = 0;
    UpdateScrollBars();
    // Neither a selection nor history in view remains: the session must not stay held.
    if (site_) site_->OnHoldState(false);
    UpdateView(true, true);
}

// Brings the scroll ranges in line with the history and the rows that do not fit. Pages other than
// the first show no scroll bars.
void CTextDispBuffer::UpdateScrollBars() {
    CTextDispPage& p = page();
    if (p.index != 0) {
        if (surface_) {
            surface_->SetVerticalScroll(0, 0, 0, false);
            surface_->SetHorizontalScroll(0, 0, 0);
        }
        return;
    }
    const int h = p.history_rows();
    // The position moves by as much as the history grew, which keeps the view's distance from the
    // screen top. With history going from 50 to 51 rows, position 50 becomes 51 and stays on the
    // live screen, while 30 becomes 31 and stays 20 rows above it.
    p.vertical_position += h - p.history_in_range;
    p.history_in_range = h;
    p.vertical_range = h + p.rows_not_fit;
    p.vertical_position = std::clamp(p.vertical_position, 0, p.vertical_range);
    if (surface_)
        surface_->SetVerticalScroll(p.vertical_range, visible_rows_ - p.rows_not_fit, p.vertical_position,
                                    options_.scroll_back_enabled && p.vertical_range > 0);
    SetVScrollPos(p.vertical_position);
    p.horizontal_range = p.columns_not_fit;
    if (surface_)
        surface_->SetHorizontalScroll(p.horizontal_range, visible_columns_ - p.columns_not_fit,
                                      p.first_visible_column);
}

// A position equal to the history row count shows the live screen. With top 100 and 60 history
// rows, position 60 starts the view at row 100 and position 45 at row 85. The position is taken as
// given, so callers clamp it first. Surface and view are touched only when the first row really
// changes.
void CTextDispBuffer::SetVScrollPos(int position) {
    CTextDispPage& p = page();
    p.vertical_position = position;
    const int first = p.top + position - p.history_rows();
    if (first != p.first_visible_row) {
        p.first_visible_row = first;
        p.last_visible_row = first + visible_rows_ - p.rows_not_fit;
        if (surface_)
            surface_->SetVerticalScroll(p.vertical_range, visible_rows_ - p.rows_not_fit, position,
                                        options_.scroll_back_enabled && p.vertical_range > 0);
        UpdateView(true, false);
        RepositionCaret();
    }
}

// Here the position is itself the first visible column. With 80 columns, 5 that do not fit and
// position 3, the exclusive end is 78. Each call repaints, so OnHScroll skips positions that have
// not changed.
void CTextDispBuffer::SetHScrollPos(int position) {
    CTextDispPage& p = page();
    p.first_visible_column = position;
    p.last_visible_column = visible_columns_ + position - p.columns_not_fit;
    if (surface_)
        surface_->SetHorizontalScroll(p.horizontal_range, visible_columns_ - p.columns_not_fit, position);
    UpdateView(true, false);
    RepositionCaret();
}

// Moves the view and answers the resulting position; an unknown code changes nothing, not even the
// hold state. A page step is the number of rows that fit, so 24 rows with 4 cut off move by 20.
int CTextDispBuffer::OnVScroll(int code, int value) {
    CTextDispPage& p = page();
    const int current = p.vertical_position;
    // Besides the scroll bar's codes, 18 and 19 step back or on by `value` rows (the wheel).
    std::optional<int> target;
    if (code == 18) {
        target = current - value;
    } else if (code == 19) {
        target = current + value;
    } else {
        target = ScrollBarTarget(code, value, current, visible_rows_ - p.rows_not_fit, p.vertical_range);
    }
    if (!target) return current;
    const int position = std::clamp(*target, 0, p.vertical_range);
    if (position != current) SetVScrollPos(position);
    if (site_) {
        // The session is held while history is in view. Back on the live screen, it is released
        // only if no selection remains, as a selection also holds it. This is checked even when
        // the position did not change.
        if (p.first_visible_row < p.top)
            site_->OnHoldState(true);
        else if (!p.selection->has_selection())
            site_->OnHoldState(false);
    }
    return position;
}

// Codes 18 and 19 have no meaning here and leave the position as it is.
int CTextDispBuffer::OnHScroll(int code, int value) {
    CTextDispPage& p = page();
    const int current = p.first_visible_column;
    const std::optional<int> target =
        ScrollBarTarget(code, value, current, visible_columns_ - p.columns_not_fit, p.horizontal_range);
    if (!target) return current;
    const int position = std::clamp(*target, 0, p.horizontal_range);
    if (position != current) SetHScrollPos(position);
    return position;
}

}  // namespace keswin
