#include "emulator5250/engine/session_queries.h"

#include <algorithm>

#include "emulator5250/engine/engine.h"

namespace keswin::tn5250 {

bool C5250SessionQueries::InsertMode() const {
    return engine_.State().insert_mode;
}
bool C5250SessionQueries::KeyboardLocked() const {
    return engine_.KeyboardLocked();
}

int C5250SessionQueries::FieldAt(int row, int column) const {
    const auto& ps = engine_.Space();
    if (row < 1 || row > ps.Rows() || column < 1 || column > ps.Columns()) return -1;
    return ps.FindField((row - 1) * ps.Columns() + (column - 1));
}

int C5250SessionQueries::CursorField() const {
    return engine_.Space().FindField(engine_.Space().cursor);
}

int C5250SessionQueries::FieldStartRow() const {
    const int f = CursorField();
    return f < 0 ? 1 : engine_.Space().RowOf(engine_.Space().Fields()[f].start) + 1;
}

int C5250SessionQueries::FieldStartCol() const {
    const int f = CursorField();
    return f < 0 ? 1 : engine_.Space().ColumnOf(engine_.Space().Fields()[f].start) + 1;
}

int C5250SessionQueries::FieldEndRow() const {
    const int f = CursorField();
    return f < 0 ? 1 : engine_.Space().RowOf(engine_.Space().Fields()[f].end - 1) + 1;
}

int C5250SessionQueries::FieldEndCol() const {
    const int f = CursorField();
    return f < 0 ? 1 : engine_.Space().ColumnOf(engine_.Space().Fields()[f].end - 1) + 1;
}

bool C5250SessionQueries::FieldModified() const {
    const int f = CursorField();
    return f >= 0 && engine_.Space().Fields()[f].Modified();
}

bool C5250SessionQueries::BufferFormatted() const {
    return engine_.Space().formatted;
}
bool C5250SessionQueries::BufferModified() const {
    return engine_.Space().modified;
}

std::string C5250SessionQueries::FieldText(int row, int column) const {
    const int f = FieldAt(row, column);
    if (f < 0) return {};
    const auto& ps = engine_.Space();
    std::string text;
    for (int a = ps.Fields()[f].start; a < ps.Fields()[f].end; ++a) {
        const std::uint8_t c = ps.Character(a);
        text.push_back(c == 0 ? ' ' : static_cast<char>(engine_.CodePage().ToWindows(c)));
    }
    return text;
}

std::optional<std::string> C5250SessionQueries::NativeScreenText(int row, int column, int end_row,
                                                                 int end_column) const {
    const auto& ps = engine_.Space();
    if (row < 1 || row > ps.Rows() || column < 1 || column > ps.Columns()) return std::nullopt;
    end_row = std::clamp(end_row, row, ps.Rows());
    end_column = std::clamp(end_column, column, ps.Columns());
    std::string text;
    for (int r = row; r <= end_row; ++r)
        for (int c = column; c <= end_column; ++c) {
            const std::uint8_t ch = ps.Character((r - 1) * ps.Columns() + (c - 1));
            text.push_back(static_cast<char>(C5250PresentationSpace::IsAttributeByte(ch) ? 0x40 : ch));
        }
    return text;
}

bool C5250SessionQueries::IsFieldMark(int row, int column) const {
    const auto& ps = engine_.Space();
    if (row < 1 || row > ps.Rows() || column < 1 || column > ps.Columns()) return false;
    const int address = (row - 1) * ps.Columns() + (column - 1);
    return std::any_of(ps.Fields().begin(), ps.Fields().end(),
                       [&](const auto& f) { return f.start == address; });
}

bool C5250SessionQueries::IsProtected(int row, int column) const {
    const int f = FieldAt(row, column);
    return f < 0 || engine_.Space().Fields()[f].Bypass();
}

bool C5250SessionQueries::IsNumeric(int row, int column) const {
    const int f = FieldAt(row, column);
    if (f < 0) return false;
    const int s = engine_.Space().Fields()[f].Shift();
    return s == shift::kNumericShift || s == shift::kNumericOnly || s == shift::kDigitsOnly ||
           s == shift::kSignedNumeric;
}

}  // namespace keswin::tn5250
