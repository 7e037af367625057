#include "emulator3270/ui/status_line.h"

#include <QFontDatabase>
#include <QPainter>
#include <QTimer>

namespace keswin::tn3270 {

namespace {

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
            return QChar(0x231B);  // system lock: waiting for the host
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

C3270StatusLine::C3270StatusLine(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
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

void C3270StatusLine::InvalidatePane(int) {
    if (repaint_queued_) return;
    repaint_queued_ = true;
    QTimer::singleShot(0, this, [this] {
        repaint_queued_ = false;
        update();
    });
}

void C3270StatusLine::SetStatusColours(std::uint32_t foreground, std::uint32_t background) {
    if (foreground == foreground_ && background == background_) return;
    foreground_ = foreground;
    background_ = background;
    update();
}

QSize C3270StatusLine::sizeHint() const {
    return {400, fontMetrics().height() + 6};
}

void C3270StatusLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor text = FromColorRef(foreground_);
    painter.fillRect(rect(), FromColorRef(background_));
    painter.setPen(text);
    painter.setFont(font());
    const int available = std::max(width() - 14, 0);
    int x = 7;
    for (int pane = 0; pane < kStatusPanes; ++pane) {
        const int w = C3270StatusPanes::Weight(pane) * available / 30;
        const QString pane_text = PaneText(pane);
        if (!pane_text.trimmed().isEmpty())
            painter.drawText(QRect(x, 2, w, height() - 2), Qt::AlignCenter, pane_text);
        x += w;
    }
    painter.fillRect(QRect(0, 0, width(), 2), text);
}

}  // namespace keswin::tn3270
