#pragma once

#include <cstdint>

namespace keswin {

/// Bits of a display cell's attribute word.
namespace cellattr {
inline constexpr std::uint16_t ColumnSeparator = 0x0001, Underline = 0x0002, Blink = 0x0004, Inverse = 0x0008,
                               Protected = 0x0010, Concealed = 0x0020, Intensified = 0x0040,
                               NonDisplay = 0x0080, Selected = 0x0100, ExplicitForeground = 0x0200,
                               ExplicitBackground = 0x0400, Bold = 0x0800, OutsideFlag = 0x1000,
                               InternetLink = 0x2000, EmailLink = 0x4000;
inline constexpr std::uint16_t HotLinks = InternetLink | EmailLink;
}  // namespace cellattr

/// One character cell of the text screen: a display code, its attribute word, the character set
/// (1 the ordinary text set), the colour pair of the colour block, and explicit colours (low
/// nibble foreground, high nibble background of the 16-colour palette).
struct CTextDispCell {
    std::uint8_t character = ' ';
    std::uint16_t attributes = 0;
    std::uint8_t character_set = 1;
    std::uint8_t colour_pair = 0;
    std::uint8_t explicit_colours = 0x07;

    friend bool operator==(const CTextDispCell&, const CTextDispCell&) = default;
    /// The blank cell: a space in set 1, pair 0, explicit colours 7.
    static constexpr CTextDispCell Blank() { return {}; }
};

/// A position on the display: row, column and a flags word. Positions compare in reading order.
struct CTextDispPos {
    std::int32_t row = 0;
    std::int32_t column = 0;
    std::int32_t flags = 0;

    /// A stride wider than any row.
    static constexpr int kStride = 208;
    int Compare(const CTextDispPos& other) const {
        return (row - other.row) * kStride + column - other.column;
    }
    friend bool operator==(const CTextDispPos& a, const CTextDispPos& b) {
        return a.row == b.row && a.column == b.column;
    }
};

/// A rectangle of cells: first column, end column and end row (both exclusive), top row. All four
/// -1 mean the whole screen.
struct CTextDispRegion {
    std::int32_t first_column = -1;
    std::int32_t end_column = -1;
    std::int32_t end_row = -1;
    std::int32_t top_row = -1;
    bool IsWholeScreen() const {
        return first_column == -1 && end_column == -1 && end_row == -1 && top_row == -1;
    }
};

/// A rectangle of pixels.
struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool IsEmpty() const { return right <= left || bottom <= top; }
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    void Unite(const PixelRect& other) {
        if (other.IsEmpty()) return;
        if (IsEmpty()) {
            *this = other;
            return;
        }
        if (other.left < left) left = other.left;
        if (other.top < top) top = other.top;
        if (other.right > right) right = other.right;
        if (other.bottom > bottom) bottom = other.bottom;
    }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

}  // namespace keswin
