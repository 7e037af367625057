/*
 * Keeps the screen image in step as cells are written: each change of an attribute byte or
 * extended attribute is carried forward over the cells it governs, so a reader can take a cell's
 * attributes from the cell itself. Field operations work on index lists from Segments and address
 * lists from FieldCells, so a continued field is edited as one run of cells. Changes widen a
 * single dirty range until it is reset. The error line has its own cycle: save the row, show a
 * message over it, then restore or discard the saved copy.
 */
#include "emulator5250/engine/presentation_space.h"

#include <algorithm>

namespace keswin::tn5250 {

// The cell vectors are sized from size_, which is declared before them and so is initialised
// first. The save buffers hold exactly one row.
C5250PresentationSpace::C5250PresentationSpace(int columns, int rows)
    : size_(columns * rows),
      columns_(columns),
      rows_(rows),
      cells_(size_, kBlankCell),
      extended_(size_),
      saved_cells_(columns),
      saved_extended_(columns) {
    MarkAllDirty();
}

// An attribute byte maps to its index by subtracting 0x20, so 0x22 gives 0x02. Its own high byte
// is not used, since that only describes how the attribute cell itself is drawn.
std::uint8_t C5250PresentationSpace::AttributeInEffect(int address) const {
    const std::uint8_t c = Character(address);
    return IsAttributeByte(c) ? static_cast<std::uint8_t>(c - 0x20) : AttributeIndex(address);
}

// Writing 0x28 at cell 10 stores 0x0F28 there and gives the cells from 11 on index 0x08, up to the
// next attribute byte. Typing a character over it later gives that same run the index in effect at
// cell 9.
void C5250PresentationSpace::PutAttributeChange(int address, std::uint8_t c) {
    MarkDirty(address);
    int propagate = 0;
    if (IsAttributeByte(c)) {
        // An attribute cell shows blank: its own index is that of a non-display attribute.
        cells_[address] = static_cast<std::uint16_t>(0x0F00 | c);
        propagate = c - 0x20;
    } else {
        // A character over an attribute byte takes the attribute in effect before it.
        const int before = address == 0 ? 0 : AttributeInEffect(address - 1);
        cells_[address] = static_cast<std::uint16_t>((before << 8) | c);
        propagate = before;
    }
    // The carry stops at the end of the screen and does not wrap to cell 0.
    int i = address + 1;
    for (; i < size_ && !IsAttributeByte(cells_[i] & 0xFF); ++i)
        cells_[i] = static_cast<std::uint16_t>((propagate << 8) | (cells_[i] & 0xFF));
    // The range keeps only its lowest and highest address, so marking the last cell changed covers
    // all those between.
    if (i > address + 1) MarkDirty(i - 1);
    written = true;
}

// Gives the same result as WriteCharacter byte by byte, including the wrap after the last cell. An
// empty run changes nothing, not even the written flag.
void C5250PresentationSpace::WriteCharacters(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return;
    int a = Wrap(write_address);
    for (const std::uint8_t c : bytes) {
        const std::uint16_t old = cells_[a];
        if (IsAttributeByte(c) || IsAttributeByte(old & 0xFF)) {
            PutAttributeChange(a, c);
        } else {
            cells_[a] = static_cast<std::uint16_t>((old & 0xFF00) | c);
            MarkDirty(a);
        }
        if (++a == size_) a = 0;
    }
    written = true;
    write_address = a;
}

// Nothing is carried forward and written stays as it is, so the caller must supply a cell whose
// index already fits its neighbours.
void C5250PresentationSpace::SetCell(int address, std::uint16_t cell) {
    cells_[address] = cell;
    MarkDirty(address);
}

namespace {

// Stores the value set at a cell and carries the value in effect forward to the next cell that
// has its own value. `set` and `effect` select the plane.
template <typename Set, typename Effect>
void SetExtendedPlane(std::vector<ExtendedAttribute>& plane, int address, std::uint8_t value, Set set,
                      Effect effect) {
    if (plane[address].*set == value) return;
    plane[address].*set = value;
    // Zero removes the cell's own value, so it inherits from the cell before, or takes the default
    // 0x80 at cell 0. A set value of 0x80 is different: it starts a run of the default.
    const std::uint8_t in_effect = value != 0 ? value : address == 0 ? 0x80 : plane[address - 1].*effect;
    plane[address].*effect = in_effect;
    for (std::size_t i = address + 1; i < plane.size() && plane[i].*set == 0; ++i)
        plane[i].*effect = in_effect;
}

}  // namespace

void C5250PresentationSpace::SetPrimary(int address, std::uint8_t value) {
    SetExtendedPlane(extended_, address, value, &ExtendedAttribute::primary_set, &ExtendedAttribute::primary);
    // The carry may reach the last cell, so everything from here on counts as changed.
    MarkDirtyRange(address, size_ - 1);
}

void C5250PresentationSpace::SetColour(int address, std::uint8_t value) {
    // 0x81 is stored as 0x80, so both select the default colour.
    if (value == 0x81) value = 0x80;
    SetExtendedPlane(extended_, address, value, &ExtendedAttribute::colour_set, &ExtendedAttribute::colour);
    MarkDirtyRange(address, size_ - 1);
}

void C5250PresentationSpace::ResetExtended() {
    std::fill(extended_.begin(), extended_.end(), ExtendedAttribute{});
    MarkAllDirty();
}

// Copies the set and effective values as given, without carrying them forward.
void C5250PresentationSpace::SetExtendedRaw(int address, const ExtendedAttribute& value) {
    extended_[address] = value;
    MarkDirty(address);
}

// The cursor, the field list and any saved error line are left alone; EmptyFormatTable drops the
// fields.
void C5250PresentationSpace::Clear() {
    ResetExtended();
    std::fill(cells_.begin(), cells_.end(), kBlankCell);
    write_address = 0;
    home = 0;
    modified = false;
    written = false;
    formatted = false;
    words = {};
    MarkAllDirty();
}

// highlight_field is an index into the table, so it must be reset along with it. Error row 0 means
// the last row again.
void C5250PresentationSpace::EmptyFormatTable() {
    fields_.clear();
    highlight_field = -1;
    highlight_saved = 0xFF;
    error_row_ = 0;
    resequence_start = 0;
    modified = false;
}

int C5250PresentationSpace::FindInputField(int address) const {
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (!fields_[i].Bypass() && fields_[i].Contains(address)) return static_cast<int>(i);
    return -1;
}

int C5250PresentationSpace::FindField(int address) const {
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i].Contains(address)) return static_cast<int>(i);
    return -1;
}

