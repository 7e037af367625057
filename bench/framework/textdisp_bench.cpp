// Painting a full screen of cells against a bare QPainter drawing the same text, and what one
// keystroke costs: the cell written, the rectangle it invalidates, and painting just that.

#include <benchmark/benchmark.h>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "framework/emulator/translation_tables.h"
#include "framework/textdisp/text_disp_buffer.h"
#include "framework/textdisp/ui/cell_painter.h"

namespace keswin {
namespace {

// Stands in for a window of 80 by 24 cells, each 10 by 20 pixels. It draws nothing and only
// gathers invalidated rectangles in dirty, which grows until the bench clears it.
class FixedSurface : public DisplaySurface {
public:
    PixelRect ClientRect() override { return {0, 0, 800, 480}; }
    void Invalidate(const PixelRect& rect) override { dirty.Unite(rect); }
    void InvalidateAll() override { dirty = ClientRect(); }
    bool StartTimer(int, int) override { return true; }
    void StopTimer(int) override {}
    PixelRect dirty;
};

// The buffer keeps company with the three members whose addresses it is given, so it is declared
// last: they are built before it and destroyed after it.
struct Screen {
    Screen() : buffer(&surface, &output, &tables, nullptr) {
        buffer.SetTerminalModel(FindTerminalModel(21));
        buffer.LayoutPage();
        for (int r = 0; r < 24; ++r)
            for (int c = 0; c < 80; ++c) {
                CTextDispCell cell;
                // The characters run from '!' to 'z' and start again after 90 cells, so row 1,
                // column 10 (cell 90) shows '!' again. No cell is blank, which leaves a glyph to
                // draw everywhere.
                cell.character = static_cast<std::uint8_t>('!' + (r * 80 + c) % 90);
                cell.colour_pair = static_cast<std::uint8_t>((c / 10) % 8);  // eight runs a row
                buffer.PutCell({r, c, 0}, cell, false);
            }
    }
    FixedSurface surface;
    CDisplayOutput output{nullptr};
    CTranslationTables tables;
    CTextDispBuffer buffer;
};

void BM_FullRepaint(benchmark::State& state) {
    Screen screen;
    ui::CellPainter painter;
    QImage image(800, 480, QImage::Format_RGB32);
    for (auto _ : state) {
        // The painter lives for one pass, so the cost of beginning and ending it on the image is
        // part of the figure, here and in the bare version alike.
        QPainter p(&image);
        p.fillRect(image.rect(), Qt::black);
        painter.Paint(p, screen.buffer, image.rect());
    }
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMicrosecond);

// The same text, the same runs and colours, drawn the plain way: one drawText a run.
void BM_BareQPainter(benchmark::State& state) {
    // Used only as the source of the characters. The strings are built before the timed loop, so
    // the loop measures drawing and no text conversion.
    Screen screen;
    QImage image(800, 480, QImage::Format_RGB32);
    QFont font(ui::CellPainter::FaceName());
    font.setPixelSize(16);
    std::vector<QString> runs;
    for (int r = 0; r < 24; ++r)
        for (int run = 0; run < 8; ++run) {
            QString text;
            for (int c = run * 10; c < run * 10 + 10; ++c)
                text.append(QChar(screen.buffer.CellAt(r, c)->character));
            runs.push_back(text);
        }
    // Indexed by run, which equals the colour_pair that Screen gives those ten columns.
    const QColor colours[8] = {Qt::white, Qt::white, Qt::red,   Qt::red,
                               Qt::blue,  Qt::blue,  Qt::green, Qt::green};
    for (auto _ : state) {
        QPainter p(&image);
        p.fillRect(image.rect(), Qt::black);
        p.setFont(font);
        for (int r = 0; r < 24; ++r)
            for (int run = 0; run < 8; ++run) {
                p.fillRect(QRect(run * 100, r * 20, 100, 20), Qt::black);
                p.setPen(colours[run]);
                // The text position is a baseline, 15 pixels below the top of a 20-pixel row. Runs
                // are stored row by row, eight to a row, so row 2, run 3 is runs[19].
                p.drawText(QPointF(run * 100, r * 20 + 15), runs[static_cast<std::size_t>(r * 8 + run)]);
            }
    }
}
BENCHMARK(BM_BareQPainter)->Unit(benchmark::kMicrosecond);

void BM_KeystrokeRepaint(benchmark::State& state) {
    Screen screen;
    ui::CellPainter painter;
    QImage image(800, 480, QImage::Format_RGB32);
    int column = 0;
    std::int64_t pixels = 0;
    for (auto _ : state) {
        CTextDispCell cell;
        cell.character = static_cast<std::uint8_t>('a' + column % 26);
        screen.buffer.PutCell({10, column, 0}, cell, false);
        // The row here is counted from page().top, whereas PutCell above is given the row 10
        // itself.
        screen.buffer.InvalidateCells(screen.buffer.page().top + 10, column, column, true);
        // Cleared just before UpdateView, so that the rectangle painted and counted below is what
        // UpdateView reports and holds nothing left from the previous key.
        screen.surface.dirty = {};
        screen.buffer.UpdateView(false, false);
        const PixelRect& d = screen.surface.dirty;
        pixels += static_cast<std::int64_t>(d.Width()) * d.Height();
        QPainter p(&image);
        painter.Paint(p, screen.buffer, QRect(d.left, d.top, d.Width(), d.Height()));
        column = (column + 1) % 80;
    }
    // kAvgIterations divides the sum by the number of iterations, giving the mean area repainted
    // for a key.
    state.counters["pixels_per_key"] =
        benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_KeystrokeRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace keswin

// A main of its own is needed because drawing text with Qt requires a QGuiApplication that
// outlives the benchmarks. The platform variable has to be set before that object is built, since
// its constructor picks the platform; a value already in the environment is kept.
int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
