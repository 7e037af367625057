#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/textdisp/text_disp_cell.h"
#include "framework/textdisp/text_disp_row.h"

namespace keswin {

class CTextDispSelection;

/// One page of the display: a ring of rows that holds the live screen and, on page 0, the history
/// above it; the caret, the scroll-back state, the selection and the blink state of the page.
/// Rows are addressed by absolute number; row r of the screen is absolute top + r and lives in ring
/// slot (absolute row) modulo capacity. A slot gets its cells when it is first written: until then it
/// reads as a blank row, so a session pays for the history that it has, not for the history it may get.
struct CTextDispPage {
    int index = 0;
    std::vector<CTextDispRow> ring;
    int ring_columns = 0;
    CTextDispRow blank_row;  ///< what a slot reads as before it is first written, ring_columns wide
    int oldest = 0;
    int top = 0;
    int end = 0;  ///< screen end, top + visible rows
    int column_offset = 0;
    int rows_not_fit = 0, columns_not_fit = 0;
    int history_in_range = 0;
    int vertical_range = 0, horizontal_range = 0;
    int vertical_position = 0;
    bool has_scroll_bars = false;
    int first_visible_row = 0, last_visible_row = 0;
    int first_visible_column = 0, last_visible_column = 0;
    std::vector<bool> fixed_rows;
    int fixed_count = 0;
    std::uint16_t default_attributes = 0;
    bool has_protected = false;

    struct Caret {
        int row = 0, column = 0, flags = 0;
        bool created = false, in_view = true, focus = true, enabled = true;
    } caret;

    struct ScrollBack {
        int applied_size = 2;  ///< before the first application
        int history_rows = 0;
        bool enabled = true;
    } scroll_back;

    struct Blink {
        int phase = 0;  ///< 0 on, 1 off
        int timer = 0;
        int total = 0;
        bool enabled = true;
    } blink;

    std::unique_ptr<CTextDispSelection> selection;

    int capacity() const { return static_cast<int>(ring.size()); }
    int history_rows() const { return top > oldest ? top - oldest : 0; }
    /// Gives the ring ring_columns-wide slots, none of them written yet; the old slots go.
    void ResetRing(int rows, int columns) {
        ring.clear();
        ring.shrink_to_fit();
        ring.resize(static_cast<std::size_t>(rows));
        ring_columns = columns;
        blank_row.cells.assign(static_cast<std::size_t>(columns), CTextDispCell::Blank());
    }
    /// The slot of an absolute row, for writing: its cells are made on first use.
    CTextDispRow& Slot(int absolute) {
        CTextDispRow& row = ring[static_cast<std::size_t>(absolute % capacity())];
        if (row.cells.empty())
            row.cells.assign(static_cast<std::size_t>(ring_columns), CTextDispCell::Blank());
        return row;
    }
    /// The slot of an absolute row, for reading: an unwritten one reads as the blank row.
    const CTextDispRow& Slot(int absolute) const {
        const CTextDispRow& row = ring[static_cast<std::size_t>(absolute % capacity())];
        return row.cells.empty() ? blank_row : row;
    }
    bool Holds(int absolute) const {
        return !ring.empty() && absolute >= oldest && absolute < oldest + capacity();
    }
    CTextDispRow* Row(int absolute) { return Holds(absolute) ? &Slot(absolute) : nullptr; }
    const CTextDispRow* Row(int absolute) const { return Holds(absolute) ? &Slot(absolute) : nullptr; }
    /// Slots whose cells have been made, for tests and memory accounting.
    int written_slots() const {
        int n = 0;
        for (const auto& row : ring) n += row.cells.empty() ? 0 : 1;
        return n;
    }
    bool IsFixed(int screen_row) const {
        return screen_row >= 0 && screen_row < static_cast<int>(fixed_rows.size()) &&
               fixed_rows[static_cast<std::size_t>(screen_row)];
    }
};

}  // namespace keswin
