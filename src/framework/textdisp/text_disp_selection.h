#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "framework/textdisp/text_disp_cell.h"

namespace keswin {

class CTextDispBuffer;

/// The text selection of one display page: a range of cells marked with the selected bit, built by
/// the mouse handler (dragging, double-clicking a word) or by the Select Screen commands. It also
/// turns any range of cells into PC text (code page 1252) for the clipboard, files, scripts and
/// printing. Positions are absolute rows of the page.
class CTextDispSelection {
public:
    explicit CTextDispSelection(CTextDispBuffer& buffer) : buffer_(buffer) {}

    void MarkRange(int absolute_row, int first, int last, bool set, bool invalidate);
    void MarkSpan(const CTextDispPos& start, const CTextDispPos& end, bool set, bool invalidate);
    void SetSelection(const CTextDispPos& start, const CTextDispPos& end);
    void SetEndPoint(const CTextDispPos& position);
    void Clear(bool repaint);
    void SelectAll();
    void SelectScreen();
    /// Follows the mouse while the button is down; answers whether a selection exists.
    bool TrackMouse(int x, int y);
    bool SelectWordAt(int x, int y);
    /// The word under a point on its row (on a delimiter, the word after it); false on a blank.
    bool FindWord(int x, int y, CTextDispPos* start, CTextDispPos* end) const;
    /// The word or character under a point, as PC characters.
    std::optional<std::string> GetWordAt(int x, int y) const;
    std::optional<std::uint8_t> GetCharAt(int x, int y) const;

    /// The text of the cells from start to end (absolute); `block` takes the same columns on every
    /// row. Rows are separated by CR LF (the rows between only with `line_breaks`).
    std::string GetText(const CTextDispPos& start, const CTextDispPos& end, bool line_breaks, bool table_form,
                        bool block) const;
    /// Exactly `length` cells from a screen position, continuing on the following rows; empty for a
    /// length of 0 or less or a position off the screen; the range stops at the end of the screen.
    std::string GetTextAt(const CTextDispPos& screen_position, int length, bool line_breaks) const;
    std::optional<std::string> GetSelectedText(bool table_form) const;
    std::optional<std::string> GetSelectionTextAt(int x, int y) const;
    std::string GetScreenText(bool with_history) const;
    std::string GetScreenRowsText(int first_screen_row, bool blank_protected, bool line_breaks);
    /// Writes the selected text to a file. False when there is no selection (the file is not
    /// touched) or the file cannot be written.
    bool CopyToFile(const std::filesystem::path& path) const;
    /// Moves the selection down by `rows` (the screen moved into the history under it).
    void MoveDown(int rows);
    /// Whether the selection lies entirely on the live screen.
    bool IsOnScreen() const;

    bool marking() const { return marking_; }
    bool has_selection() const { return has_selection_; }
    bool block() const { return block_; }
    void set_block(bool block) { block_ = block; }
    bool pointer_outside() const { return pointer_outside_; }
    void clear_pointer_outside() { pointer_outside_ = false; }
    void set_charset_form(bool on) { charset_form_ = on; }
    void set_blank_protected(bool on) { blank_protected_ = on; }
    const CTextDispPos& start() const { return start_; }
    const CTextDispPos& end() const { return end_; }
    std::pair<int, int> last_point() const { return {last_x_, last_y_}; }

private:
    bool IsBlank(std::uint8_t c) const;

    CTextDispBuffer& buffer_;
    bool marking_ = false;
    bool has_selection_ = false;
    bool block_ = false;
    CTextDispPos anchor_, moving_end_, start_, end_;
    int last_x_ = -1, last_y_ = -1;
    bool blank_protected_ = false;
    bool pointer_outside_ = false;
    bool charset_form_ = false;
};

}  // namespace keswin
