#include "emulator3270/ui/status_line.h"

#include <QFontDatabase>
#include <QPainter>
#include <QTimer>
#include <array>

namespace keswin::tn3270 {

namespace {

constexpr std::array<unsigned, kStatusPanes> kPaneIds = {102, 103, 104, 105, 106, 107, 108};
constexpr int kWeightSum = 30;
constexpr int kSideMargin = 14;

QColor FromColorRef(std::uint32_t value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

/// The characters that stand for the status line's symbols.
QChar SymbolFor(unsigned char glyph) {
    switch (glyph) {
        case 0x80:
            return QChar(0x25A3);  // system available
        case 0x82:
            return QChar(0x21C4);  // connected to the host
        case 0x83:
            return QChar('X');  // keyboard locked
        case 0x84:
            return QChar(
                0x25F7);  // system lock: waiting for the host (a clock face that the usual fixed fonts have)
        case 0x8A:
            return QChar('?');
        case 0x8B:
            return QChar(0x2190);
        case 0x8C:
            return QChar('+');
        case 0x8D:
            return QChar(0x03A9);
        default:
            return QChar(glyph < 0x80 ? glyph : '?');
    }
}

}  // namespace

C3270StatusLine::C3270StatusLine(QWidget* parent) : COldStatusBar(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    SetIndicators(kPaneIds, [](unsigned) { return std::optional<QString>(QString(5, QLatin1Char(' '))); });
    LayoutPanes();
}

void C3270StatusLine::SetPanes(const C3270StatusPanes* panes) {
    panes_ = panes;
    TakePaneTexts();
    update();
}

QString C3270StatusLine::GlyphsToText(const std::string& glyphs) {
    QString text;
    for (const char c : glyphs) text += SymbolFor(static_cast<unsigned char>(c));
    return text;
}

QString C3270StatusLine::PaneText(int pane) const {
    if (!panes_ || pane < 0 || pane >= kStatusPanes) return QString(5, ' ');
    return GlyphsToText(panes_->Pane(pane));
}

void C3270StatusLine::TakePaneTexts() {
    for (int pane = 0; pane < kStatusPanes; ++pane) SetPaneText(pane, PaneText(pane), false);
}

void C3270StatusLine::InvalidatePane(int) {
    if (repaint_queued_) return;
    repaint_queued_ = true;
    QTimer::singleShot(0, this, [this] {
        repaint_queued_ = false;
        TakePaneTexts();
        update();
    });
}

void C3270StatusLine::SetStatusColours(std::uint32_t foreground, std::uint32_t background) {
    if (foreground == foreground_ && background == background_) return;
    foreground_ = foreground;
    background_ = background;
    update();
}

bool C3270StatusLine::SizeTextToCells(int cell_width, int cell_height) {
    if (!TakeCellSize(cell_width, cell_height)) return false;
    QFont symbols = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    symbols.setPixelSize(cell_height);
    setFont(symbols);
    updateGeometry();
    update();
    return true;
}

QSize C3270StatusLine::sizeHint() const {
    return {400, fontMetrics().height() + 6};
}

void C3270StatusLine::LayoutPanes() {
    // The width left after the borders, the gaps and 14 pixels, by the panes' weights.
    const int available = std::max(width() - 2 * kBorder - kStatusPanes * kGap - kSideMargin, 0);
    for (int pane = 0; pane < kStatusPanes; ++pane)
        SetPaneInfo(pane, kPaneIds[static_cast<std::size_t>(pane)], kNoBorders,
                    std::max(C3270StatusPanes::Weight(pane) * available / kWeightSum - 4, 0));
}

void C3270StatusLine::resizeEvent(QResizeEvent*) {
    LayoutPanes();
}

void C3270StatusLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor text = FromColorRef(foreground_);
    painter.fillRect(rect(), FromColorRef(background_));
    painter.setPen(text);
    painter.setFont(font());
    for (int pane = 0; pane < kStatusPanes; ++pane) {
        const QString pane_text = GetPaneText(pane);
        if (!pane_text.trimmed().isEmpty()) painter.drawText(GetItemRect(pane), Qt::AlignCenter, pane_text);
    }
    painter.fillRect(QRect(0, 0, width(), 2), text);
}

}  // namespace keswin::tn3270
