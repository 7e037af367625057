/*
 * Draws the operator information line as seven panes, each with a stored text. The setters change
 * a text and ask for a repaint, and paintEvent later translates the stored bytes into symbols and
 * draws them in the pane rectangles. LayoutPanes shares the width out by weight at construction
 * and on each resize. Requests made before the event loop runs are merged into one repaint. Like
 * the other widgets it belongs to the UI thread.
 */
#include "emulator5250/ui/status_line.h"

#include <QFontDatabase>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "emulator5250/engine/sense_codes.h"
#include "framework/textdisp/ui/cell_painter.h"

namespace keswin::tn5250 {

namespace {

/// Pane: its glyph when on, its width in characters, its share of the line.
struct PaneLayout {
    unsigned char glyph;
    int width;
    int weight;
};
// The position in this table is the pane number, which also fixes the command id, so entries
// cannot be moved without changing kErrorPane, kCursorPane and kIndicatorPanes. A glyph of 0 marks
// a pane whose text is formatted instead.
constexpr std::array<PaneLayout, C5250StatusLine::kPanes> kLayout{{
    {0xAF, 1, 10},  // system available
    {0xB3, 1, 40},  // message waiting
    {0x83, 1, 10},  // input inhibited
    {0, 4, 40},     // operator error number
    {0xB2, 1, 10},  // shift
    {0xAE, 1, 10},  // insert mode
    {0, 6, 40},     // cursor position
}};
// The sum of the weights above (four of 10 and three of 40 make 160); it must change with them, or
// the panes no longer fill the line.
constexpr int kTotalWeight = 160;
constexpr int kErrorPane = 3, kCursorPane = 6;

struct IndicatorPane {
    int indicator;
    int pane;
};
// Several indicators may name one pane: the four conditions that stop input share pane 2.
constexpr std::array<IndicatorPane, 8> kIndicatorPanes{{
    {indicator::kOperatorError, 2},
    {indicator::kInhibited, 2},
    {indicator::kSystemWait, 2},
    {indicator::kKeyboardLocked, 2},
    {indicator::kInsert, 5},
    {indicator::kShift, 4},
    {indicator::kSystemAvailable, 0},
    {indicator::kMessageWaiting, 1},
}};

/// The characters that stand for the symbols of the line.
QChar SymbolFor(unsigned char glyph) {
    switch (glyph) {
        case 0xAF:
            return QChar(0x25A3);  // system available
        case 0xB3:
            return QChar(0x2709);  // message waiting
        case 0x83:
            return QChar('X');  // input inhibited
        case 0xB2:
            return QChar(0x21E7);  // shift
        case 0xAE:
            return QChar(0x2038);  // insert mode
        default:
            // Plain ASCII, such as blanks, digits and the comma of the cursor position, passes
            // through unchanged; an unlisted byte above 0x7F becomes a question mark.
            return QChar(glyph < 0x80 ? glyph : '?');
    }
}

}  // namespace

C5250StatusLine::C5250StatusLine(QWidget* parent) : COldStatusBar(parent) {
    // Promises Qt that painting covers the whole widget, which holds because paintEvent fills the
    // full rectangle first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    QFont bar_font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    bar_font.setPixelSize(14);
    setFont(bar_font);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    for (int pane = 0; pane < kPanes; ++pane)
        texts_[static_cast<std::size_t>(pane)].assign(static_cast<std::size_t>(kLayout[pane].width), ' ');
    // The bar's panes, by command id; their widths follow the weights.
    std::array<unsigned, kPanes> ids{};
    for (int pane = 0; pane < kPanes; ++pane)
        ids[static_cast<std::size_t>(pane)] = kFirstPaneId + static_cast<unsigned>(pane);
    SetIndicators(ids, [](unsigned) { return std::optional<QString>(QString(6, QLatin1Char(' '))); });
    LayoutPanes();
}

int C5250StatusLine::PaneOfIndicator(int number) {
    for (const IndicatorPane& entry : kIndicatorPanes)
        if (entry.indicator == number) return entry.pane;
    // Indicators without a pane give -1, which SetIndicator ignores.
    return -1;
}

QString C5250StatusLine::PaneText(int pane) const {
    if (pane < 0 || pane >= kPanes) return QString(6, ' ');
    QString text;
    for (const char c : texts_[static_cast<std::size_t>(pane)])
        text += SymbolFor(static_cast<unsigned char>(c));
    return text;
}

void C5250StatusLine::SetIndicator(int number, bool on) {
    const int pane = PaneOfIndicator(number);
    if (pane < 0) return;
    const PaneLayout& layout = kLayout[static_cast<std::size_t>(pane)];
    texts_[static_cast<std::size_t>(pane)] = on ? std::string(1, static_cast<char>(layout.glyph))
                                                : std::string(static_cast<std::size_t>(layout.width), ' ');
    InvalidatePane(pane);
}

void C5250StatusLine::SetCursorPosition(int row, int column) {
    char text[24];
    // Positions arrive counted from 0 and are shown from 1, so row 26, column 131 reads "27,132",
    // which just fills the pane's six characters.
    std::snprintf(text, sizeof text, "%d,%d", row + 1, column + 1);
    texts_[kCursorPane] = text;
    InvalidatePane(kCursorPane);
}

void C5250StatusLine::SetErrorNumber(int code) {
    if (code == last_error_) return;
    last_error_ = code;
    char text[16] = "    ";
    // The code is shown as four hexadecimal digits with leading zeros, so 0x21 reads "0021"; the
    // mask drops higher bits. Code 0 leaves the four blanks.
    if (code != 0) std::snprintf(text, sizeof text, "%4.4X", static_cast<unsigned>(code) & 0xFFFFu);
    texts_[kErrorPane] = text;
    InvalidatePane(kErrorPane);
}

void C5250StatusLine::SetColors(std::uint32_t foreground, std::uint32_t background) {
    if (foreground == foreground_ && background == background_) return;
    foreground_ = foreground;
    background_ = background;
    InvalidatePane(kAllPanes);
}

bool C5250StatusLine::SizedText(int cell_width, int cell_height) {
    if (!TakeCellSize(cell_width, cell_height)) return false;
    // The line's symbols follow the display's cell height.
    QFont bar_font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The font is two pixels lower than the cell, within limits: a cell of 20 gives 18, one of 12
    // gives 14 and one of 40 gives 36.
    bar_font.setPixelSize(std::clamp(cell_height - 2, 14, 36));
    setFont(bar_font);
    // The vertical size policy is fixed, so the layout must ask sizeHint again for the bar to take
    // the new font's height.
    updateGeometry();
    InvalidatePane(kAllPanes);
    return true;
}

void C5250StatusLine::InvalidatePane(int) {
    // Each request is counted, including those that the pending repaint absorbs. The pane number
    // is not used, since the whole widget is redrawn.
    ++repaint_requests_;
    if (repaint_queued_) return;
    repaint_queued_ = true;
    // A zero timer runs once control returns to the event loop, so a burst of changes causes one
    // update. With this widget as context, the call is cancelled if the widget is destroyed first.
    QTimer::singleShot(0, this, [this] {
        repaint_queued_ = false;
        update();
    });
}

QSize C5250StatusLine::sizeHint() const {
    return {400, fontMetrics().height() + 8};
}

void C5250StatusLine::LayoutPanes() {
    // The width left after the borders, the gaps and 14 pixels, by the panes' weights.
    const int available = std::max(width() - 2 * kBorder - kPanes * kGap - 14, 0);
    // With 320 pixels available, a weight of 40 gives 80 - 4 = 76 and a weight of 10 gives 16. The
    // lower limit keeps a very narrow bar from producing negative widths.
    for (int pane = 0; pane < kPanes; ++pane)
        SetPaneInfo(
            pane, kFirstPaneId + static_cast<unsigned>(pane), kNoBorders,
            std::max(kLayout[static_cast<std::size_t>(pane)].weight * available / kTotalWeight - 4, 0));
}

void C5250StatusLine::resizeEvent(QResizeEvent*) {
    LayoutPanes();
}

void C5250StatusLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor text = ui::ToQColor(foreground_);
    painter.fillRect(rect(), ui::ToQColor(background_));
    painter.setFont(font());
    for (int pane = 0; pane < kPanes; ++pane) {
        // Leading blanks are not drawn; an empty pane draws nothing.
        const QString pane_text = PaneText(pane).trimmed();
        if (pane_text.isEmpty()) continue;
        // The error number is always red, whatever colours the session has set.
        painter.setPen(pane == kErrorPane ? QColor(255, 0, 0) : text);
        painter.drawText(GetItemRect(pane).adjusted(2, 1, -2, -1), Qt::AlignCenter, pane_text);
    }
    // The two-pixel rule along the top is drawn last so that it lies over the panes.
    painter.fillRect(QRect(0, 0, width(), 2), text);
}

}  // namespace keswin::tn5250