// With entries 3, 4 and 5 as first, middle and last, any of the three gives {3, 4, 5}. An invalid
// index gives an empty list, which makes the methods built on it do nothing.
std::vector<int> C5250PresentationSpace::Segments(int index) const {
    if (index < 0 || index >= static_cast<int>(fields_.size())) return {};
    if (fields_[index].ContinuedSegment() == Segment::kNone) return {index};
    int first = index;
    while (first > 0 && fields_[first].ContinuedSegment() != Segment::kFirst) {
        // Stops at an entry that cannot precede this one in a chain, so a chain without a first
        // segment begins at its earliest connected entry.
        const Segment before = fields_[first - 1].ContinuedSegment();
        if (before != Segment::kFirst && before != Segment::kMiddle) break;
        --first;
    }
    std::vector<int> out{first};
    if (fields_[first].ContinuedSegment() == Segment::kLast) return out;
    for (int i = first + 1; i < static_cast<int>(fields_.size()); ++i) {
        const Segment s = fields_[i].ContinuedSegment();
        if (s == Segment::kMiddle) {
            out.push_back(i);
        } else {
            // A last segment closes the chain and belongs to it; any other kind starts something
            // else.
            if (s == Segment::kLast) out.push_back(i);
            break;
        }
    }
    return out;
}

std::vector<int> C5250PresentationSpace::FieldCells(int index) const {
    std::vector<int> out;
    for (int segment : Segments(index))
        for (int a = fields_[segment].start; a < fields_[segment].end; ++a) out.push_back(a);
    return out;
}

bool C5250PresentationSpace::FieldModified(int index) const {
    for (int segment : Segments(index))
        if (fields_[segment].Modified()) return true;
    return false;
}

void C5250PresentationSpace::SetFieldModified(int index, bool on) {
    for (int segment : Segments(index)) {
        auto& word = fields_[segment].format_word;
        word = on ? (word | ffw::kModified) : (word & ~ffw::kModified);
    }
    // Clearing one field does not clear the screen's flag, since another may still be modified;
    // RecomputeModified settles that.
    if (on) modified = true;
}

void C5250PresentationSpace::NullField(int index) {
    for (int a : FieldCells(index)) PutCharacter(a, 0x00);
}

void C5250PresentationSpace::RecomputeModified() {
    modified = std::any_of(fields_.begin(), fields_.end(), [](const auto& f) { return f.Modified(); });
}

// The result is as long as the field. Cells A, null, null, B, null become A, B, 0x40, 0x40, null:
// only nulls before the last character turn into blanks.
std::vector<std::uint8_t> C5250PresentationSpace::UnwrappedText(int index) const {
    const auto cells = FieldCells(index);
    std::vector<std::uint8_t> text;
    int last = -1;
    for (int i = 0; i < static_cast<int>(cells.size()); ++i)
        if (Character(cells[i]) != 0x00) last = i;
    std::size_t freed = 0;
    for (int i = 0; i <= last; ++i) {
        if (Character(cells[i]) != 0x00)
            text.push_back(Character(cells[i]));
        else
            ++freed;
    }
    text.insert(text.end(), freed, 0x40);
    for (std::size_t i = text.size(); i < cells.size(); ++i) text.push_back(0x00);
    return text;
}

