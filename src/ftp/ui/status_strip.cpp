#include "ftp/ui/status_strip.h"

#include <QPainter>
#include <QStyleOption>

#include "ftp/engine/session/session_texts.h"

namespace keswin::ftp {

CFTPStatusStrip::CFTPStatusStrip(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize CFTPStatusStrip::sizeHint() const {
    return {200, fontMetrics().height() + fontMetrics().leading() + 12};
}

void CFTPStatusStrip::SetText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    update();
}

void CFTPStatusStrip::SetProgress(std::int64_t total, std::int64_t position) {
    total_ = total;
    position_ = position;
    update();
}

void CFTPStatusStrip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().button());
    const QRect text_box(6, 3, width() * 2 / 3, height() - 7);
    const QRect progress_box(text_box.right() + 12, 3, width() - 6 - (text_box.right() + 12), height() - 7);
    auto sunken = [&](const QRect& box) {
        p.setPen(palette().color(QPalette::Dark));
        p.drawLine(box.topLeft(), box.topRight());
        p.drawLine(box.topLeft(), box.bottomLeft());
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(box.bottomLeft(), box.bottomRight());
        p.drawLine(box.topRight(), box.bottomRight());
    };
    sunken(text_box);
    p.setPen(palette().color(QPalette::ButtonText));
    p.drawText(text_box.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, text_);
    sunken(progress_box);
    if (position_ < 0) return;
    const QRect inner = progress_box.adjusted(1, 1, -1, -1);
    if (total_ > 0) {
        const std::int64_t shown = std::min(position_, total_);
        const int bar = static_cast<int>(inner.width() * shown / total_);
        p.fillRect(QRect(inner.left(), inner.top(), bar, inner.height()), QColor(255, 0, 0));
        p.setPen(palette().color(QPalette::ButtonText));
        p.drawText(inner, Qt::AlignCenter, QStringLiteral("%1%").arg(shown * 100 / total_));
    } else {
        p.setPen(palette().color(QPalette::ButtonText));
        p.drawText(inner, Qt::AlignCenter,
                   QString::fromStdString(FormatText(kTextBytesReceived, {std::to_string(position_)})));
    }
}

}  // namespace keswin::ftp
