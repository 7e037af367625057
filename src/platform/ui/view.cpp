#include "platform/ui/view.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>

#include "platform/ui/document.h"
#include "platform/ui/frame_window.h"

namespace keswin::ui {

View::View(Document* document, QWidget* parent) : QWidget(parent), document_(document) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    if (document_) document_->AddView(this);
}

View::~View() {
    if (document_) document_->RemoveView(this);
}

FrameWindow* View::GetParentFrame() const {
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* frame = qobject_cast<FrameWindow*>(w)) return frame;
    return nullptr;
}

bool View::ClaimsKey(std::uint16_t virtual_key, const ModifierState& modifiers) const {
    return virtual_key == vk::Tab || virtual_key == vk::F1 + 9;
}

bool View::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::ShortcutOverride: {
            // Accepting the override turns a would-be shortcut back into a key press for this view.
            auto* key = static_cast<QKeyEvent*>(event);
            const KeyCode code = KeyTranslator::CodeOf(*key);
            ModifierState mods = keys_.Modifiers();
            if (ClaimsKey(code.virtual_key, mods)) {
                event->accept();
                return true;
            }
            break;
        }
        case QEvent::KeyPress: {
            // Tab and Backtab would move the focus before keyPressEvent sees them.
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
                keyPressEvent(key);
                return true;
            }
            break;
        }
        default:
            break;
    }
    return QWidget::event(event);
}

void View::keyPressEvent(QKeyEvent* event) {
    Deliver(keys_.Press(*event));
    event->accept();
}

void View::keyReleaseEvent(QKeyEvent* event) {
    Deliver(keys_.Release(*event));
    event->accept();
}

void View::focusOutEvent(QFocusEvent* event) {
    keys_.ReleaseAll();
    QWidget::focusOutEvent(event);
}

void View::Deliver(std::vector<KeyMessage> messages) {
    QPointer<View> self(this);
    for (KeyMessage& message : messages) {
        const bool handled = OnKeyMessage(message);
        if (!self) return;  // the key closed the window
        if (!handled) DefaultKey(message);
        if (!self) return;
    }
}

void View::DefaultKey(const KeyMessage& message) {
    const bool down = message.kind == KeyMessageKind::KeyDown || message.kind == KeyMessageKind::SysKeyDown;
    if (!down) return;
    if (message.virtual_key == vk::F1 + 3 && message.modifiers.Alt()) {
        window()->close();
    } else if (message.virtual_key == vk::F1 + 9 && message.modifiers.Shift()) {
        const QPoint centre(width() / 2, height() / 2);
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, centre, mapToGlobal(centre));
        QApplication::sendEvent(this, &menu);
    } else if (message.virtual_key == vk::F1 + 9) {
        if (auto* main = qobject_cast<QMainWindow*>(window())) {
            QMenuBar* bar = main->menuBar();
            if (bar && !bar->actions().isEmpty()) {
                bar->setFocus(Qt::MenuBarFocusReason);
                bar->setActiveAction(bar->actions().first());
            }
        }
    }
}

}  // namespace keswin::ui
