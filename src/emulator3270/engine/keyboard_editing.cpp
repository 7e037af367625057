// C3270Keyboard: the cursor movement, erase and word keys.
#include "emulator3270/engine/keyboard.h"

#include <algorithm>

#include "emulator3270/engine/engine.h"

namespace keswin::tn3270 {
namespace {

constexpr std::uint8_t kNull = 0x00;
constexpr std::uint8_t kBlank = 0x40;

}  // namespace

// The first position of the next unprotected field after `from`, one round at most; -1 when none.
// An attribute at `from` itself counts: its field starts after `from`.
int C3270Keyboard::NextUnprotectedFieldStart(int from) {
    auto& space = engine_.ps();
    if (!space.formatted) return -1;
    const int size = space.Size();
    for (int i = 0; i < size; ++i) {
        const int a = space.Wrap(from + i);
        const C3270Cell& cell = space.At(a);
        if (cell.IsFieldAttribute() && !(cell.attributes & attr::kProtected) &&
            !space.At(a + 1).IsFieldAttribute()) {
            return space.Wrap(a + 1);
        }
    }
    return -1;
}

void C3270Keyboard::Tab() {
    auto& partition = engine_.partition();
    auto& space = engine_.ps();
    auto& cursor = engine_.cursor();
    if (partition.column_tab_mode) {
        const int columns = space.Columns();
        const int column = cursor.address % columns;
        for (int c = column + 1; c < columns; ++c) {
            if (!engine_.State().tab_stops.At(c)) continue;
            const int target = cursor.address - column + c;
            for (int a = cursor.address; a < target; ++a) {
                if (space.InsideField(cursor, a) && !space.At(a).IsFieldAttribute() &&
                    space.At(a).character == kNull) {
                    C3270Cell cell = space.At(a);
                    cell.character = kBlank;
                    space.Set(a, cell);
                }
            }
            engine_.MoveCursorTo(target);
            return;
        }
        return;
    }
    const int next = NextUnprotectedFieldStart(cursor.address);
    engine_.MoveCursorTo(next < 0 ? 0 : next);
}

void C3270Keyboard::BackTab() {
    auto& partition = engine_.partition();
    auto& space = engine_.ps();
    auto& cursor = engine_.cursor();
    if (partition.column_tab_mode) {
        const int columns = space.Columns();
        const int column = cursor.address % columns;
        int target = cursor.address - column;
        for (int c = column - 1; c > 0; --c) {
            if (engine_.State().tab_stops.At(c)) {
                target = cursor.address - column + c;
                break;
            }
        }
        engine_.MoveCursorTo(target);
        return;
    }
    if (!space.formatted) {
        engine_.MoveCursorTo(0);
        return;
    }
    const int size = space.Size();
    for (int i = 1; i <= size; ++i) {
        const int a = space.Wrap(cursor.address - i);
        const C3270Cell& cell = space.At(a);
        const int start = space.Wrap(a + 1);
        if (cell.IsFieldAttribute() && !(cell.attributes & attr::kProtected) && start != cursor.address &&
            !space.At(start).IsFieldAttribute()) {
            engine_.MoveCursorTo(start);
            return;
        }
    }
    engine_.MoveCursorTo(0);
}

void C3270Keyboard::Home() {
    auto& space = engine_.ps();
    const int home = std::min(engine_.partition().home_row, space.Rows() - 1) * space.Columns();
    int target = home;
    if (space.formatted) {
        const int next = NextUnprotectedFieldStart(home - 1);
        if (next >= 0) target = next;
    }
    engine_.MoveCursorTo(target);
}

void C3270Keyboard::NewLine() {
    auto& space = engine_.ps();
    auto& cursor = engine_.cursor();
    const int columns = space.Columns();
    int row = cursor.address / columns + 1;
    if (row >= space.Rows()) row = 0;
    engine_.MoveCursorTo(row * columns + std::min(engine_.partition().margin_column, columns - 1));
    if (!CursorInUnprotectedField()) {
        const int next = NextUnprotectedFieldStart(cursor.address);
        engine_.MoveCursorTo(next < 0 ? 0 : next);
    }
}

void C3270Keyboard::Backspace() {
    auto& space = engine_.ps();
    auto& cursor = engine_.cursor();
    const int left = space.Wrap(cursor.address - 1);
    if (CursorInUnprotectedField() && space.InsideField(cursor, left) && !space.At(left).IsFieldAttribute()) {
        engine_.MoveCursorTo(left);
        DeleteAtCursor();
        return;
    }
    engine_.MoveCursorBy(-1, false);
    InputError(indicator::kNotInField, false);
}

void C3270Keyboard::EraseEof() {
    auto& space = engine_.ps();
    auto& cursor = engine_.cursor();
    if (!CursorInUnprotectedField()) {
        InputError(indicator::kNotInField, false);
        return;
    }
    const int size = space.Size();
    const int count =
        cursor.has_field ? (cursor.next_field - cursor.address + size) % size : size - cursor.address;
    const C3270Cell null_cell{kNull, 0, cursor.typing_template.attributes & ~attr::kCharAttributes};
    for (int i = 0; i < count; ++i) space.Set(cursor.address + i, null_cell);
    if (cursor.has_field) {
        C3270Cell fa = space.At(cursor.field_start);
        fa.attributes |= attr::kMdt;
        space.Set(cursor.field_start, fa);
        cursor.governing = fa;
    }
    space.buffer_modified = true;
}

void C3270Keyboard::EraseField() {
    auto& space = engine_.ps();
    auto& cursor = engine_.cursor();
    if (!cursor.has_field) {
        space.EraseRange(0, 0);
        engine_.MoveCursorTo(0);
        return;
    }
    if (!CursorInUnprotectedField()) {
        InputError(indicator::kNotInField, false);
        return;
    }
    engine_.MoveCursorTo(space.Wrap(cursor.field_start + 1));
    EraseEof();
}

bool C3270Keyboard::IsSeparator(int address) {
    const C3270Cell& cell = engine_.ps().At(address);
    return cell.IsFieldAttribute() || cell.character == kNull || cell.character == kBlank;
}

int C3270Keyboard::NextWord(int from) {
    auto& space = engine_.ps();
    const int size = space.Size();
    int a = from;
    int steps = 0;
    while (steps < size && !IsSeparator(a)) a = space.Wrap(a + 1), ++steps;
    while (steps < size && IsSeparator(a)) a = space.Wrap(a + 1), ++steps;
    return steps >= size ? from : a;
}

int C3270Keyboard::PreviousWord(int from) {
    auto& space = engine_.ps();
    const int size = space.Size();
    int a = space.Wrap(from - 1);
    int steps = 0;
    while (steps < size && IsSeparator(a)) a = space.Wrap(a - 1), ++steps;
    if (steps >= size) return from;
    while (steps < size && !IsSeparator(space.Wrap(a - 1))) a = space.Wrap(a - 1), ++steps;
    return a;
}

int C3270Keyboard::EndOfWord(int from) {
    auto& space = engine_.ps();
    const int size = space.Size();
    int a = from;
    int steps = 0;
    while (steps < size && IsSeparator(a)) a = space.Wrap(a + 1), ++steps;
    if (steps >= size) return from;
    while (steps < size && !IsSeparator(space.Wrap(a + 1))) a = space.Wrap(a + 1), ++steps;
    return a;
}

void C3270Keyboard::DeleteWord() {
    auto& space = engine_.ps();
    auto& cursor = engine_.cursor();
    if (!CursorInUnprotectedField()) {
        InputError(indicator::kNotInField, false);
        return;
    }
    // Everything stays inside the cursor's field.
    const int first = cursor.has_field ? space.Wrap(cursor.field_start + 1) : 0;
    int a = cursor.address;
    auto blank = [&](int x) { return space.At(x).character == kNull || space.At(x).character == kBlank; };
    while (a != first && blank(space.Wrap(a - 1)) && space.InsideField(cursor, space.Wrap(a - 1)))
        a = space.Wrap(a - 1);
    while (a != first && !blank(space.Wrap(a - 1)) && space.InsideField(cursor, space.Wrap(a - 1))) {
        a = space.Wrap(a - 1);
    }
    cursor.address = a;
    engine_.DeriveCursor();
    const int limit =
        cursor.has_field ? (cursor.next_field - a + space.Size()) % space.Size() : space.Size() - a;
    int deleted = 0;
    while (deleted < limit && !blank(cursor.address)) {
        DeleteAtCursor();
        ++deleted;
    }
    if (deleted < limit) DeleteAtCursor();
}

void C3270Keyboard::Reset() {
    auto& partition = engine_.partition();
    partition.insert_mode = false;
    engine_.SetIndicator(indicator::kInsertMode, false);
    engine_.RestoreKeyboard();
}

void C3270Keyboard::EraseInput() {
    auto& space = engine_.ps();
    if (!space.formatted || !space.AnyFieldAttribute()) {
        space.EraseRange(0, 0);
        engine_.MoveCursorTo(0);
        return;
    }
    std::uint32_t field = space.GoverningAttributes(0);
    for (int a = 0; a < space.Size(); ++a) {
        C3270Cell cell = space.At(a);
        if (cell.IsFieldAttribute()) {
            field = cell.attributes;
            if (cell.attributes & attr::kMdt) {
                cell.attributes &= ~attr::kMdt;
                space.Set(a, cell);
            }
        } else if (!(field & attr::kProtected) && (cell.character != kNull || cell.attributes != 0)) {
            space.Set(a, {});
        }
    }
    space.buffer_modified = false;
    engine_.DeriveCursor();
    Home();
}

}  // namespace keswin::tn3270
