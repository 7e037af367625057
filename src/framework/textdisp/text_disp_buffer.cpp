#include "framework/textdisp/text_disp_buffer.h"

#include <algorithm>

#include "framework/textdisp/text_disp_selection.h"
#include "interfaces/config.h"

namespace keswin {

namespace {

constexpr int kMaxPages = 5;
constexpr int kBlinkInterval = 1000;

}  // namespace

CTextDispBuffer::CTextDispBuffer(DisplaySurface* surface, CDisplayOutput* output, CTranslationTables* tables,
                                 DisplayBufferSite* site, const ColourPersonality& colours)
    : surface_(surface), output_(output), tables_(tables), site_(site), colors_(colours) {
    if (output_ && output_->IsExternal()) options_.scroll_back_enabled = false;
    EnsurePages();
}

CTextDispBuffer::~CTextDispBuffer() {
    for (auto& page : pages_)
        if (page && page->blink.timer && surface_) surface_->StopTimer(viewtimer::Blink);
}

void CTextDispBuffer::EnsurePages() {
    for (int i = 0; i < kMaxPages; ++i) {
        if (i < page_count_ && !pages_[static_cast<std::size_t>(i)]) {
            auto page = std::make_unique<CTextDispPage>();
            page->index = i;
            page->has_scroll_bars = i == 0;
            page->selection = std::make_unique<CTextDispSelection>(*this);
            pages_[static_cast<std::size_t>(i)] = std::move(page);
        } else if (i >= page_count_) {
            pages_[static_cast<std::size_t>(i)].reset();
        }
    }
}

CTextDispPage* CTextDispBuffer::PageAt(int index) {
    if (index < 0 || index >= kMaxPages) return nullptr;
    return pages_[static_cast<std::size_t>(index)].get();
}

CTextDispSelection& CTextDispBuffer::GetSelection() {
    return *page().selection;
}

CTextDispCell CTextDispBuffer::EraseCell() const {
    CTextDispCell cell;
    cell.attributes =
        options_.erase_attributes & (cellattr::ExplicitForeground | cellattr::ExplicitBackground);
    return cell;
}

// ---- model, size, layout ----

void CTextDispBuffer::SetTerminalModel(const TerminalModel& model) {
    const bool max_changed = !size_set_ || model.max_rows != max_rows_ || model.max_columns != max_columns_;
    if (max_changed) {
        visible_rows_ = model.rows;
        visible_columns_ = model.columns;
        size_set_ = true;
        if (output_) output_->SetSize(visible_columns_, visible_rows_, CTextDispCell::Blank(), true, -1, -1);
    }
    model_ = &model;
    max_rows_ = std::max(model.max_rows, model.rows);
    max_columns_ = std::max(model.max_columns, model.columns);
    if (max_changed) {
        const int current = current_page_;
        for (int i = 0; i < page_count_; ++i) {
            CTextDispPage* p = PageAt(i);
            if (!p || p->ring.empty()) continue;
            p->ring.clear();
            current_page_ = i;
            LayoutPage();
        }
        current_page_ = current;
        UpdateScrollBars();
        UpdateView(true, true);
    }
}

int CTextDispBuffer::RetainedRows(const CTextDispPage& p) const {
    return std::min(p.capacity(), visible_rows_ + p.scroll_back.history_rows);
}

void CTextDispBuffer::AllocateRing(CTextDispPage& p, int history_rows) {
    // The ring always holds the model's largest screen, so that a taller screen never wraps onto
    // itself, whatever the history.
    const int rows = std::max(visible_rows_, max_rows_) + history_rows;
    p.ResetRing(rows, max_columns_);
    p.fixed_rows.assign(static_cast<std::size_t>(std::max(max_rows_, visible_rows_)), false);
    p.fixed_count = 0;
    p.blink.total = 0;
    p.oldest = p.top = 0;
    p.end = visible_rows_;
}

void CTextDispBuffer::LayoutPage() {
    CTextDispPage& p = page();
    ApplyScrollBack();
    const int wanted = std::max(visible_rows_, max_rows_) + p.scroll_back.history_rows;
    if (p.capacity() != wanted || p.ring_columns != max_columns_) AllocateRing(p, p.scroll_back.history_rows);
    if (static_cast<int>(spare_.cells.size()) != max_columns_)
        spare_.cells.assign(static_cast<std::size_t>(max_columns_), CTextDispCell::Blank());
    p.oldest = 0;
    p.top = -1;  // forces the screen top to be applied
    SetScreenTop(0);
    p.first_visible_column = 0;
    p.oldest = 0;
    RecalcLayout(true);
}

int CTextDispBuffer::SetScreenSize(int rows, int columns) {
    if (rows > max_rows_ || columns > max_columns_ || rows <= 0 || columns <= 0) return 0;
    if (rows == visible_rows_ && columns == visible_columns_) return 0;
    const int previous_rows = visible_rows_;
    const bool columns_changed = columns != visible_columns_;
    visible_rows_ = rows;
    visible_columns_ = columns;
    if (output_) output_->SetSize(columns, rows, CTextDispCell::Blank(), true, -1, -1);
    CTextDispPage& p = page();
    if (!p.ring.empty()) SetScreenTop(p.top);
    UpdateScrollBars();
    RequestFullRelayout();
    RecalcLayout(false);
    UpdateView(true, true);
    if (columns_changed) {
        if (site_) site_->OnScreenSizeChanged();
        if (options_.clear_on_width_change)
            ClearScreen();
        else if (p.caret.column >= columns)
            MoveCursor(p.caret.row, columns - 1);
    }
    ClampCursor();
    return rows != previous_rows ? previous_rows : 0;
}

void CTextDispBuffer::ClampCursor() {
    CTextDispPage& p = page();
    if (p.caret.row >= visible_rows_) MoveCursor(std::max(visible_rows_ - 1, 0), p.caret.column);
}

void CTextDispBuffer::ApplyOptions() {
    const int count = std::clamp(options_.page_count, 1, kMaxPages);
    page_count_ = count;
    EnsurePages();
    const int current = current_page_;
    for (int i = 0; i < page_count_; ++i) {
        CTextDispPage* p = PageAt(i);
        if (p && p->ring.empty() && size_set_) {
            current_page_ = i;
            LayoutPage();
        }
    }
    current_page_ = current < page_count_ ? current : 0;
    if (!colors_.enable_blink) {
        // Blinking text must not stay frozen in its invisible phase.
        for (int i = 0; i < page_count_; ++i)
            if (CTextDispPage* p = PageAt(i)) p->blink.phase = 0;
    }
    if (size_set_) {
        const int current_index = current_page_;
        current_page_ = 0;
        if (!page().ring.empty()) {
            const int before = page().scroll_back.history_rows;
            ApplyScrollBack();
            if (page().scroll_back.history_rows != before) LayoutPage();
        }
        current_page_ = current_index;
    }
    RequestFullRelayout();
    if (size_set_) RecalcLayout(false);
    UpdateView(true, true);
}

bool CTextDispBuffer::SelectPage(int index) {
    if (index < 0 || index >= page_count_ || index >= kMaxPages || !PageAt(index) || index == current_page_)
        return false;
    current_page_ = index;
    RepositionCaret();
    UpdateScrollBars();
    UpdateView(true, true);
    return true;
}

// ---- cells ----

const CTextDispCell* CTextDispBuffer::CellAtAbsolute(int absolute_row, int column) const {
    const CTextDispRow* row = page().Row(absolute_row);
    if (!row || column < 0 || column >= static_cast<int>(row->cells.size())) return nullptr;
    return &row->cells[static_cast<std::size_t>(column)];
}

const CTextDispCell* CTextDispBuffer::CellAt(int screen_row, int column) const {
    if (screen_row < 0 || screen_row >= visible_rows_) return nullptr;
    return CellAtAbsolute(page().top + screen_row, column);
}

void CTextDispBuffer::ChangeBlinkCount(CTextDispRow& row, int delta) {
    CTextDispPage& p = page();
    if (delta > 0) {
        ++row.blink_count;
        if (++p.blink.total == 1) StartBlink(p);
    } else if (row.blink_count > 0 && p.blink.total > 0) {
        --row.blink_count;
        if (--p.blink.total == 0) StopBlink(p);
    }
}

bool CTextDispBuffer::PutCell(const CTextDispPos& position, const CTextDispCell& cell,
                              bool respect_protection) {
    CTextDispPage& p = page();
    if (position.column < 0 || position.column >= max_columns_ || position.row < 0 ||
        position.row >= visible_rows_)
        return false;
    CTextDispRow* row = p.Row(p.top + position.row);
    if (!row) return false;
    CTextDispCell& stored = row->cells[static_cast<std::size_t>(position.column)];
    if (stored == cell) return false;
    if ((stored.attributes & cellattr::Protected) && respect_protection) return false;
    if (cursor_into_view_) {
        cursor_into_view_ = false;
        if (p.first_visible_row != p.top) SetVScrollPos(p.vertical_range);
    }
    if (p.selection->marking()) p.selection->Clear(true);
    const bool was_blinking = stored.attributes & cellattr::Blink;
    const bool blinks = cell.attributes & cellattr::Blink;
    stored = cell;
    if (cell.attributes & cellattr::Protected) p.has_protected = true;
    if (blinks && !was_blinking) ChangeBlinkCount(*row, +1);
    if (!blinks && was_blinking) ChangeBlinkCount(*row, -1);
    return true;
}

bool CTextDispBuffer::StoreCell(const CTextDispPos& position, const CTextDispCell& cell) {
    CTextDispPage& p = page();
    if (position.column < 0 || position.column >= max_columns_ || position.row < 0 ||
        position.row >= visible_rows_)
        return false;
    CTextDispRow* row = p.Row(p.top + position.row);
    if (!row) return false;
    row->cells[static_cast<std::size_t>(position.column)] = cell;
    if (cell.attributes & cellattr::Protected) p.has_protected = true;
    return true;
}

void CTextDispBuffer::AddBlinkingCell(const CTextDispPos& position) {
    if (position.row < 0 || position.row >= visible_rows_) return;
    if (CTextDispRow* row = page().Row(page().top + position.row)) ChangeBlinkCount(*row, +1);
}

void CTextDispBuffer::RemoveBlinkingCell(const CTextDispPos& position) {
    if (position.row < 0 || position.row >= visible_rows_) return;
    if (CTextDispRow* row = page().Row(page().top + position.row)) ChangeBlinkCount(*row, -1);
}

int CTextDispBuffer::WriteCells(int screen_row, int first_column, std::span<const CTextDispCell> cells,
                                bool force) {
    CTextDispPage& p = page();
    if (screen_row < 0 || screen_row >= visible_rows_ || first_column < 0) return 0;
    CTextDispRow* row = p.Row(p.top + screen_row);
    if (!row) return 0;
    int written = 0;
    const int end = std::min(first_column + static_cast<int>(cells.size()), max_columns_);
    for (int c = first_column; c < end; ++c) {
        const CTextDispCell& cell = cells[static_cast<std::size_t>(c - first_column)];
        CTextDispCell& stored = row->cells[static_cast<std::size_t>(c)];
        if (stored == cell && !force) continue;
        if (p.selection->marking()) p.selection->Clear(true);
        const bool was_blinking = stored.attributes & cellattr::Blink;
        const bool blinks = cell.attributes & cellattr::Blink;
        stored = cell;
        if (cell.attributes & cellattr::Protected) p.has_protected = true;
        if (blinks && !was_blinking) ChangeBlinkCount(*row, +1);
        if (!blinks && was_blinking) ChangeBlinkCount(*row, -1);
        InvalidateCells(p.top + screen_row, c, c, false);
        if (output_) output_->ReportCell({screen_row, c, 0}, stored, nullptr, 1, -1, -1);
        ++written;
    }
    return written;
}

void CTextDispBuffer::EndCellUpdate() {
    UpdateView(false, false);
    if (output_) output_->EndBatch();
}

void CTextDispBuffer::WriteCharacter(CTextDispPos& position, const CTextDispCell& cell,
                                     bool respect_protection) {
    const CTextDispRow* row = page().Row(page().top + position.row);
    const int times = row && row->IsDoubleWidth() ? 2 : 1;
    for (int i = 0; i < times; ++i) {
        if (insert_) InsertCells(position, visible_columns_ - 1, 1, false);
        PutCell(position, cell, respect_protection);
        ++position.column;
    }
}

bool CTextDispBuffer::InsertCells(const CTextDispPos& position, int end_column, int count,
                                  bool defer_repaint) {
    CTextDispPage& p = page();
    CTextDispRow* row =
        position.row >= 0 && position.row < visible_rows_ ? p.Row(p.top + position.row) : nullptr;
    if (!row || position.column < 0 || position.column >= max_columns_ || count <= 0) return false;
    end_column = std::min(end_column, max_columns_ - 1);
    if (p.has_protected) {
        if (row->cells[static_cast<std::size_t>(position.column)].attributes & cellattr::Protected)
            return false;
        for (int c = position.column + 1; c <= end_column; ++c)
            if (row->cells[static_cast<std::size_t>(c)].attributes & cellattr::Protected) {
                end_column = c - 1;
                break;
            }
    }
    for (int c = end_column; c >= position.column + count; --c)
        row->cells[static_cast<std::size_t>(c)] = row->cells[static_cast<std::size_t>(c - count)];
    for (int c = position.column; c < position.column + count && c <= end_column; ++c) {
        auto& cell = row->cells[static_cast<std::size_t>(c)];
        const auto colours = cell.explicit_colours;
        cell = CTextDispCell::Blank();
        cell.explicit_colours = colours;
    }
    InvalidateCells(p.top + position.row, position.column, end_column, true);
    if (!defer_repaint) UpdateView(false, false);
    return true;
}

void CTextDispBuffer::FillRegion(const CTextDispPos& start, const CTextDispPos& end, bool only_unprotected,
                                 const CTextDispRegion* region, const CTextDispCell* cell,
                                 bool character_only) {
    CTextDispPage& p = page();
    const CTextDispCell fill = cell ? *cell : EraseCell();
    const bool has_region = region && !region->IsWholeScreen();
    const int limit = std::min(has_region ? region->end_column : max_columns_, max_columns_);
    const int first_column = has_region ? std::max(region->first_column, 0) : 0;
    const int end_row = std::min(end.row, max_rows_);
    for (int r = std::max(start.row, 0); r <= end_row && r < visible_rows_; ++r) {
        if (p.IsFixed(r)) continue;
        CTextDispRow* row = p.Row(p.top + r);
        if (!row) continue;
        const int from = r == start.row ? std::max(start.column, 0) : first_column;
        const int to = r == end_row ? std::min(end.column, limit) : limit;  // exclusive
        for (int c = from; c < to; ++c) {
            CTextDispCell& stored = row->cells[static_cast<std::size_t>(c)];
            if (only_unprotected && (stored.attributes & cellattr::Protected)) continue;
            const bool was_blinking = stored.attributes & cellattr::Blink;
            if (character_only) {
                stored.character = fill.character;
                stored.attributes &= static_cast<std::uint16_t>(~cellattr::Protected);
            } else {
                const auto colours = stored.explicit_colours;
                stored = fill;
                if (!cell) stored.explicit_colours = colours;
            }
            const bool blinks = stored.attributes & cellattr::Blink;
            if (was_blinking && !blinks) ChangeBlinkCount(*row, -1);
            if (!was_blinking && blinks) ChangeBlinkCount(*row, +1);
            if (output_) output_->ReportCell({r, c, 0}, stored, region, 1, -1, -1);
        }
    }
    if (output_) output_->EndBatch();
    if (start.row == end_row) {
        InvalidateCells(p.top + start.row, start.column, -1, false);
        UpdateView(false, false);
    } else {
        UpdateView(true, false);
    }
}

void CTextDispBuffer::ClearScreen() {
    if (options_.copy_clear_screen) CopyScreenToScrollBack();
    FillRegion({0, 0, 0}, {visible_rows_ - 1, max_columns_, 0}, false, nullptr, nullptr, false);
    MoveCursor(0, 0);
}

void CTextDispBuffer::CopyScreenToScrollBack() {
    if (options_.copy_clear_screen) CaptureScreenToHistory(true);
}

void CTextDispBuffer::CaptureScreenToHistory(bool skip_duplicate) {
    CTextDispPage& p = page();
    if (p.scroll_back.history_rows == 0 || p.ring.empty()) return;
    bool any = false;
    for (int r = 0; r < visible_rows_ && !any; ++r)
        if (const CTextDispRow* row = p.Row(p.top + r))
            for (int c = 0; c < visible_columns_ && !any; ++c)
                any = row->cells[static_cast<std::size_t>(c)].character != ' ';
    if (!any) return;
    if (skip_duplicate && p.top - p.oldest >= visible_rows_) {
        bool differs = false;
        for (int r = 0; r < visible_rows_ && !differs; ++r) {
            const CTextDispRow* now = p.Row(p.top + r);
            const CTextDispRow* before = p.Row(p.top - visible_rows_ + r);
            if (!now || !before) break;
            for (int c = 0; c < visible_columns_ && !differs; ++c)
                differs = now->cells[static_cast<std::size_t>(c)].character !=
                          before->cells[static_cast<std::size_t>(c)].character;
        }
        if (!differs) return;
    }
    const bool selection_on_screen = p.selection->has_selection() && p.selection->IsOnScreen();
    const int old_top = p.top;
    SaveScreenToScrollBack(false);
    for (int r = visible_rows_ - 1; r >= 0; --r) {
        CTextDispRow* from = p.Row(old_top + r);
        CTextDispRow* to = p.Row(p.top + r);
        if (!from || !to) continue;
        to->CopyFrom(*from);
        // The history copy keeps the text, not the selection or the blinking.
        for (auto& cell : from->cells) cell.attributes &= static_cast<std::uint16_t>(~cellattr::Selected);
        from->blink_count = 0;
    }
    if (selection_on_screen) p.selection->MoveDown(p.top - old_top);
    UpdateView(true, true);
}

void CTextDispBuffer::SaveScreenToScrollBack(bool stop_blink) {
    CTextDispPage& p = page();
    if (p.scroll_back.history_rows == 0) return;
    SetScreenTop(p.end);
    UpdateScrollBars();
    if (stop_blink) StopBlink(p);
}

void CTextDispBuffer::SetScreenTop(int absolute_row) {
    CTextDispPage& p = page();
    const int previous_top = p.top;
    const int previous_end = p.end;
    p.top = absolute_row;
    p.end = p.top + visible_rows_;
    if (!p.ring.empty()) {
        // Rows that come into the screen from below start blank; rows beyond the history fall out.
        if (p.end > previous_end && previous_top >= 0) {
            const int from = std::max(previous_end, p.end - p.capacity());
            for (int r = from; r < p.end; ++r) {
                CTextDispRow& row = p.ring[static_cast<std::size_t>(r % p.capacity())];
                if (row.blink_count) p.blink.total = std::max(0, p.blink.total - row.blink_count);
                row.Blank();
            }
        }
        const int retained = RetainedRows(p);
        if (p.end - p.oldest > retained) p.oldest = p.end - retained;
        if (p.oldest > p.top) p.oldest = p.top;
        if (p.blink.total == 0 && p.blink.timer) StopBlink(p);
    }
    p.first_visible_row = p.top;
    p.last_visible_row = p.top + visible_rows_ - p.rows_not_fit;
    if (previous_top >= 0 && p.top == previous_top + 1 && p.fixed_count > 0) {
        for (int r = visible_rows_ - 1; r >= 1; --r)
            if (p.IsFixed(r)) SwapRows(p.top + r, p.top + r - 1);
    }
}

void CTextDispBuffer::SwapRows(int a, int b) {
    CTextDispPage& p = page();
    CTextDispRow* ra = p.Row(a);
    CTextDispRow* rb = p.Row(b);
    if (!ra || !rb || a >= p.oldest + p.capacity() || b >= p.oldest + p.capacity()) return;
    std::swap(*ra, *rb);
    InvalidateCells(a, 0, -1, true);
    InvalidateCells(b, 0, -1, true);
}

void CTextDispBuffer::SetFixedRow(int screen_row, bool fixed) {
    CTextDispPage& p = page();
    if (screen_row < 0 || screen_row >= static_cast<int>(p.fixed_rows.size())) return;
    if (p.fixed_rows[static_cast<std::size_t>(screen_row)] == fixed) return;
    p.fixed_rows[static_cast<std::size_t>(screen_row)] = fixed;
    p.fixed_count += fixed ? 1 : -1;
}

void CTextDispBuffer::ScrollRegion(const CTextDispRegion& region, int lines) {
    CTextDispPage& p = page();
    if (lines == 0 || p.ring.empty()) return;
    const bool whole = region.IsWholeScreen();
    const int top = whole ? 0 : std::max(region.top_row, 0);
    const int end_row = whole ? visible_rows_ : std::min(region.end_row, visible_rows_);
    const int first = whole ? 0 : std::max(region.first_column, 0);
    const int end_column = whole ? max_columns_ : std::min(region.end_column, max_columns_);
    if (lines > 0 && top == 0) {
        SetScreenTop(p.top + lines);
        UpdateScrollBars();
        UpdateView(true, true);
        return;
    }
    auto move_row = [&](int to, int from) {
        CTextDispRow* dst = p.Row(p.top + to);
        const CTextDispRow* src = p.Row(p.top + from);
        if (!dst || !src) return;
        for (int c = first; c < end_column; ++c)
            dst->cells[static_cast<std::size_t>(c)] = src->cells[static_cast<std::size_t>(c)];
        dst->blink_count = src->blink_count;
        dst->line_size = src->line_size;
    };
    auto blank_row = [&](int r) {
        if (CTextDispRow* row = p.Row(p.top + r))
            for (int c = first; c < end_column; ++c)
                row->cells[static_cast<std::size_t>(c)] = CTextDispCell::Blank();
    };
    if (lines > 0) {
        for (int r = top; r < end_row - lines; ++r) move_row(r, r + lines);
        for (int r = std::max(end_row - lines, top); r < end_row; ++r) blank_row(r);
    } else {
        const int n = -lines;
        for (int r = end_row - 1; r >= top + n; --r) move_row(r, r - n);
        for (int r = top; r < std::min(top + n, end_row); ++r) blank_row(r);
    }
    for (int r = top; r < end_row; ++r) InvalidateCells(p.top + r, first, end_column - 1, true);
    if (output_) {
        output_->ScrollNotify(0, lines, &region, 1, 0);
        output_->EndBatch();
    }
    UpdateView(false, false);
}

// ---- caret ----

bool CTextDispBuffer::MoveCursor(int row, int column, bool reposition) {
    CTextDispPage& p = page();
    if (row == p.caret.row && column == p.caret.column) return false;
    p.caret.row = row;
    p.caret.column = column;
    if (reposition) RepositionCaret();
    return true;
}

void CTextDispBuffer::RepositionCaret() {
    CTextDispPage& p = page();
    const auto [x, y] = CellToPoint(p.top + p.caret.row, p.caret.column);
    p.caret.in_view = text_rect_.IsEmpty() || text_rect_.Contains(x, y);
    UpdateCaret();
    if (output_) output_->SetCursorPos({p.caret.row, p.caret.column, 0});
}

void CTextDispBuffer::UpdateCaret() {
    CTextDispPage& p = page();
    const bool visible = p.caret.enabled && p.caret.focus && p.caret.in_view && options_.cursor_enabled &&
                         screen_shown_ && p.first_visible_row <= p.top + p.caret.row &&
                         p.top + p.caret.row < p.first_visible_row + visible_rows_;
    const bool underline = (options_.cursor_style == 1) != alternate_cursor_;
    if (surface_) {
        const auto [x, y] = CellToPoint(p.top + p.caret.row, p.caret.column);
        const int height = underline ? std::max(2, cell_height_ / 8) : cell_height_;
        const int top = underline ? y + cell_height_ - height : y;
        surface_->SetCaret({x, top, x + cell_width_, top + height}, visible);
    }
    p.caret.created = visible;
    if (output_) output_->SetCursorShape(visible, !underline);
}

void CTextDispBuffer::SetAlternateCursor(bool on) {
    if (alternate_cursor_ == on) return;
    alternate_cursor_ = on;
    UpdateCaret();
}

void CTextDispBuffer::ShowCaret() {
    page().caret.focus = true;
    RecalcLayout(false);
    UpdateCaret();
}

void CTextDispBuffer::HideCaret() {
    page().caret.focus = false;
    UpdateCaret();
}

// ---- blink ----

void CTextDispBuffer::StartBlink(CTextDispPage& p) {
    p.blink.phase = 0;
    if (p.blink.timer == 0 && surface_ && surface_->StartTimer(viewtimer::Blink, kBlinkInterval))
        p.blink.timer = viewtimer::Blink;
}

void CTextDispBuffer::StopBlink(CTextDispPage& p) {
    const bool was_off = p.blink.phase != 0;
    p.blink.phase = 0;
    if (p.blink.timer && surface_) surface_->StopTimer(viewtimer::Blink);
    p.blink.timer = 0;
    if (was_off) UpdateView(true, false);
}

bool CTextDispBuffer::OnTimer(int id) {
    if (id != viewtimer::Blink) return false;
    CTextDispPage& p = page();
    if (!p.blink.enabled || !colors_.enable_blink || p.blink.total <= 0) return true;
    p.blink.phase ^= 1;
    for (int r = p.top; r < p.end; ++r) {
        const CTextDispRow* row = p.Row(r);
        if (!row || row->blink_count == 0) continue;
        int run_start = -1;
        for (int c = 0; c <= visible_columns_; ++c) {
            const bool blinks = c < visible_columns_ &&
                                (row->cells[static_cast<std::size_t>(c)].attributes & cellattr::Blink);
            if (blinks && run_start < 0) run_start = c;
            if (!blinks && run_start >= 0) {
                InvalidateCells(r, run_start, c - 1, true);
                run_start = -1;
            }
        }
    }
    UpdateView(false, false);
    return true;
}

// ---- hot links ----

int CTextDispBuffer::MarkHotLinks(int kind, int row, int first, int last) {
    CTextDispPage& p = page();
    switch (kind) {
        case 0: {
            const int previous = hot_link_marks_;
            for (int r = 0; r < visible_rows_; ++r)
                if (CTextDispRow* cells = p.Row(p.top + r))
                    for (auto& cell : cells->cells) {
                        if (cell.attributes & cellattr::HotLinks) {
                            cell.attributes &= static_cast<std::uint16_t>(~cellattr::HotLinks);
                        }
                    }
            hot_link_marks_ = 0;
            return previous;
        }
        case 1:
        case 2: {
            CTextDispRow* cells = row >= 0 && row < visible_rows_ ? p.Row(p.top + row) : nullptr;
            if (!cells) return 0;
            first = std::max(first, 0);
            last = std::min(last, max_columns_ - 1);
            const std::uint16_t bit = kind == 1 ? cellattr::InternetLink : cellattr::EmailLink;
            for (int c = first; c <= last; ++c) {
                cells->cells[static_cast<std::size_t>(c)].attributes |= bit;
                if (output_)
                    output_->ReportCell({row, c, 0}, cells->cells[static_cast<std::size_t>(c)], nullptr, 1,
                                        -1, -1);
            }
            const int value = (last - first) * (first + 1) * (row + 1);
            hot_link_marks_ += value;
            return value;
        }
        case 3:
            UpdateView(true, true);
            return 0;
        default:
            return 0;
    }
}

int CTextDispBuffer::HotLinkAt(int x, int y, int* row, int* column) const {
    if (hot_link_marks_ == 0 || !text_rect_.Contains(x, y)) return 0;
    const CTextDispPos cell = PointToScreenCell(x, y);
    const CTextDispCell* c = CellAt(cell.row, cell.column);
    if (!c) return 0;
    *row = cell.row;
    *column = cell.column;
    if (c->attributes & cellattr::InternetLink) return 1;
    if (c->attributes & cellattr::EmailLink) return 2;
    return 0;
}

int CTextDispBuffer::ReadWriteConfig(IConfigReadWrite* config) {
    if (!config) return 1;
    options_.ReadWriteConfig(config);
    colors_.ReadWriteConfig(config);
    return 1;
}

}  // namespace keswin
