#pragma once

#include <cstdint>

namespace keswin {

/// One terminal model as the display sizes it: columns and rows of the normal screen, the second
/// column count (alternate screen width), the largest rows and columns the model can show.
struct TerminalModel {
    int code;
    int flag;
    int columns;
    int second_columns;
    int rows;
    int max_rows;
    int max_columns;
    int further[2];
};

/// The row of a model code, or the default row (80 x 24, up to 132 columns) for an unknown code.
const TerminalModel& FindTerminalModel(int code);

}  // namespace keswin
