// The display buffer's geometry: layout, points and cells, invalidation and cell colours.
#include "framework/textdisp/text_disp_buffer.h"

#include <algorithm>

namespace keswin {

// Fits the text screen into the client area. The steps are cell size, text rectangle, rows and
// columns that do not fit, then the visible range. An external output gets a fixed 1600 by 1200
// rectangle and nothing else is touched. When the client rectangle is unchanged and no relayout is
// asked for, only the caret is placed again.
void CTextDispBuffer::RecalcLayout(bool force) {
    CTextDispPage& p = page();
    if (output_ && output_->IsExternal()) {
        text_rect_ = {0, 0, 1600, 1200};
        return;
    }
    const PixelRect client = surface_ ? surface_->ClientRect() : PixelRect{};
    if (!(client == last_client_) || full_relayout_ || force) {
        last_client_ = client;
        full_relayout_ = false;
        // At least one row and column are assumed, so a layout before the screen size is set still
        // has something to measure.
        const int rows = std::max(visible_rows_, 1), columns = std::max(visible_columns_, 1);
        int width = options_.preferred_width, height = options_.preferred_height;
        if (options_.use_default_font_size) {
            CalcDisplayCellSize(client.Width(), client.Height(), rows, columns, options_.min_font_width,
                                options_.min_font_height, &width, &height);
        } else {
            // A preferred size is raised to the minimum font size and never drops below 1, because
            // the cell size later serves as a divisor.
            width = std::max(width, std::max(options_.min_font_width, 1));
            height = std::max(height, std::max(options_.min_font_height, 1));
        }
        cell_width_ = width;
        cell_height_ = height;
        const int text_width = columns * cell_width_, text_height = rows * cell_height_;
        p.rows_not_fit = p.columns_not_fit = 0;
        text_rect_ = {client.left, client.top, client.left + text_width, client.top + text_height};
        if (text_width < client.Width()) {
            // Slack is split evenly to centre the text: a client 700 wide and text 640 wide move
            // both edges by 30.
            const int spare = (client.Width() - text_width) / 2;
            text_rect_.left += spare;
            text_rect_.right += spare;
        } else if (text_width > client.Width() && cell_width_ > 0) {
            // The added 1 covers a column that is only partly cut off. Text 640 wide in a client
            // 605 wide with 8-pixel cells gives 35 / 8 + 1 = 5 columns that do not fit.
            p.columns_not_fit = (text_width - client.Width()) / cell_width_ + 1;
        }
        if (text_height < client.Height()) {
            const int spare = (client.Height() - text_height) / 2;
            text_rect_.top += spare;
            text_rect_.bottom += spare;
        } else if (text_height > client.Height() && cell_height_ > 0) {
            p.rows_not_fit = (text_height - client.Height()) / cell_height_ + 1;
        }
        if (options_.auto_size_window && surface_ &&
            (client.Width() - text_width > 2 || client.Height() - text_height > 2))
            surface_->RequestShrink(client.Width() - text_width, client.Height() - text_height);
        // Both last-visible values are exclusive ends: first row 100, 24 rows and 4 that do not
        // fit give 120, so rows 100 to 119 show.
        p.last_visible_row = p.first_visible_row + visible_rows_ - p.rows_not_fit;
        p.last_visible_column = p.first_visible_column + visible_columns_ - p.columns_not_fit;
        // This must follow the not-fit counts, since the scroll ranges are computed from them.
        if (force) UpdateScrollBars();
    }
    relayout_ = false;
    RepositionCaret();
}

// Points outside the text are pulled to the nearest edge cell, so a drag beyond the border still
// yields a cell. With the text at left 30 and top 0 and cells of 8 by 16, the point (50, 40) is
// column 2, row 2. With `page_relative` and first visible row 100, the row becomes the absolute
// row 102.
CTextDispPos CTextDispBuffer::PointToCell(int x, int y, bool page_relative) const {
    const CTextDispPage& p = page();
    int row = std::max(y - text_rect_.top, 0) / std::max(cell_height_, 1);
    int column = std::max(x - text_rect_.left, 0) / std::max(cell_width_, 1);
    row = std::min(row, std::max(visible_rows_ - 1, 0));
    column = std::min(column, p.column_offset + visible_columns_ - 1);
    if (page_relative) {
        row += p.first_visible_row;
        column += p.column_offset + p.first_visible_column;
    }
    return {row, column, 0};
}

// Rows count from the top of the live screen, so a point over history gives a negative row: with
// top 100 and first visible row 90, the first line in view is row -10.
CTextDispPos CTextDispBuffer::PointToScreenCell(int x, int y) const {
    CTextDispPos pos = PointToCell(x, y, true);
    pos.row -= page().top;
    return pos;
}

// The row is absolute and the result is not clipped to the view: a row above the first visible one
// gives a y above the text rectangle. Callers check visibility first, as InvalidateCells does.
std::pair<int, int> CTextDispBuffer::CellToPoint(int absolute_row, int column) const {
    const CTextDispPage& p = page();
    const int x =
        text_rect_.left + std::abs(column - (p.column_offset + p.first_visible_column)) * cell_width_;
    const int y = text_rect_.top + (absolute_row - p.first_visible_row) * cell_height_;
    return {x, y};
}

// Adds a run of cells to the dirty rectangle, which grows until UpdateView hands it to the
// surface. Rows scrolled out of view are dropped, and then nothing is reported to an external
// output either. A negative `last` means up to the last column: with 80 columns from column 0, -1
// becomes 79.
void CTextDispBuffer::InvalidateCells(int absolute_row, int first, int last, bool send) {
    const CTextDispPage& p = page();
    if (absolute_row < p.first_visible_row || absolute_row >= p.first_visible_row + visible_rows_) return;
    const int visible_end = p.first_visible_column + visible_columns_ - 1;
    if (last < 0 || last > visible_end) last = visible_end;
    first = std::max(first, 0);
    if (first > last) return;
    const auto [x, y] = CellToPoint(absolute_row, first);
    dirty_.Unite({x, y, x + (last - first + 1) * cell_width_, y + cell_height_});
    if (send && output_ && output_->IsExternal()) {
        ReportRow(absolute_row, first, last);
        output_->EndBatch();
    }
}

// Converts the absolute row to a screen row for the output and stops at the end of the stored
// cells, so `last` may exceed the row. It does not close the batch; the caller does that after its
// last row.
void CTextDispBuffer::ReportRow(int absolute_row, int first, int last) {
    const CTextDispRow* row = page().Row(absolute_row);
    if (!row || !output_) return;
    for (int c = first; c <= last && c < static_cast<int>(row->cells.size()); ++c)
        output_->ReportCell({absolute_row - page().top, c, 0}, row->cells[static_cast<std::size_t>(c)],
                            nullptr, 1, -1, -1);
}

void CTextDispBuffer::UpdateView(bool whole, bool resend) {
    if (surface_) {
        if (whole)
            surface_->InvalidateAll();
        else if (!dirty_.IsEmpty())
            surface_->Invalidate(dirty_);
    }
    if (whole) UpdateCaret();
    // The rectangle is emptied even without a surface, so old marks do not pile up.
    dirty_ = {};
    if (resend && output_ && output_->IsExternal()) {
        const CTextDispPage& p = page();
        // The resend starts at the top of the live screen, not at the first row in view, so
        // history is never sent from here.
        for (int r = 0; r < visible_rows_; ++r) ReportRow(p.top + r, 0, visible_columns_ - 1);
        output_->EndBatch();
    }
}

// Takes a screen row and turns it into an absolute one. The flush covers everything collected in
// the dirty rectangle, including marks left by earlier calls.
void CTextDispBuffer::RedrawCells(int screen_row, int first, int last) {
    InvalidateCells(page().top + screen_row, first, last, true);
    if (first <= last) UpdateView(false, false);
}

// Selection wins over history, history over link colours, and those over the cell's own pair. The
// page's default attributes are added first, so they take part in each choice.
RunColours CTextDispBuffer::GetCellColors(std::uint16_t attributes, std::uint8_t colour_pair,
                                          std::uint8_t explicit_colours, int absolute_row,
                                          bool redirected) const {
    const CTextDispPage& p = page();
    const auto& personality = colors_.personality();
    attributes |= p.default_attributes;
    RunColours out;
    int pair = colour_pair;
    bool own = false;
    if (attributes & cellattr::Selected)
        pair = personality.selection;
    else if (absolute_row < p.top)
        pair = personality.history;
    else if (attributes & cellattr::InternetLink) {
        pair = personality.internet_link;
        out.underline = true;
    } else if (attributes & cellattr::EmailLink) {
        pair = personality.email_link;
        out.underline = true;
    } else {
        own = true;
    }
    // A pair outside the block paints with pair 0.
    const auto& colours = colors_.pair(pair);
    out.foreground = colours.foreground;
    out.background = colours.background;
    // Explicit colours apply only to a cell that paints with its own pair; otherwise they would
    // show through a selection, history or a link.
    if (own) {
        if (attributes & cellattr::ExplicitForeground) {
            int index = explicit_colours & 0x0F;
            // Intensified or blinking cells use the bright half of the palette: index 1 becomes 9.
            // Only the foreground is brightened. Explicit colours 0x47 mean foreground 7 and
            // background 4.
            if (index < 8 && (attributes & (cellattr::Intensified | cellattr::Blink))) index += 8;
            out.foreground = PaletteColour(index);
        }
        if (attributes & cellattr::ExplicitBackground) out.background = PaletteColour(explicit_colours >> 4);
    }
    // The two inversions cancel: an inverse cell on a reversed screen keeps its colours. The swap
    // also affects selection, history and link colours.
    if (((attributes & cellattr::Inverse) != 0) != options_.reverse_video)
        std::swap(out.foreground, out.background);
    // The colour block's underline setting governs only the cell attribute; links were underlined
    // above regardless of it.
    if ((attributes & cellattr::Underline) && colors_.underline) out.underline = true;
    const bool blink_off = (attributes & cellattr::Blink) && p.blink.phase != 0;
    // A redirected painting is never hidden, so concealed cells and the blink off phase keep their
    // text visible there.
    if (((attributes & cellattr::Concealed) || blink_off) && !redirected) out.hidden = true;
    return out;
}

void CTextDispBuffer::ShowScreen(bool shown) {
    if (shown == screen_shown_) return;
    screen_shown_ = shown;
    // The caret flag is set before the full update, because that update also refreshes the caret.
    page().caret.enabled = shown;
    UpdateView(true, false);
}

void CTextDispBuffer::ToggleWideDisplay() {
    options_.wide_display = !options_.wide_display;
    ApplyOptions();
}

}  // namespace keswin
