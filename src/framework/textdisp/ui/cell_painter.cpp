#include "framework/textdisp/ui/cell_painter.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <cmath>

#include "framework/emulator/translation_tables.h"

namespace keswin::ui {

namespace {
constexpr const char* kFace = "DejaVu Sans Mono";
constexpr char16_t kScanLine1 = 0x23BA, kScanLine9 = 0x23BD;
}  // namespace

QColor ToQColor(ColorRef c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

QString CellPainter::FaceName() {
    return QString::fromLatin1(kFace);
}

const CellPainter::CellFont& CellPainter::FontFor(int cell_width, int cell_height, bool bold) {
    const Key key{cell_width, cell_height, bold};
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    QFont font(FaceName());
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    // The largest size whose glyphs fit the cell in both directions.
    int pixels = std::max(cell_height, 2);
    for (; pixels > 2; --pixels) {
        font.setPixelSize(pixels);
        const QFontMetricsF metrics(font);
        if (metrics.horizontalAdvance(QLatin1Char('M')) <= cell_width + 0.01 &&
            metrics.height() <= cell_height + 0.01)
            break;
    }
    font.setPixelSize(pixels);
    CellFont entry;
    entry.raw = QRawFont::fromFont(font);
    const QFontMetricsF metrics(font);
    entry.advance = metrics.horizontalAdvance(QLatin1Char('M'));
    entry.baseline = std::floor((cell_height - metrics.height()) / 2.0 + metrics.ascent());
    return fonts_.emplace(key, std::move(entry)).first->second;
}

void CellPainter::PaintRun(QPainter& painter, const CTextDispBuffer& buffer, int absolute_row, int first,
                           int end) {
    const CTextDispRow* row = buffer.RowAtAbsolute(absolute_row);
    if (!row || first >= end) return;
    const CTextDispCell& head = row->cells[static_cast<std::size_t>(first)];
    const RunColours colours =
        buffer.GetCellColors(head.attributes, head.colour_pair, head.explicit_colours, absolute_row);
    const int cw = buffer.cell_width(), ch = buffer.cell_height();
    const int step = row->IsDoubleWidth() ? 2 : 1;
    const auto [x, y] = buffer.CellToPoint(absolute_row, first);
    const QRect rect(x, y, (end - first) * cw, ch);
    painter.fillRect(rect, ToQColor(colours.background));
    const bool non_display = head.attributes & cellattr::NonDisplay;
    if (colours.hidden || non_display) return;
    const bool bold = head.attributes & cellattr::Bold;
    const CellFont& font = FontFor(cw * step, ch, bold);
    text_.clear();
    for (int c = first; c < end; c += step) {
        const CTextDispCell& cell = row->cells[static_cast<std::size_t>(c)];
        const char32_t u = CTranslationTables::UnicodeOf(cell.character_set, cell.character);
        text_.append(QChar(static_cast<char16_t>(u < 0x10000 ? u : U'?')));
    }
    const QList<quint32> all = font.raw.glyphIndexesForString(text_);
    indexes_.clear();
    QList<QPointF> positions;
    positions.reserve(all.size());
    const QColor foreground = ToQColor(colours.foreground);
    const int thickness = std::max(1, ch / 16);
    // Each glyph stands centred on its own cell, so that the grid never drifts.
    const double inset = std::floor((cw * step - font.advance) / 2.0);
    for (qsizetype i = 0; i < all.size() && i < text_.size(); ++i) {
        const int cell_x = x + static_cast<int>(i) * cw * step;
        const char16_t u = text_.at(i).unicode();
        if (u >= kScanLine1 && u <= kScanLine9) {
            // Scan lines 1, 3, 7 and 9 of nine: strokes across the cell, which few faces carry.
            static constexpr int kScan[] = {0, 2, 6, 8};
            const int line_y = y + (kScan[u - kScanLine1] * (ch - thickness) + 4) / 8;
            painter.fillRect(QRect(cell_x, line_y, cw * step, thickness), foreground);
            continue;
        }
        indexes_.append(all[i]);
        positions.append(QPointF(cell_x + inset, y + font.baseline));
    }
    QGlyphRun run;
    run.setRawFont(font.raw);
    run.setGlyphIndexes(indexes_);
    run.setPositions(positions);
    painter.setPen(foreground);
    if (!indexes_.isEmpty()) painter.drawGlyphRun(QPointF(0, 0), run);
    if (colours.underline) {
        const int line_y = y + ch - std::max(1, ch / 16);
        const QRect line(x, line_y, (end - first) * cw, std::max(1, ch / 16));
        if (colours.line_style == RunLineStyle::Solid) {
            painter.fillRect(line, foreground);
        } else {
            // Dashes of three pixels or dots of one, with a gap as long as a dot.
            const int dash = colours.line_style == RunLineStyle::Dashed ? 3 : 1;
            for (int px = line.left(); px <= line.right(); px += dash + 1)
                painter.fillRect(QRect(px, line.top(), std::min(dash, line.right() - px + 1), line.height()),
                                 foreground);
        }
    }
}

void CellPainter::Paint(QPainter& painter, const CTextDispBuffer& buffer, const QRect& area) {
    if (buffer.visible_rows() <= 0 || buffer.cell_height() <= 0) return;
    const CTextDispPage& page = buffer.page();
    const PixelRect& text = buffer.text_rect();
    const QRect text_rect(text.left, text.top, text.Width(), text.Height());
    const QRect clip = area.intersected(text_rect);
    if (clip.isEmpty()) return;
    if (!buffer.screen_shown()) {
        painter.fillRect(clip, ToQColor(buffer.colors().pair(0).background));
        return;
    }
    const CTextDispPos top_left = buffer.PointToCell(clip.left(), clip.top(), true);
    const CTextDispPos bottom_right = buffer.PointToCell(clip.right(), clip.bottom(), true);
    const int last_row = std::min(bottom_right.row, page.end - 1);
    const int last_column =
        std::min(bottom_right.column, std::min(buffer.visible_columns(), buffer.max_columns()) - 1);
    for (int r = top_left.row; r <= last_row; ++r) {
        const CTextDispRow* row = page.Row(r);
        if (!row) continue;
        int start = top_left.column;
        for (int c = start + 1; c <= last_column + 1; ++c) {
            const bool boundary =
                c > last_column || !(row->cells[static_cast<std::size_t>(c)].attributes ==
                                         row->cells[static_cast<std::size_t>(start)].attributes &&
                                     row->cells[static_cast<std::size_t>(c)].character_set ==
                                         row->cells[static_cast<std::size_t>(start)].character_set &&
                                     row->cells[static_cast<std::size_t>(c)].colour_pair ==
                                         row->cells[static_cast<std::size_t>(start)].colour_pair &&
                                     row->cells[static_cast<std::size_t>(c)].explicit_colours ==
                                         row->cells[static_cast<std::size_t>(start)].explicit_colours);
            if (boundary) {
                PaintRun(painter, buffer, r, start, c);
                start = c;
            }
        }
    }
}

}  // namespace keswin::ui
