#pragma once

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <span>
#include <vector>

#include "emulator5250/engine/format_table_entry.h"

namespace keswin::tn5250 {

/// Extended attributes of one cell: the values set at the cell (0 none) and the values in
/// effect there (0x80, the default, leaves the display attribute table in charge).
struct ExtendedAttribute {
    std::uint8_t primary_set = 0;
    std::uint8_t primary = 0x80;
    std::uint8_t colour_set = 0;
    std::uint8_t colour = 0x80;
    friend bool operator==(const ExtendedAttribute&, const ExtendedAttribute&) = default;
};

/// The changed part of the screen since the last refresh.
struct DirtyRange {
    int first = INT_MAX;
    int last = INT_MIN;
    bool full = false;
    bool Empty() const { return first > last && !full; }
};

/// The 5250 engine's image of the screen: one 16-bit cell per position (low byte the EBCDIC
/// character or a field attribute byte 0x20-0x3F, high byte the display attribute index in
/// effect), the extended-attribute planes, the format table, the cursor and home positions and
/// the saved error line. The data stream writes into it, the keyboard edits its fields and the
/// engine's refresh reads its changed range. It is replaced when the screen size changes.
class C5250PresentationSpace {
public:
    static constexpr int kMaxFields = 256;
    static constexpr std::uint16_t kBlankCell = 0x0000;

    C5250PresentationSpace(int columns, int rows);

    int Size() const { return size_; }
    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    int RowOf(int address) const { return address / columns_; }
    int ColumnOf(int address) const { return address % columns_; }
    int Wrap(int address) const {
        return address >= 0 && address < size_ ? address : ((address % size_) + size_) % size_;
    }

    static bool IsAttributeByte(std::uint8_t c) { return c >= 0x20 && c <= 0x3F; }
    std::uint16_t Cell(int address) const { return cells_[address]; }
    std::uint8_t Character(int address) const { return cells_[address] & 0xFF; }
    std::uint8_t AttributeIndex(int address) const { return cells_[address] >> 8; }
    /// The attribute in effect at a cell: its own attribute byte, or its high byte.
    std::uint8_t AttributeInEffect(int address) const;
    const ExtendedAttribute& Extended(int address) const { return extended_[address]; }
    std::span<const std::uint16_t> Cells() const { return cells_; }

    /// Writes a character or attribute byte at a cell; an attribute byte carries its display
    /// attribute forward to the next attribute cell.
    void PutCharacter(int address, std::uint8_t c) {
        // A character over a character keeps the cell's attribute: nothing to carry forward.
        if (IsAttributeByte(c) || IsAttributeByte(cells_[address] & 0xFF))
            return PutAttributeChange(address, c);
        cells_[address] = static_cast<std::uint16_t>((cells_[address] & 0xFF00) | c);
        MarkDirty(address);
        written = true;
    }
    /// Writes at the current write address and advances it, from the last cell to cell 0.
    void WriteCharacter(std::uint8_t c) {
        write_address = Wrap(write_address);
        PutCharacter(write_address, c);
        write_address = Wrap(write_address + 1);
    }
    /// WriteCharacter for each byte of a run of data.
    void WriteCharacters(std::span<const std::uint8_t> bytes);
    /// Stores a raw cell (character and attribute index), as restoring a saved row does.
    void SetCell(int address, std::uint16_t cell);
    void SetPrimary(int address, std::uint8_t value);
    void SetColour(int address, std::uint8_t value);
    void ResetExtended();
    void SetExtendedRaw(int address, const ExtendedAttribute& value);

    /// Every cell blank, extended attributes reset, whole screen dirty, addresses 0.
    void Clear();
    void EmptyFormatTable();

    std::vector<FormatTableEntry>& Fields() { return fields_; }
    const std::vector<FormatTableEntry>& Fields() const { return fields_; }
    /// The first non-bypass field holding the address, -1 for none.
    int FindInputField(int address) const;
    /// The first field of any kind holding the address, -1 for none.
    int FindField(int address) const;
    /// The table indexes of the field that `index` belongs to: itself, or every segment of its
    /// continued field in order. Bounded by the field count.
    std::vector<int> Segments(int index) const;
    /// The cell addresses of a field through all its segments.
    std::vector<int> FieldCells(int index) const;
    bool FieldModified(int index) const;
    void SetFieldModified(int index, bool on);
    /// Writes 0x00 into every cell of the field (all segments).
    void NullField(int index);
    void RecomputeModified();
    /// The text of a word-wrap field with the runs of nulls inside it squeezed out and the
    /// freed cells at the end blank, as the host reads it.
    std::vector<std::uint8_t> UnwrappedText(int index) const;
    /// Moves each word that straddles a row boundary of a word-wrap field to the next row when the
    /// rest of the field leaves room; a cursor at or after a moved word moves with it.
    void WrapWords(int index, int& cursor);

    void MarkDirty(int address) {
        dirty_.first = std::min(dirty_.first, address);
        dirty_.last = std::max(dirty_.last, address);
    }
    void MarkDirtyRange(int first, int last);
    void MarkAllDirty();
    const DirtyRange& Dirty() const { return dirty_; }
    void ResetDirty() { dirty_ = DirtyRange{}; }

    /// The error row (0-based): the row named by Start Of Header, the last row by default and for
    /// any row beyond the screen.
    int ErrorRow() const;
    /// A Start Of Header row (1-based, 0 = last); held back while the error line is saved.
    void SetErrorRow(int row);
    int ErrorRowSetting() const { return error_row_; }
    void SaveErrorLine();
    /// Writes a saved error line back; false when none was saved.
    bool RestoreErrorLine();
    void DiscardErrorLine();
    bool ErrorLineSaved() const { return error_line_saved_; }
    /// Column 1 gets the attribute byte, the rest of the row nulls, then the text from column 2.
    void ShowErrorMessage(std::uint8_t attribute, std::span<const std::uint8_t> text);

    // State that the data stream and the keyboard read and write directly.
    int write_address = 0;
    int cursor = 0;
    int home = 0;
    int pending_insert_cursor = -1;
    bool formatted = false;
    bool modified = false;
    bool written = false;
    bool order_flag = false;
    std::array<int, 4> words{};  // further words kept for the save image, cleared by a clear
    int resequence_start = 0;
    std::array<std::uint8_t, 3> data_included{};
    int pending_read = 0;
    int read_control_1 = 0;
    int read_control_2 = 0;
    bool field_exit_required = false;
    std::uint8_t highlight_saved = 0xFF;
    int highlight_field = -1;  // the highlighted field's first segment, -1 for none

private:
    /// PutCharacter where an attribute byte is written or overwritten.
    void PutAttributeChange(int address, std::uint8_t c);

    int size_;
    int columns_;
    int rows_;
    std::vector<std::uint16_t> cells_;
    std::vector<ExtendedAttribute> extended_;
    std::vector<FormatTableEntry> fields_;
    DirtyRange dirty_;
    int error_row_ = 0;
    int pending_error_row_ = -1;
    bool error_line_saved_ = false;
    int saved_error_row_ = 0;
    std::vector<std::uint16_t> saved_cells_;
    std::vector<ExtendedAttribute> saved_extended_;
};

}  // namespace keswin::tn5250
