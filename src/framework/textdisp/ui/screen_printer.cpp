/*
 * Fetches text from the display buffer's selection object and draws it line by line on a paged
 * device. PrintScreen wraps PrintKind, which picks the text for the kind and hands it to PrintText
 * for the font, the decoding and the page breaks. A direct print takes two steps: QueueScreenPrint
 * stores the rows, and a later job of kind Direct draws and forgets them. The character-set form
 * is a mode of the shared selection object, switched on just while text is fetched.
 */
#include "framework/textdisp/ui/screen_printer.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include "framework/emulator/translation_tables.h"
#include "framework/textdisp/text_disp_selection.h"
#include "framework/textdisp/ui/cell_painter.h"
#include "interfaces/config.h"

namespace keswin::ui {

namespace {
constexpr int kLeftMargin = 20;
constexpr int kLinesPerPage = 63;
constexpr std::size_t kMaxRun = 207;

}  // namespace

// A range without a case of its own, such as a span of pages, falls back to the screen.
ScreenPrinter::Kind ScreenPrinter::KindForRange(QAbstractPrintDialog::PrintRange range,
                                                bool can_print_history) {
    switch (range) {
        case QAbstractPrintDialog::Selection:
            return Selection;
        case QAbstractPrintDialog::AllPages:
            return can_print_history ? ScreenAndHistory : Screen;
        default:
            return Screen;
    }
}

bool ScreenPrinter::PrintScreen(int kind, QPagedPaintDevice& device) {
    // The pane shows around the job, also when there turns out to be nothing to print.
    if (show_pane) show_pane(1);
    const bool printed = PrintKind(kind, device);
    if (show_pane) show_pane(0);
    return printed;
}

bool ScreenPrinter::PrintKind(int kind, QPagedPaintDevice& device) {
    CTextDispSelection& selection = buffer_.GetSelection();
    selection.set_charset_form(true);
    std::optional<std::string> text;
    switch (kind) {
        case Selection:
            text = selection.GetSelectedText(false);
            break;
        case Screen:
            text = selection.GetScreenText(false);
            break;
        case ScreenAndHistory:
            text = selection.GetScreenText(true);
            break;
        case Direct:
            // Taking the text empties the queue, so a queued screen prints once; a second Direct
            // job without a new QueueScreenPrint finds nothing and returns false.
            text = std::exchange(direct_, std::nullopt);
            break;
        default:
            break;
    }
    // Switched back ahead of both early returns, so that no return leaves other readers of the
    // selection with character-set bytes in their text.
    selection.set_charset_form(false);
    if (!text) return false;
    QPainter painter(&device);
    if (!painter.isActive()) return false;
    PrintText(*text, painter, device);
    return true;
}

bool ScreenPrinter::QueueScreenPrint(int first_row, bool blank_protected) {
    CTextDispSelection& selection = buffer_.GetSelection();
    selection.set_charset_form(true);
    std::string text = selection.GetScreenRowsText(first_row, blank_protected, true);
    selection.set_charset_form(false);
    // The character-set form opens with a 0 byte, so a length of 1 still means no characters.
    if (text.size() <= 1) return false;
    direct_ = std::move(text);
    return true;
}

void ScreenPrinter::PrintText(const std::string& text, QPainter& painter, QPagedPaintDevice& device) {
    const CPrintFontInfo& info = alternate_size ? alternate_font : normal_font;
    const int columns = std::max(buffer_.visible_columns(), 1);
    QFont font(info.use_default_font || info.face_name.empty() ? CellPainter::FaceName()
                                                               : QString::fromStdString(info.face_name));
    font.setStyleHint(QFont::Monospace);
    const int page_height = device.height();
    if (info.use_default_font || info.point_size <= 0) {
        // The screen's columns across the printable width, about 63 lines a page.
        font.setPixelSize(std::max(page_height / kLinesPerPage, 4));
        // Widths are measured for the device, as its resolution decides them. With 4800 units
        // beside the margin and 80 columns, a column may take 60; if an M is 75 wide at 100
        // pixels, the size drops to 100 * 60 / 75 = 80. The size never goes below 4 pixels.
        const QFontMetricsF metrics(font, &device);
        const double wanted = static_cast<double>(device.width() - kLeftMargin) / columns;
        if (metrics.horizontalAdvance(QLatin1Char('M')) > wanted)
            font.setPixelSize(std::max(
                static_cast<int>(font.pixelSize() * wanted / metrics.horizontalAdvance(QLatin1Char('M'))),
                4));
    } else {
        font.setPointSize(info.point_size);
        // The user's font as chosen: weight (100 thin to 900 black) and slant.
        if (info.weight > 0) font.setWeight(static_cast<QFont::Weight>(std::clamp(info.weight, 100, 900)));
        font.setItalic(info.italic != 0);
    }
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(font, &device);
    const double line_height = metrics.height();
    const bool charset_form = !text.empty() && text[0] == '\0';
    double y = 0;
    QString line;
    // Draws the collected line and moves down. y is the top of the line while drawText wants the
    // baseline, hence the ascent; characters beyond the visible columns are cut off.
    auto flush_line = [&] {
        painter.drawText(QPointF(kLeftMargin, y + metrics.ascent()), line.left(columns));
        line.clear();
        y += line_height;
        // Breaks as soon as another full line would not fit: with a height of 1000 and lines of
        // 100, the tenth line starts at 900 and the page changes after it.
        if (page_height - line_height < y) {
            device.newPage();
            y = 0;
        }
    };
    std::size_t i = charset_form ? 1 : 0;
    while (i < text.size()) {
        std::uint8_t set = 1;
        if (charset_form) {
            set = static_cast<std::uint8_t>(text[i++]);
            if (i >= text.size()) break;
        }
        const auto c = static_cast<std::uint8_t>(text[i++]);
        if (c == '\r') {
            if (i < text.size() && text[i] == '\n') ++i;
            flush_line();
            continue;
        }
        // Characters past the limit are read and dropped, so the loop still reaches the carriage
        // return that ends the line.
        if (static_cast<std::size_t>(line.size()) >= kMaxRun) continue;
        const char32_t u =
            charset_form ? CTranslationTables::UnicodeOf(set, c) : CTranslationTables::UnicodeOf(0, c);
        // A QChar holds one UTF-16 unit, so code points from 0x10000 up print as a question mark.
        line.append(QChar(static_cast<char16_t>(u < 0x10000 ? u : U'?')));
    }
    // Text without a final carriage return still has its last line waiting here.
    if (!line.isEmpty()) painter.drawText(QPointF(kLeftMargin, y + metrics.ascent()), line.left(columns));
    if (form_feed) device.newPage();
}

// Exchanges a copy that starts from the current values, then takes the result back, so one path
// serves both reading and writing.
int ScreenPrinter::ReadWriteConfig(IConfigReadWrite* config) {
    CTextDispPrintSettings settings{normal_font, alternate_font, form_feed};
    settings.ReadWriteConfig(config);
    UseSettings(settings);
    return 1;
}

}  // namespace keswin::ui
