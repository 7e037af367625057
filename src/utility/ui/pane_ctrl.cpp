/*
 * Draws one text of a status bar and keeps the width that the text needs. `SetText` measures it
 * through `RecalcLayout`, and `sizeHint` gives the layout the stored width. Timer ticks go to the
 * virtual `OnTimerTick`, clicks to the callback.
 */
#include "utility/ui/pane_ctrl.h"

#include <QMouseEvent>
#include <QPainter>

#include "utility/ui/stat_bar_child_base.h"

namespace keswin {

CPaneCtrl::CPaneCtrl(CStatBarChildBase* child) : QWidget(child), child_(child) {
    connect(&timer_, &QTimer::timeout, this, [this] { OnTimerTick(); });
}

QString CPaneCtrl::Label(unsigned id) const {
    return child_ ? child_->PaneLabel(id) : QString();
}

void CPaneCtrl::SetText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    RecalcLayout();
    update();
}

void CPaneCtrl::SetDimmed(bool dimmed) {
    dimmed_ = dimmed;
    update();
}

void CPaneCtrl::RecalcLayout() {
    // Room of 4 on each side: a text 60 wide gives 68, and `paintEvent` starts drawing 4 from the
    // left.
    width_ = fontMetrics().horizontalAdvance(text_) + 8;
    updateGeometry();
}

QSize CPaneCtrl::sizeHint() const {
    return QSize(width_, fontMetrics().height() + 4);
}

bool CPaneCtrl::StartPaneTimer(int interval_ms) {
    timer_.start(interval_ms);
    return timer_.isActive();
}

void CPaneCtrl::StopPaneTimer() {
    timer_.stop();
}

void CPaneCtrl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(dimmed_ ? QPalette::Disabled : QPalette::Active, QPalette::WindowText));
    painter.drawText(rect().adjusted(4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, text_);
}

void CPaneCtrl::mousePressEvent(QMouseEvent* event) {
    if (callback_) callback_(this);
    QWidget::mousePressEvent(event);
}

}  // namespace keswin
