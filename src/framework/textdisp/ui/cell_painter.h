#pragma once

#include <QColor>
#include <QFont>
#include <QRawFont>
#include <QRect>
#include <map>
#include <vector>

#include "framework/textdisp/text_disp_buffer.h"

class QPainter;

namespace keswin::ui {

/// Paints the cells of a display buffer: runs of equal attributes, each glyph placed on its cell of
/// the grid, in one fixed-pitch face sized to the cell. Keeps one font per cell size and weight.
class CellPainter {
public:
    /// The screen face of every character set.
    static QString FaceName();

    /// Paints the cells under `area` (view pixels).
    void Paint(QPainter& painter, const CTextDispBuffer& buffer, const QRect& area);
    /// Paints one run of cells of an absolute row, from `first` to `end` (exclusive).
    void PaintRun(QPainter& painter, const CTextDispBuffer& buffer, int absolute_row, int first, int end);

    /// The face at the size that fits a cell, with its advance and metrics.
    struct CellFont {
        QRawFont raw;
        double advance = 0;
        double baseline = 0;
    };
    /// The font for a cell size; bold for the bold attribute.
    const CellFont& FontFor(int cell_width, int cell_height, bool bold);
    void Reset() { fonts_.clear(); }

private:
    struct Key {
        int width, height;
        bool bold;
        auto operator<=>(const Key&) const = default;
    };
    std::map<Key, CellFont> fonts_;
    QList<quint32> indexes_;
    QString text_;
};

QColor ToQColor(ColorRef colour);

}  // namespace keswin::ui
