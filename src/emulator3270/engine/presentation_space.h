#pragma once

#include <climits>
#include <cstdint>
#include <vector>

#include "emulator3270/engine/cell.h"
#include "emulator3270/engine/cursor_record.h"

namespace keswin::tn3270 {

/// The range of buffer addresses changed since the display last copied them.
struct DirtyRange {
    int first = INT_MAX;
    int last = INT_MIN;
    bool Empty() const { return first > last; }
};

/// The 3270 character buffer of a partition: one cell per screen position, the write
/// address and the templates that the write orders use, and the dirty range that the
/// display glue copies. Fields are the cells with the field-attribute bit; every field
/// question is answered by scanning the cells. The data stream, the keyboard and the
/// read replies work on it; it knows nothing of the display.
class C3270PresentationSpace {
public:
    C3270PresentationSpace() { Allocate(80, 24); }

    /// Sets the size; a different size gets fresh cells. Answers whether the size changed.
    bool Allocate(int columns, int rows);
    /// Back to an empty unformatted screen. The write address and templates are always
    /// reset; answers whether any cell had been stored since the previous clear (only then
    /// is a refresh needed).
    bool Clear();

    int Size() const { return static_cast<int>(cells_.size()); }
    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    int Wrap(int address) const {
        const int size = Size();
        if (address >= 0 && address < size) return address;
        address %= size;
        return address < 0 ? address + size : address;
    }

    const C3270Cell& At(int address) const { return cells_[Wrap(address)]; }
    void Set(int address, const C3270Cell& cell);
    /// Stores at the write address and advances it, wrapping at the end.
    void StoreCell(const C3270Cell& cell) {
        const int size = Size();
        if (write_address >= size || write_address < 0) write_address = 0;
        cells_[write_address] = cell;
        MarkDirty(write_address);
        changed_since_clear = true;
        if (cell.IsFieldAttribute()) formatted = true;
        write_address = write_address + 1 >= size ? 0 : write_address + 1;
    }

    int FindFieldAttributeBefore(int address);
    int FindFieldAttributeAfter(int address);
    /// The attribute word of the field governing the address (0 when unformatted).
    std::uint32_t GoverningAttributes(int address);
    void DeriveCursorField(C3270CursorRecord& cursor, const KeyboardAttributes& keyboard);
    /// Whether the address lies in the cursor's field, taking a field that wraps into account.
    bool InsideField(const C3270CursorRecord& cursor, int address) const;

    void ResetAllMdt();
    /// Default cells from `from` up to, not including, `to`, wrapping; equal means all.
    void EraseRange(int from, int to);
    void MarkDirty(int address) {
        if (address < dirty_.first) dirty_.first = address;
        if (address > dirty_.last) dirty_.last = address;
    }
    void MarkAllDirty();
    DirtyRange TakeDirty();
    const DirtyRange& Dirty() const { return dirty_; }
    bool AnyFieldAttribute() const;

    int write_address = 0;
    bool formatted = false;
    C3270Cell field_template;
    C3270Cell char_template;
    bool buffer_modified = false;
    bool changed_since_clear = false;
    bool last_item_was_order = false;

private:
    int columns_ = 0;
    int rows_ = 0;
    std::vector<C3270Cell> cells_;
    DirtyRange dirty_;
};

}  // namespace keswin::tn3270