void C5250PresentationSpace::WrapWords(int index, int& cursor) {
    const auto cells = FieldCells(index);
    const int n = static_cast<int>(cells.size());
    const auto word = [&](int i) {
        const std::uint8_t c = Character(cells[i]);
        return c != 0x00 && c != 0x40;
    };
    // Boundaries are taken from the top down because a moved word shifts the text that later ones
    // examine.
    for (int b = 1; b < n; ++b) {
        if (RowOf(cells[b]) == RowOf(cells[b - 1]) || !word(b - 1) || !word(b)) continue;
        int s = b - 1;
        while (s > 0 && word(s - 1) && RowOf(cells[s - 1]) == RowOf(cells[b - 1])) --s;
        if (s == 0 || RowOf(cells[s - 1]) != RowOf(cells[b - 1])) continue;  // the word fills its row
        // If a field starts at column index 70 of an 80-column row and a word fills its cells 6 to
        // 11, then b is 10, s is 6 and shift is 4. The word moves to cells 10 to 15 and cells 6 to
        // 9 become null.
        const int shift = b - s;
        int room = 0;
        for (int i = n - 1; i >= 0 && !word(i); --i) ++room;
        if (room < shift) continue;
        // Runs from the end so that each source cell is read before it is overwritten.
        for (int i = n - 1; i >= s + shift; --i) PutCharacter(cells[i], Character(cells[i - shift]));
        for (int i = s; i < b; ++i) PutCharacter(cells[i], 0x00);
        const auto at = std::find(cells.begin(), cells.end(), cursor) - cells.begin();
        // A cursor outside the field gives at equal to n and stays put.
        if (at < n && at >= s && at + shift < n) cursor = cells[at + shift];
    }
}

void C5250PresentationSpace::MarkDirtyRange(int first, int last) {
    MarkDirty(first);
    MarkDirty(last);
}

void C5250PresentationSpace::MarkAllDirty() {
    MarkDirtyRange(0, size_ - 1);
    dirty_.full = true;
}

int C5250PresentationSpace::ErrorRow() const {
    // On 24 rows, settings 0, 24 and 25 all give row 23, while 1 gives row 0.
    if (error_row_ <= 0 || error_row_ > rows_) return rows_ - 1;
    return error_row_ - 1;
}

// Holding the row back keeps ErrorRow on the saved row while a message covers it.
void C5250PresentationSpace::SetErrorRow(int row) {
    if (error_line_saved_)
        pending_error_row_ = row;
    else
        error_row_ = row;
}

void C5250PresentationSpace::SaveErrorLine() {
    // Without this, a second save would keep the message in place of the original row. It also
    // applies a held-back row before ErrorRow is read.
    if (error_line_saved_) RestoreErrorLine();
    saved_error_row_ = ErrorRow();
    const int base = saved_error_row_ * columns_;
    for (int c = 0; c < columns_; ++c) {
        saved_cells_[c] = cells_[base + c];
        saved_extended_[c] = extended_[base + c];
    }
    error_line_saved_ = true;
}

bool C5250PresentationSpace::RestoreErrorLine() {
    if (!error_line_saved_) return false;
    const int base = saved_error_row_ * columns_;
    for (int c = 0; c < columns_; ++c) {
        cells_[base + c] = saved_cells_[c];
        extended_[base + c] = saved_extended_[c];
    }
    MarkDirtyRange(base, base + columns_ - 1);
    error_line_saved_ = false;
    if (pending_error_row_ >= 0) {
        error_row_ = pending_error_row_;
        pending_error_row_ = -1;
    }
    return true;
}

// Leaves the screen as it stands and forgets the copy, but still applies a held-back error row.
void C5250PresentationSpace::DiscardErrorLine() {
    error_line_saved_ = false;
    if (pending_error_row_ >= 0) {
        error_row_ = pending_error_row_;
        pending_error_row_ = -1;
    }
}

// Overwrites the row without saving it, so SaveErrorLine must come first if it is to return.
// Attribute 0x22 gives 0x0F22 in the first cell and index 0x02 in the rest.
void C5250PresentationSpace::ShowErrorMessage(std::uint8_t attribute, std::span<const std::uint8_t> text) {
    const int base = ErrorRow() * columns_;
    const std::uint16_t index = static_cast<std::uint16_t>((attribute - 0x20) << 8);
    cells_[base] = static_cast<std::uint16_t>(0x0F00 | attribute);
    extended_[base] = ExtendedAttribute{0, 0x80, 0, 0x80};
    for (int c = 1; c < columns_; ++c) {
        cells_[base + c] = index;
        extended_[base + c] = ExtendedAttribute{0, 0x80, 0, 0x80};
    }
    const int count = std::min<int>(static_cast<int>(text.size()), columns_ - 1);
    // Text beyond the row is cut off. Attribute bytes in it become blanks, as they would otherwise
    // count as attribute cells.
    for (int i = 0; i < count; ++i)
        cells_[base + 1 + i] =
            static_cast<std::uint16_t>(index | (IsAttributeByte(text[i]) ? 0x40 : text[i]));
    MarkDirtyRange(base, base + columns_ - 1);
}

}  // namespace keswin::tn5250
