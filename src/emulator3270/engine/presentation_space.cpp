#include "emulator3270/engine/presentation_space.h"

#include <algorithm>

namespace keswin::tn3270 {

bool C3270PresentationSpace::Allocate(int columns, int rows) {
    const bool changed = columns != columns_ || rows != rows_;
    if (changed) {
        columns_ = columns;
        rows_ = rows;
        cells_.assign(static_cast<std::size_t>(columns) * rows, C3270Cell{});
        changed_since_clear = true;
    }
    Clear();
    return changed;
}

bool C3270PresentationSpace::Clear() {
    write_address = 0;
    formatted = false;
    field_template = {};
    char_template = {};
    if (!changed_since_clear) return false;
    std::fill(cells_.begin(), cells_.end(), C3270Cell{});
    MarkAllDirty();
    changed_since_clear = false;
    return true;
}

void C3270PresentationSpace::Set(int address, const C3270Cell& cell) {
    address = Wrap(address);
    cells_[address] = cell;
    MarkDirty(address);
    changed_since_clear = true;
}

int C3270PresentationSpace::FindFieldAttributeBefore(int address) {
    if (!formatted) return -1;
    address = Wrap(address);
    for (int a = address; a >= 0; --a) {
        if (cells_[a].IsFieldAttribute()) return a;
    }
    for (int a = Size() - 1; a > address; --a) {
        if (cells_[a].IsFieldAttribute()) return a;
    }
    formatted = false;
    return -1;
}

int C3270PresentationSpace::FindFieldAttributeAfter(int address) {
    if (!formatted) return -1;
    address = Wrap(address);
    for (int a = address + 1; a < Size(); ++a) {
        if (cells_[a].IsFieldAttribute()) return a;
    }
    for (int a = 0; a <= address; ++a) {
        if (cells_[a].IsFieldAttribute()) return a;
    }
    formatted = false;
    return -1;
}

std::uint32_t C3270PresentationSpace::GoverningAttributes(int address) {
    const int fa = FindFieldAttributeBefore(address);
    return fa < 0 ? 0 : cells_[fa].attributes;
}

void C3270PresentationSpace::DeriveCursorField(C3270CursorRecord& cursor,
                                               const KeyboardAttributes& keyboard) {
    cursor.address = Wrap(cursor.address);
    const int fa = FindFieldAttributeBefore(cursor.address);
    if (fa >= 0) {
        cursor.field_start = fa;
        const int next = FindFieldAttributeAfter(cursor.address);
        cursor.next_field = next < 0 ? Size() : next;
        cursor.has_field = true;
        cursor.governing = cells_[fa];
        cursor.typing_template = cells_[fa];
        cursor.typing_template.attributes &= ~attr::kFieldAttribute;
        cursor.typing_template.character = 0;
    } else {
        cursor.field_start = 0;
        cursor.next_field = Size();
        cursor.has_field = false;
        cursor.governing = {};
        cursor.typing_template = {};
    }
    auto& word = cursor.typing_template.attributes;
    if (keyboard.highlight != 0) {
        word = (word & ~attr::kHighlightMask) | static_cast<std::uint32_t>(keyboard.highlight) |
               attr::kKeyboardHighlight | attr::kCharAttributes;
    }
    if (keyboard.colour != 0) {
        word = (word & ~attr::kColourMask) |
               (static_cast<std::uint32_t>(keyboard.colour) << attr::kColourShift) | attr::kColourExplicit |
               attr::kCharAttributes;
    }
    if (keyboard.char_set_chosen) {
        word |= attr::kKeyboardCharSet;
        cursor.typing_template.char_set = static_cast<std::uint8_t>(keyboard.char_set);
    }
}

bool C3270PresentationSpace::InsideField(const C3270CursorRecord& cursor, int address) const {
    if (!cursor.has_field) return true;
    const int start = cursor.field_start;
    const int next = cursor.next_field;
    if (start < next) return address > start && address < next;
    if (start == next) return address != start;  // the only field: everything but its attribute
    return address > start || address < next;    // the field wraps past the end
}

void C3270PresentationSpace::ResetAllMdt() {
    for (int a = 0; a < Size(); ++a) {
        if (cells_[a].attributes & attr::kMdt) {
            cells_[a].attributes &= ~attr::kMdt;
            MarkDirty(a);
        }
    }
    buffer_modified = false;
}

void C3270PresentationSpace::EraseRange(int from, int to) {
    from = Wrap(from);
    to = Wrap(to);
    int a = from;
    do {
        cells_[a] = {};
        MarkDirty(a);
        a = a + 1 >= Size() ? 0 : a + 1;
    } while (a != to);
    changed_since_clear = true;
}

void C3270PresentationSpace::MarkAllDirty() {
    dirty_.first = 0;
    dirty_.last = Size() - 1;
}

DirtyRange C3270PresentationSpace::TakeDirty() {
    const DirtyRange taken = dirty_;
    dirty_ = {};
    return taken;
}

bool C3270PresentationSpace::AnyFieldAttribute() const {
    return std::any_of(cells_.begin(), cells_.end(), [](const C3270Cell& c) { return c.IsFieldAttribute(); });
}

}  // namespace keswin::tn3270
