#include "host/program_icon.h"

#include <QPainter>
#include <QPixmap>

namespace keswin::host {

QIcon ProgramIcon() {
    // The shapes of the installed scalable icon (velkor-keswin.svg), on its 64-unit grid.
    const QColor frame(0x8a, 0xa4, 0xc0), case_colour(0x1b, 0x2a, 0x3a), text(0x3e, 0xe0, 0x60);
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / 64.0, size / 64.0);
        painter.setPen(QPen(frame, 2));
        painter.setBrush(case_colour);
        painter.drawRoundedRect(QRectF(4, 8, 56, 40), 4, 4);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawRect(QRectF(10, 14, 44, 28));
        painter.setBrush(text);
        if (size >= 48) {
            QFont font(QStringLiteral("monospace"));
            font.setPixelSize(9);
            painter.setFont(font);
            painter.setPen(text);
            painter.drawText(QPointF(13, 27), QStringLiteral("READY"));
            painter.setPen(Qt::NoPen);
        } else {
            painter.drawRect(QRectF(13, 20, 24, 4));
        }
        painter.drawRect(QRectF(13, 31, 6, 7));
        painter.setBrush(frame);
        painter.drawRect(QRectF(22, 50, 20, 4));
        painter.drawRoundedRect(QRectF(14, 54, 36, 4), 2, 2);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace keswin::host
