#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "framework/textdisp/text_disp_cell.h"

namespace keswin {

/// One row of the display: its cells, how many of them blink, and its line size (0 normal,
/// 1 double width, 2/3 double-height upper/lower half, 4/5 double-size upper/lower half).
struct CTextDispRow {
    std::uint16_t blink_count = 0;
    std::uint8_t line_size = 0;
    std::vector<CTextDispCell> cells;

    bool IsDoubleWidth() const { return line_size == 1 || line_size == 4 || line_size == 5; }
    void Blank(const CTextDispCell& blank = CTextDispCell::Blank()) {
        for (auto& cell : cells) {
            const std::uint8_t colours = cell.explicit_colours;
            cell = blank;
            cell.explicit_colours = colours;
        }
        blink_count = 0;
        line_size = 0;
    }
    /// Copies the cells of the overlapping columns and the counts.
    void CopyFrom(const CTextDispRow& other) {
        const std::size_t n = std::min(cells.size(), other.cells.size());
        std::copy_n(other.cells.begin(), n, cells.begin());
        blink_count = other.blink_count;
        line_size = other.line_size;
    }
};

}  // namespace keswin
