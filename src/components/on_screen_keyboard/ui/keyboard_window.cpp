/*
 * Frames a keyboard widget as a tool window with a status line below it. Its size is derived from
 * the keys, and moves and closing are passed to whoever has set the two callbacks.
 */
#include "components/on_screen_keyboard/ui/keyboard_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "components/on_screen_keyboard/ui/keyboard_widget.h"

namespace keswin::osk {

KeyboardWindow::KeyboardWindow(QWidget* owner, const QString& title)
    : QWidget(owner ? owner->window() : nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(title);
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Ties the window size to its contents, so the user cannot stretch it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    status_ = new QLabel(this);
    status_->setObjectName("osk_status");
    status_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    status_->setTextFormat(Qt::PlainText);
    status_->setMinimumHeight(status_->fontMetrics().height() + 6);
    layout->addWidget(status_);
}

void KeyboardWindow::SetKeys(KeyboardWidget* keys) {
    keys_ = keys;
    auto* box = static_cast<QVBoxLayout*>(layout());
    // Position 0 puts the keys above the status line, which the constructor has already added.
    box->insertWidget(0, keys);
    FitToKeys();
}

void KeyboardWindow::SetStatusText(const QString& text) {
    status_->setText(text);
}

QString KeyboardWindow::StatusText() const {
    return status_->text();
}

void KeyboardWindow::FitToKeys() {
    if (keys_) keys_->resize(keys_->sizeHint());
    layout()->activate();
    adjustSize();
}

void KeyboardWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // Placing the window while it is hidden is not reported.
    if (moved && isVisible()) moved(pos());
}

void KeyboardWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    // The handler runs inside the close event, so it must not delete the window directly.
    if (closed_by_user) closed_by_user();
}

}  // namespace keswin::osk
