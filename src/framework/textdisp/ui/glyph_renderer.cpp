#include "framework/textdisp/ui/glyph_renderer.h"

#include <QGlyphRun>
#include <QImage>
#include <QPainter>

#include "framework/emulator/translation_tables.h"
#include "framework/textdisp/display_output.h"

namespace keswin::ui {

namespace {
constexpr int kFirstGlyph = 32;
}

int RenderGlyphRequest(CellPainter& painter, int line_mode_row_offset, GlyphRequest* request) {
    if (!request) return 1;
    // The client's set and size are checked before anything is sized by them.
    GlyphRequestSize size;
    if (!MeasureGlyphRequest(request->character_set, request->width, request->height, &size)) return 1;
    if (request->reset) painter.Reset();
    request->bytes_per_row = size.bytes_per_row;
    request->first = kFirstGlyph;
    request->count = size.glyph_count;
    request->second = kFirstGlyph;
    request->bits.assign(size.buffer_size, 0);
    request->row_offset = line_mode_row_offset;

    const int width = request->width, height = request->height;
    const CellPainter::CellFont& font = painter.FontFor(width, height, false);
    QImage image(width, height * size.glyph_count, QImage::Format_Grayscale8);
    if (image.isNull()) return 1;
    image.fill(Qt::black);
    {
        QPainter glyphs(&image);
        glyphs.setPen(Qt::white);
        for (int i = 0; i < size.glyph_count; ++i) {
            const char32_t u = CTranslationTables::UnicodeOf(request->character_set,
                                                             static_cast<std::uint8_t>(kFirstGlyph + i));
            const QList<quint32> indexes = font.raw.glyphIndexesForString(QString::fromUcs4(&u, 1));
            if (indexes.isEmpty() || indexes.front() == 0) continue;
            QGlyphRun run;
            run.setRawFont(font.raw);
            run.setGlyphIndexes(indexes.first(1));
            run.setPositions({QPointF(0, 0)});
            glyphs.drawGlyphRun(QPointF(0, i * height + font.baseline), run);
        }
    }
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        std::uint8_t* out = request->bits.data() + static_cast<std::size_t>(y) * size.bytes_per_row;
        for (int x = 0; x < width; ++x)
            if (line[x] >= 128) out[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    }
    return 0;
}

}  // namespace keswin::ui
