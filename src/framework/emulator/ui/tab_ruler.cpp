#include "framework/emulator/ui/tab_ruler.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace keswin {

CTabRuler::CTabRuler(TabStopBlock& stops, QWidget* parent) : QWidget(parent), stops_(stops) {
    setMouseTracking(true);
    setMinimumHeight(44);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize CTabRuler::sizeHint() const {
    return {420, 44};
}

int CTabRuler::LargestPosition() const {
    return std::max(kFirstPosition, kLastPosition - width());
}

void CTabRuler::SetScrollPosition(int position) {
    position_ = std::clamp(position, kFirstPosition, LargestPosition());
    update();
}

int CTabRuler::ColumnAt(int x) const {
    const int column = position_ / kColumnWidth + std::max(0, (x - 3) / kColumnWidth);
    return column >= 1 && column <= kTabStopEntries - 1 ? column : 0;
}

void CTabRuler::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& pal = palette();
    painter.fillRect(rect(), pal.button());
    const int baseline = height() / 2;
    painter.setPen(pal.color(QPalette::ButtonText));
    painter.drawLine(0, baseline, width(), baseline);
    QFont font = painter.font();
    font.setPixelSize(std::max(8, baseline / 2));
    painter.setFont(font);
    int column = position_ / kColumnWidth;
    for (int x = 6; x <= width() - 5 && column < kTabStopEntries; x += kColumnWidth, ++column) {
        if (column < 1) continue;
        painter.drawLine(x, baseline - (column % 5 == 0 ? 9 : 4), x, baseline);
        const QRect mark(x - 3, baseline + 6, 7, 9);
        if (stops_[static_cast<std::size_t>(column)]) {
            const QPoint arrow[] = {{x, baseline + 6}, {x - 3, baseline + 14}, {x + 3, baseline + 14}};
            painter.setBrush(pal.color(QPalette::ButtonText));
            painter.drawPolygon(arrow, 3);
        } else {
            painter.drawPoint(mark.center());
        }
        if (column % 10 == 0)
            painter.drawText(QRect(x - 4, 0, 24, baseline - 9), Qt::AlignLeft | Qt::AlignBottom,
                             QString::number(column));
        if (column == marked_) {
            painter.setPen(pal.color(QPalette::Highlight));
            for (int i = -1; i <= 1; ++i) painter.drawLine(x + i, baseline - 4, x + i, baseline);
            painter.setPen(pal.color(QPalette::ButtonText));
        }
    }
}

void CTabRuler::mouseMoveEvent(QMouseEvent* event) {
    const int column = ColumnAt(static_cast<int>(event->position().x()));
    if (column == marked_) return;
    marked_ = column;
    update();
}

void CTabRuler::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const int column = ColumnAt(static_cast<int>(event->position().x()));
    if (column == 0) return;
    auto& stop = stops_[static_cast<std::size_t>(column)];
    stop = !stop;
    update();
    if (changed) changed();
}

void CTabRuler::leaveEvent(QEvent*) {
    marked_ = -1;
    update();
}

}  // namespace keswin
