// The display buffer's scroll-back and scroll bars.
#include "framework/textdisp/text_disp_buffer.h"

#include <algorithm>

#include "framework/textdisp/text_disp_selection.h"

namespace keswin {

namespace {

// The most history a session file may ask for; larger or negative sizes mean this.
constexpr int kScrollBackLimit = 1024;

}  // namespace

int CTextDispBuffer::HistoryRows(int size, int max_columns, int visible_rows) {
    if (max_columns <= 0 || visible_rows <= 0) return 0;
    const std::uint32_t rows =
        ((static_cast<std::uint32_t>(size) * 4096u) / (static_cast<std::uint32_t>(max_columns) * 6u)) * 4u;
    if (rows < static_cast<std::uint32_t>(visible_rows)) return 0;
    return static_cast<int>(rows - rows % static_cast<std::uint32_t>(visible_rows));
}

void CTextDispBuffer::ApplyScrollBack() {
    CTextDispPage& p = page();
    SetScrollBackSize(p.index == 0 && options_.scroll_back_enabled ? options_.scroll_back_size : 0);
}

void CTextDispBuffer::SetScrollBackSize(int size) {
    CTextDispPage& p = page();
    if (size < 0 || size > kScrollBackLimit) size = kScrollBackLimit;
    p.scroll_back.enabled = size != 0;
    if (size == p.scroll_back.applied_size) return;
    if (p.scroll_back.applied_size == 2 && size == 0 && p.ring.empty()) {
        p.scroll_back.applied_size = 0;
        p.scroll_back.history_rows = 0;
        if (surface_ && p.index == 0) surface_->SetVerticalScroll(0, 0, 0, false);
        return;
    }
    const int rows = HistoryRows(size, max_columns_, visible_rows_);
    if (!p.ring.empty() && rows != p.scroll_back.history_rows) {
        std::vector<CTextDispRow> screen;
        for (int r = 0; r < visible_rows_; ++r)
            if (const CTextDispRow* row = p.Row(p.top + r)) screen.push_back(*row);
        p.scroll_back.history_rows = rows;
        AllocateRing(p, rows);
        for (std::size_t r = 0; r < screen.size(); ++r) {
            p.ring[r].CopyFrom(screen[r]);
            p.blink.total += p.ring[r].blink_count;
        }
        p.top = p.oldest = 0;
        p.end = visible_rows_;
        p.first_visible_row = 0;
        p.first_visible_column = 0;
        UpdateScrollBars();
    }
    p.scroll_back.applied_size = size;
    p.scroll_back.history_rows = rows;
}

void CTextDispBuffer::ClearHistory() {
    CTextDispPage& p = page();
    p.selection->Clear(true);
    if (p.ring.empty()) return;
    std::vector<CTextDispRow> screen;
    for (int r = 0; r < visible_rows_; ++r)
        if (const CTextDispRow* row = p.Row(p.top + r)) screen.push_back(*row);
    for (auto& row : p.ring) row.Blank();
    p.blink.total = 0;
    for (std::size_t r = 0; r < screen.size(); ++r) {
        p.ring[r].CopyFrom(screen[r]);
        p.blink.total += p.ring[r].blink_count;
    }
    p.top = p.oldest = 0;
    p.end = visible_rows_;
    p.first_visible_row = 0;
    p.last_visible_row = visible_rows_ - p.rows_not_fit;
    p.first_visible_column = 0;
    p.vertical_position = 0;
    p.history_in_range = 0;
    UpdateScrollBars();
    // Neither a selection nor history in view remains: the session must not stay held.
    if (site_) site_->OnHoldState(false);
    UpdateView(true, true);
}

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

void CTextDispBuffer::SetHScrollPos(int position) {
    CTextDispPage& p = page();
    p.first_visible_column = position;
    p.last_visible_column = visible_columns_ + position - p.columns_not_fit;
    if (surface_)
        surface_->SetHorizontalScroll(p.horizontal_range, visible_columns_ - p.columns_not_fit, position);
    UpdateView(true, false);
    RepositionCaret();
}

int CTextDispBuffer::OnVScroll(int code, int value) {
    CTextDispPage& p = page();
    const int current = p.vertical_position;
    const int page_rows = visible_rows_ - p.rows_not_fit;
    int position;
    switch (code) {
        case 0:
            position = current - 1;
            break;
        case 1:
            position = current + 1;
            break;
        case 2:
            position = current - page_rows;
            break;
        case 3:
            position = current + page_rows;
            break;
        case 4:
        case 5:
            position = value;
            break;
        case 6:
            position = 0;
            break;
        case 7:
            position = p.vertical_range;
            break;
        case 18:
            position = current - value;
            break;
        case 19:
            position = current + value;
            break;
        default:
            return current;
    }
    position = std::clamp(position, 0, p.vertical_range);
    if (position != current) SetVScrollPos(position);
    if (site_) {
        if (p.first_visible_row < p.top)
            site_->OnHoldState(true);
        else if (!p.selection->has_selection())
            site_->OnHoldState(false);
    }
    return position;
}

int CTextDispBuffer::OnHScroll(int code, int value) {
    CTextDispPage& p = page();
    const int current = p.first_visible_column;
    const int page_columns = visible_columns_ - p.columns_not_fit;
    int position;
    switch (code) {
        case 0:
            position = current - 1;
            break;
        case 1:
            position = current + 1;
            break;
        case 2:
            position = current - page_columns;
            break;
        case 3:
            position = current + page_columns;
            break;
        case 4:
        case 5:
            position = value;
            break;
        case 6:
            position = 0;
            break;
        case 7:
            position = p.horizontal_range;
            break;
        default:
            return current;
    }
    position = std::clamp(position, 0, p.horizontal_range);
    if (position != current) SetHScrollPos(position);
    return position;
}

}  // namespace keswin
