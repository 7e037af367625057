/*
 * Answers a script's questions about the 3270 screen by reading the engine's partition,
 * presentation space and cursor. Each public member first tests for a missing engine and falls
 * back to a fixed answer; the private helpers Address and GoverningAt dereference it untested and
 * rely on that. Positions coming in lose the origin and field bounds going out gain it, except
 * that IsFieldMark takes positions from 0.
 */
#include "emulator3270/engine/automation_queries.h"

#include <algorithm>

#include "emulator3270/engine/engine.h"

namespace keswin::tn3270 {

bool C3270AutomationQueries::InsertMode() const {
    return engine_ && engine_->partition().insert_mode;
}

bool C3270AutomationQueries::KeyboardLocked() const {
    // Without an engine the keyboard counts as locked, so a script gets no go-ahead to type.
    return !engine_ || engine_->partition().keyboard_lock != kKeyboardFree;
}

long C3270AutomationQueries::FieldStartRow() const {
    // With origin 1, a field that starts in row 0 is reported as 1; 0 then means that there is no
    // engine.
    return engine_ ? origin_ + engine_->FieldBoundsAt(-1, -1).start_row : 0;
}
long C3270AutomationQueries::FieldStartCol() const {
    return engine_ ? origin_ + engine_->FieldBoundsAt(-1, -1).start_column : 0;
}
long C3270AutomationQueries::FieldEndRow() const {
    return engine_ ? origin_ + engine_->FieldBoundsAt(-1, -1).end_row : 0;
}
long C3270AutomationQueries::FieldEndCol() const {
    return engine_ ? origin_ + engine_->FieldBoundsAt(-1, -1).end_column : 0;
}

// The modified tag, protection and the numeric bit belong to the field attribute, not to the cells.
bool C3270AutomationQueries::FieldModified() const {
    if (!engine_) return false;
    return (engine_->ps().GoverningAttributes(engine_->cursor().address) & attr::kMdt) != 0;
}

bool C3270AutomationQueries::BufferFormatted() const {
    return engine_ && engine_->ps().formatted;
}
bool C3270AutomationQueries::BufferModified() const {
    return engine_ && engine_->ps().buffer_modified;
}

int C3270AutomationQueries::Address(int row, int column) const {
    // Positions off the screen move to the nearest edge: on 24 by 80, row 30 and column 5 become
    // row 23, address 23 * 80 + 5 = 1845.
    auto& space = engine_->ps();
    row = std::clamp(row, 0, space.Rows() - 1);
    column = std::clamp(column, 0, space.Columns() - 1);
    return row * space.Columns() + column;
}

unsigned C3270AutomationQueries::GoverningAt(int row, int column) const {
    return engine_->ps().GoverningAttributes(Address(row - origin_, column - origin_));
}

std::string C3270AutomationQueries::FieldText(int row, int column) const {
    if (!engine_) return {};
    // Stopping at 0 keeps a position before the origin from turning into the -1 that the field
    // start and end members pass to FieldBoundsAt.
    const FieldBounds bounds =
        engine_->FieldBoundsAt(std::max(0, row - origin_), std::max(0, column - origin_));
    const int columns = engine_->ps().Columns();
    return engine_->DisplayedText(bounds.start_row * columns + bounds.start_column,
                                  bounds.end_row * columns + bounds.end_column);
}

std::string C3270AutomationQueries::NativeScreenText(int start_row, int start_column, int end_row,
                                                     int end_column) const {
    if (!engine_) return {};
    auto& space = engine_->ps();
    // The sign is tested before the origin is taken off. For an end row with origin 1 on 24 rows,
    // 24 becomes 23, 0 becomes -1 and is clamped to 0, and -1 means row 23.
    auto pick = [&](int value, int first, int last) {
        return value < 0 ? last : std::clamp(value - origin_, first, last);
    };
    const int sr = start_row < 0 ? 0 : pick(start_row, 0, space.Rows() - 1);
    const int sc = start_column < 0 ? 0 : pick(start_column, 0, space.Columns() - 1);
    const int er = pick(end_row, 0, space.Rows() - 1);
    const int ec = pick(end_column, 0, space.Columns() - 1);
    std::string text = engine_->DisplayedText(sr * space.Columns() + sc, er * space.Columns() + ec);
    engine_->ToEbcdic(std::span<std::uint8_t>(reinterpret_cast<std::uint8_t*>(text.data()), text.size()));
    return text;
}

bool C3270AutomationQueries::IsFieldMark(int row, int column) const {
    return engine_ && engine_->ps().At(Address(row, column)).IsFieldAttribute();
}

bool C3270AutomationQueries::IsProtected(int row, int column) const {
    // No engine counts as protected, in line with the locked keyboard.
    if (!engine_) return true;
    return (GoverningAt(row, column) & attr::kProtected) != 0;
}

bool C3270AutomationQueries::IsNumeric(int row, int column) const {
    if (!engine_) return false;
    return (GoverningAt(row, column) & attr::kNumeric) != 0;
}

}  // namespace keswin::tn3270
