/*
 * Keeps a page's selection both as positions and as a bit in the marked cells, and turns cell
 * ranges into text. A drag fixes an anchor on the first call and moves the other end on later
 * ones; start_ and end_ hold the same two points in order. Changes to a selection unmark the old
 * span before marking the new one, because the bits are found again only through the stored
 * positions and block_. Copying, word lookup and screen reads all end in GetText, which reads
 * cells and leaves the selection as it is.
 */
#include "framework/textdisp/text_disp_selection.h"

#include <algorithm>
#include <cctype>

#include "framework/emulator/translation_tables.h"
#include "framework/textdisp/text_disp_buffer.h"
#include "platform/files.h"

namespace keswin {

namespace {

// The characters , . : = are in both sets and so bound a word on either side; brackets are in one
// set only, which matters to the rightward scan in FindWord.
constexpr std::string_view kOpeningDelimiters = "(,.:<=[";
constexpr std::string_view kClosingDelimiters = "),.:=>]";

bool IsOpening(std::uint8_t c) {
    return kOpeningDelimiters.find(static_cast<char>(c)) != std::string_view::npos;
}
bool IsClosing(std::uint8_t c) {
    return kClosingDelimiters.find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

// A zero cell counts as blank. The unsigned type keeps the argument within the range that
// std::isspace accepts.
bool CTextDispSelection::IsBlank(std::uint8_t c) const {
    return c == 0 || std::isspace(c);
}

void CTextDispSelection::MarkRange(int absolute_row, int first, int last, bool set, bool invalidate) {
    // The const reference selects the const Row, which answers with blank_row for an unwritten
    // slot; the non-const one would create the cells.
    const CTextDispPage& p = buffer_.page();
    // A row not yet written holds no selection to clear, and clearing must not make its cells.
    if (!set && p.Row(absolute_row) == &p.blank_row) return;
    CTextDispRow* row = buffer_.RowAtAbsolute(absolute_row);
    if (!row) return;
    // Callers may pass the full row width as the last column, so the range is cut to the right
    // edge of the view and then to the cells that exist. A range left empty by this marks nothing.
    last = std::min(last, p.column_offset + buffer_.visible_columns() - 1);
    last = std::min(last, static_cast<int>(row->cells.size()) - 1);
    first = std::max(first, 0);
    for (int c = first; c <= last; ++c) {
        auto& attributes = row->cells[static_cast<std::size_t>(c)].attributes;
        if (set)
            attributes |= cellattr::Selected;
        else
            attributes &= static_cast<std::uint16_t>(~cellattr::Selected);
    }
    if (invalidate) buffer_.InvalidateCells(absolute_row, first, last, true);
}

// The ends may come in either order. From row 10, column 5 to row 12, column 3, a flowing
// selection takes row 10 from column 5 on, all of row 11 and columns 0 to 3 of row 12; a block
// takes columns 3 to 5 on the three rows.
void CTextDispSelection::MarkSpan(const CTextDispPos& a, const CTextDispPos& b, bool set, bool invalidate) {
    const CTextDispPos& s = a.Compare(b) <= 0 ? a : b;
    const CTextDispPos& e = a.Compare(b) <= 0 ? b : a;
    const int right = buffer_.max_columns() - 1;
    if (s.row == e.row) {
        MarkRange(s.row, std::min(s.column, e.column), std::max(s.column, e.column), set, invalidate);
        return;
    }
    for (int r = s.row; r <= e.row; ++r) {
        if (block_)
            MarkRange(r, std::min(s.column, e.column), std::max(s.column, e.column), set, invalidate);
        else if (r == s.row)
            MarkRange(r, s.column, right, set, invalidate);
        else if (r == e.row)
            MarkRange(r, 0, e.column, set, invalidate);
        else
            MarkRange(r, 0, right, set, invalidate);
    }
}

// The anchor stays where the selection began, so dragging back across it swaps start_ and end_
// without losing the fixed end. No cell is marked here.
void CTextDispSelection::SetEndPoint(const CTextDispPos& position) {
    moving_end_ = position;
    if (anchor_.Compare(position) <= 0) {
        start_ = anchor_;
        end_ = position;
    } else {
        start_ = position;
        end_ = anchor_;
    }
}

// Marks on top of whatever is already marked, so callers clear an earlier selection first.
void CTextDispSelection::SetSelection(const CTextDispPos& start, const CTextDispPos& end) {
    marking_ = has_selection_ = true;
    anchor_ = start;
    SetEndPoint(end);
    MarkSpan(start, end, true, true);
    buffer_.UpdateView(false, false);
}

void CTextDispSelection::Clear(bool repaint) {
    // Tests marking_ rather than has_selection_, so a press that has not yet selected anything is
    // also reset.
    if (!marking_) return;
    // The bits must go while the positions and block_ still describe the old span.
    MarkSpan(start_, end_, false, repaint);
    marking_ = has_selection_ = false;
    if (repaint) {
        buffer_.UpdateView(false, false);
        start_ = end_ = moving_end_ = anchor_;
    }
}

void CTextDispSelection::SelectAll() {
    // Clearing comes before block_ changes: MarkSpan uses it to find the cells to unmark, and a
    // block whose start column is right of its end column would otherwise keep some marks.
    Clear(true);
    const CTextDispPage& p = buffer_.page();
    block_ = false;
    SetSelection({p.oldest, 0, 0}, {p.end - 1, buffer_.visible_columns() - 1, 0});
}

void CTextDispSelection::SelectScreen() {
    Clear(true);
    const CTextDispPage& p = buffer_.page();
    block_ = false;
    // The end row is exclusive in the page, hence the minus one; history above the top row is left
    // out.
    SetSelection({p.top, 0, 0}, {p.end - 1, buffer_.visible_columns() - 1, 0});
}

bool CTextDispSelection::TrackMouse(int x, int y) {
    // A repeated point is skipped only while the pointer is inside. Outside, repeated calls with
    // the same point are what keep the view scrolling.
    if (marking_ && x == last_x_ && y == last_y_ && !pointer_outside_) return has_selection_;
    last_x_ = x;
    last_y_ = y;
    CTextDispPos cell = buffer_.PointToCell(x, y, true);
    // The first call only sets the anchor. Nothing is marked until a later call, so a plain click
    // selects no cell.
    if (!marking_) {
        anchor_ = moving_end_ = start_ = end_ = cell;
        has_selection_ = false;
        marking_ = true;
        return false;
    }
    const PixelRect& text = buffer_.text_rect();
    bool scrolled = false;
    if (text.Contains(x, y)) {
        pointer_outside_ = false;
    } else {
        pointer_outside_ = true;
        const CTextDispPage& p = buffer_.page();
        // At most one scroll step is made per call, and vertical scrolling goes before horizontal
        // when the pointer is past a corner. The rows stop at the oldest history row above and the
        // live screen below.
        if (y < text.top && p.first_visible_row > p.oldest) {
            buffer_.OnVScroll(0, 0);
            scrolled = true;
        } else if (y >= text.bottom && p.first_visible_row < p.top) {
            buffer_.OnVScroll(1, 0);
            scrolled = true;
        } else if (x < text.left && p.first_visible_column > 0) {
            buffer_.OnHScroll(0, 0);
            scrolled = true;
        } else if (x >= text.right && p.first_visible_column < p.horizontal_range) {
            buffer_.OnHScroll(1, 0);
            scrolled = true;
        }
        // After a scroll the same point lies over a different cell, so it is looked up again.
        cell = buffer_.PointToCell(x, y, true);
    }
    if (cell == moving_end_ && has_selection_ && !scrolled) return true;
    if (cell.Compare(anchor_) > 0 && x < text.left + buffer_.cell_width() && moving_end_.column == 0 &&
        cell.column == 0 && cell.row > anchor_.row) {
        // Dragging forward into the left margin ends the selection at the end of the line above.
        cell.row -= 1;
        // With 80 visible columns, row 13, column 0 becomes row 12, column 79.
        cell.column = buffer_.visible_columns() - 1;
    }
    // Unmarking first matters because the spans overlap: in the other order the shared cells would
    // lose their new marks. It also has to precede SetEndPoint, which overwrites start_ and end_.
    MarkSpan(start_, end_, false, true);
    MarkSpan(anchor_, cell, true, true);
    SetEndPoint(cell);
    has_selection_ = true;
    buffer_.UpdateView(false, false);
    return true;
}

bool CTextDispSelection::FindWord(int x, int y, CTextDispPos* start, CTextDispPos* end) const {
    const CTextDispPos cell = buffer_.PointToCell(x, y, true);
    const int last_column = std::min(buffer_.visible_columns(), buffer_.max_columns()) - 1;
    // A cell that does not exist reads as a space and so ends a word.
    auto code = [&](int column) -> std::uint8_t {
        const CTextDispCell* c = buffer_.CellAtAbsolute(cell.row, column);
        return c ? c->character : ' ';
    };
    if (cell.column < 0 || cell.column > last_column) return false;
    // No word on a blank.
    if (IsBlank(code(cell.column))) return false;
    // Leftwards from the point to column 0 or to a blank or delimiter, which the word leaves out:
    // a click on a delimiter takes the word that follows it.
    int s = cell.column;
    while (true) {
        const std::uint8_t c = code(s);
        if (IsBlank(c) || IsOpening(c) || IsClosing(c)) {
            ++s;
            break;
        }
        if (s == 0) break;
        --s;
    }
    // Rightwards to a blank or a closing delimiter, never past the row.
    int e = s;
    // Only closing delimiters stop this scan. In "f(x)" at the start of a row, a point on f gives
    // "f(x", while a point on x gives "x", since the leftward scan does stop at the bracket.
    while (e <= last_column) {
        const std::uint8_t c = code(e);
        if (IsBlank(c) || IsClosing(c)) break;
        ++e;
    }
    --e;
    // An empty word (a delimiter at the end of the row or before a blank) is none; one character
    // is a word unless it opens.
    if (e < s) return false;
    // With "((" before a blank, a point on the first bracket leaves both ends on the second, which
    // is refused.
    if (s == e && IsOpening(code(s))) return false;
    *start = {cell.row, s, 0};
    *end = {cell.row, e, 0};
    return true;
}

bool CTextDispSelection::SelectWordAt(int x, int y) {
    if (!buffer_.text_rect().Contains(x, y)) {
        buffer_.RequestFullRelayout();
        buffer_.UpdateView(true, false);
        return has_selection_;
    }
    CTextDispPos s, e;
    // Where there is no word, the earlier selection stays, so a true result can refer to that one.
    if (FindWord(x, y, &s, &e)) {
        Clear(true);
        block_ = false;
        SetSelection(s, e);
    }
    return has_selection_;
}

std::optional<std::string> CTextDispSelection::GetWordAt(int x, int y) const {
    CTextDispPos s, e;
    if (!FindWord(x, y, &s, &e)) return std::nullopt;
    return GetText(s, e, false, false, false);
}

std::optional<std::uint8_t> CTextDispSelection::GetCharAt(int x, int y) const {
    const CTextDispPos cell = buffer_.PointToCell(x, y, true);
    const CTextDispCell* c = buffer_.CellAtAbsolute(cell.row, cell.column);
    if (!c) return std::nullopt;
    // Reading through GetText applies the same translation and blanking as copying: outside the
    // charset form, a hidden cell gives a space, not an empty result.
    const std::string text = GetText(cell, cell, false, false, false);
    if (text.empty()) return std::nullopt;
    return static_cast<std::uint8_t>(text[0]);
}

std::string CTextDispSelection::GetText(const CTextDispPos& a, const CTextDispPos& b, bool line_breaks,
                                        bool table_form, bool block) const {
    const CTextDispPos& s = a.Compare(b) <= 0 ? a : b;
    const CTextDispPos& e = a.Compare(b) <= 0 ? b : a;
    const int last_visible = buffer_.visible_columns() - 1;
    CTranslationTables* tables = buffer_.translation_tables();
    std::string out;
    // In this form the text begins with a zero byte, then has two bytes for each cell, the
    // character set and the untranslated character. Line breaks get a byte 1 in front, and
    // table_form has no effect.
    if (charset_form_) out.push_back('\0');
    auto line_break = [&] {
        if (charset_form_) out.push_back(1);
        out += "\r\n";
    };
    for (int r = s.row; r <= e.row; ++r) {
        int first, last;
        if (s.row == e.row || block) {
            first = std::min(s.column, e.column);
            last = std::max(s.column, e.column);
        } else if (r == s.row) {
            first = s.column;
            last = last_visible;
        } else if (r == e.row) {
            first = 0;
            last = e.column;
        } else {
            first = 0;
            last = last_visible;
        }
        first = std::max(first, 0);
        std::string row_text;
        bool leading = true, in_blanks = false;
        for (int c = first; c <= last; ++c) {
            const CTextDispCell* cell = buffer_.CellAtAbsolute(r, c);
            // The row ends at the first missing cell, so a last column beyond the row is harmless.
            if (!cell) break;
            // Hidden cells, and protected ones when asked for, become spaces, so their content is
            // not copied and the columns after them keep their place.
            const bool hidden = cell->attributes & (cellattr::NonDisplay | cellattr::Concealed);
            const bool blank_protected = blank_protected_ && (cell->attributes & cellattr::Protected);
            if (charset_form_) {
                if (blank_protected || hidden) {
                    row_text.push_back(1);
                    row_text.push_back(' ');
                } else {
                    row_text.push_back(static_cast<char>(cell->character_set));
                    row_text.push_back(static_cast<char>(cell->character));
                }
                continue;
            }
            std::uint8_t ch = ' ';
            if (!blank_protected && !hidden) {
                ch = tables ? tables->CellToPcChar({cell->character, cell->character_set}) : cell->character;
                if (ch == 0) ch = ' ';
            }
            // Leading and trailing blanks are dropped and each run between texts, even a single
            // space, becomes one tab: "  AB   C " gives "AB", a tab and "C".
            if (table_form) {
                if (ch == ' ') {
                    if (!leading) in_blanks = true;
                    continue;
                }
                if (in_blanks) row_text.push_back('\t');
                in_blanks = false;
                leading = false;
            }
            row_text.push_back(static_cast<char>(ch));
        }
        out += row_text;
        // The first row is followed by a break even without line_breaks: rows A, B and C then give
        // A, a break and BC. The last row gets none.
        if (r < e.row && (r == s.row || line_breaks)) line_break();
    }
    return out;
}

std::string CTextDispSelection::GetTextAt(const CTextDispPos& position, int length, bool line_breaks) const {
    const int columns = buffer_.visible_columns();
    const int rows = buffer_.visible_rows();
    if (length <= 0 || columns <= 0 || position.row < 0 || position.row >= rows || position.column < 0 ||
        position.column >= columns)
        return {};
    // Positions are counted as one run of cells. With 80 columns, 4 cells from row 1, column 78
    // end at index 161, which is row 2, column 1. On 24 rows the index stops at 1919.
    const long last_index =
        std::min<long>(static_cast<long>(position.row) * columns + position.column + length - 1,
                       static_cast<long>(rows) * columns - 1);
    const int top = buffer_.page().top;
    const CTextDispPos start{top + position.row, position.column, 0};
    const CTextDispPos end{top + static_cast<int>(last_index / columns),
                           static_cast<int>(last_index % columns), 0};
    return GetText(start, end, line_breaks, false, false);
}

std::optional<std::string> CTextDispSelection::GetSelectedText(bool table_form) const {
    if (!has_selection_) return std::nullopt;
    return GetText(start_, end_, true, table_form, block_);
}

std::optional<std::string> CTextDispSelection::GetSelectionTextAt(int x, int y) const {
    if (!has_selection_) return std::nullopt;
    const CTextDispPos cell = buffer_.PointToCell(x, y, true);
    bool inside = start_.Compare(cell) <= 0 && cell.Compare(end_) <= 0;
    // Reading order is not enough for a block: between row 2, column 10 and row 5, column 20, it
    // would accept row 3, column 40, which lies outside the rectangle.
    if (block_)
        inside = cell.row >= start_.row && cell.row <= end_.row &&
                 cell.column >= std::min(start_.column, end_.column) &&
                 cell.column <= std::max(start_.column, end_.column);
    if (!inside) return std::nullopt;
    return GetSelectedText(false);
}

std::string CTextDispSelection::GetScreenText(bool with_history) const {
    const CTextDispPage& p = buffer_.page();
    return GetText({with_history ? p.oldest : p.top, 0, 0}, {p.end - 1, buffer_.visible_columns() - 1, 0},
                   true, false, false);
}

std::string CTextDispSelection::GetScreenRowsText(int first_screen_row, bool blank_protected,
                                                  bool line_breaks) {
    const CTextDispPage& p = buffer_.page();
    // The inner maximum keeps the upper bound from falling below zero when there are no visible
    // rows, which std::clamp does not allow.
    first_screen_row = std::clamp(first_screen_row, 0, std::max(buffer_.visible_rows() - 1, 0));
    // GetText takes this setting from the member, so it is swapped for one call and put back for
    // later copies.
    const bool saved = blank_protected_;
    blank_protected_ = blank_protected;
    std::string text = GetText({p.top + first_screen_row, 0, 0},
                               {p.end - 1, buffer_.visible_columns() - 1, 0}, line_breaks, false, false);
    blank_protected_ = saved;
    return text;
}

// The write's result converts to true on failure, hence the negation at the end.
bool CTextDispSelection::CopyToFile(const std::filesystem::path& path) const {
    const auto text = GetSelectedText(false);
    if (!text) return false;
    // A failed or interrupted copy leaves a file that was there as it was.
    return !files::WriteFileAtomically(path, *text);
}

// Shifts the four positions together so that a drag in progress keeps its anchor. Cell marks are
// not touched.
void CTextDispSelection::MoveDown(int rows) {
    anchor_.row += rows;
    moving_end_.row += rows;
    start_.row += rows;
    end_.row += rows;
}

bool CTextDispSelection::IsOnScreen() const {
    const CTextDispPage& p = buffer_.page();
    // SetEndPoint keeps start_ before end_, so testing the first row against the top and the last
    // against the exclusive end covers the rows between.
    return start_.row >= p.top && end_.row < p.end;
}

}  // namespace keswin
