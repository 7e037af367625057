/*
 * Turns Qt events on one widget into calls on a display buffer, a mouse handler and a set of
 * callbacks, and paints the buffer with its caret. Keys go through the translator to the key
 * receiver, ending a selection on the way where they count as typing. The buffer in turn drives
 * the widget through the surface calls for invalidation, timers, scroll range and caret. Changes
 * to the screen set a flag, and a periodic timer rescans the text for hot links once the screen
 * has been quiet. Buffer, mouse handler and callbacks may each be absent, so they are tested
 * before use.
 */
#include "framework/textdisp/ui/text_display_widget.h"

#include "framework/emulator/keymap_macro_engine.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

#include "framework/session/ui/yes_no_all_dialog.h"
#include "framework/textdisp/text_disp_selection.h"
#include "interfaces/host_application.h"
#include "platform/files.h"
#include "platform/text.h"

namespace keswin::ui {

namespace {
// Used twice: as the period of the scan timer and as the quiet time, in milliseconds, that must
// have passed since the last screen change.
constexpr int kHotLinkInterval = 1000;
constexpr int kDefaultToggleInterval = 100;
constexpr int kWheelLines = 3, kWheelNotch = 120;

// Text of the emulator layer is in code page 1252, so it passes through here before Qt shows or
// copies it. Dropped text takes the opposite way in dropEvent.
QString FromCp1252(const std::string& text) {
    return QString::fromStdString(text::Cp1252ToUtf8(text));
}

// The result indexes both kLockTimers and pending_locks_, so the LockKey values must stay 0 to 2
// in the order caps, num, scroll.
int LockIndex(LockKey key) {
    return static_cast<int>(key);
}
constexpr std::array<int, 3> kLockTimers = {viewtimer::SimulateCapsLock, viewtimer::SimulateNumLock,
                                            viewtimer::SimulateScrollLock};
}  // namespace

// Needs no buffer yet: painting, resizing and input cope with a null one until SetBuffer is
// called.
TextDisplayWidget::TextDisplayWidget(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer erases the background, so paintEvent has to fill the whole exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setMouseTracking(true);  // the pointer changes over hot links
    setAcceptDrops(true);    // dropped text is pasted
    vertical_ = new QScrollBar(Qt::Vertical, this);
    vertical_->hide();
    // Reports the user's moves of the bar to the buffer. Changes that SetVerticalScroll makes
    // itself are held back by updating_scroll_, or the buffer would be told to scroll to the
    // position it has just set.
    connect(vertical_, &QScrollBar::valueChanged, this, [this](int value) {
        if (buffer_ && !updating_scroll_) buffer_->OnVScroll(4, value);
    });
    // Held as a callback, so that opening a link can be replaced without touching OpenHotLinkAt or
    // SendMail.
    link_opener_ = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    StartTimer(viewtimer::HotLinks, kHotLinkInterval);
    // The clock has to run before the first scan tick asks it for the elapsed time.
    last_change_.start();
}

TextDisplayWidget::~TextDisplayWidget() = default;

// A null buffer detaches the display, which then paints black. A new one is laid out at once,
// because its layout may stem from another window size.
void TextDisplayWidget::SetBuffer(CTextDispBuffer* buffer) {
    buffer_ = buffer;
    if (buffer_) {
        buffer_->RequestFullRelayout();
        buffer_->RecalcLayout(true);
    }
    update();
}

// ---- surface ----

PixelRect TextDisplayWidget::ClientRect() {
    // A visible scroll bar takes its width from the text area: 800 pixels with a 17 pixel bar
    // leave 783. The lower bound of 0 covers a window narrower than the bar.
    const int scroll = vertical_->isVisible() ? vertical_->width() : 0;
    return {0, 0, std::max(width() - scroll, 0), height()};
}

void TextDisplayWidget::Invalidate(const PixelRect& rect) {
    update(QRect(rect.left, rect.top, rect.Width(), rect.Height()));
}
void TextDisplayWidget::InvalidateAll() {
    update();
}
void TextDisplayWidget::UpdateNow() {
    // Paints before returning, unlike update(), which waits for the event loop and merges
    // requests.
    repaint();
}

// Maps the caller's fixed id to the id that Qt hands out, in both directions. Starting a running
// timer restarts it with the new interval.
bool TextDisplayWidget::StartTimer(int id, int milliseconds) {
    QBasicTimer& timer = timers_[id];
    // A restart gives the timer a new Qt id, so the old entry must go first. Left behind, it could
    // later match an id that Qt has reused.
    if (timer.isActive()) timer_ids_.erase(timer.timerId());
    timer.start(milliseconds, this);
    timer_ids_[timer.timerId()] = id;
    return timer.isActive();
}

void TextDisplayWidget::StopTimer(int id) {
    auto it = timers_.find(id);
    if (it == timers_.end()) return;
    // Has to come before stop(), after which the timer no longer knows its Qt id.
    timer_ids_.erase(it->second.timerId());
    it->second.stop();
    timers_.erase(it);
}

void TextDisplayWidget::SetVerticalScroll(int maximum, int page, int position, bool enabled) {
    // Covers the range as well as the value: a smaller range can clamp the current value, and that
    // too emits valueChanged.
    updating_scroll_ = true;
    const bool was_visible = vertical_->isVisible();
    // The range comes before the value, since setValue clamps to the range in force.
    vertical_->setRange(0, std::max(maximum, 0));
    vertical_->setPageStep(std::max(page, 1));
    vertical_->setValue(position);
    vertical_->setEnabled(enabled);
    vertical_->setVisible(enabled && maximum > 0);
    updating_scroll_ = false;
    // Showing or hiding the bar changes the width that ClientRect reports, so the buffer must lay
    // out again. A mere change of position does not get here.
    if (was_visible != vertical_->isVisible()) {
        LayoutScrollBar();
        if (buffer_) buffer_->RequestFullRelayout();
        update();
    }
}

void TextDisplayWidget::SetCaret(const PixelRect& rect, bool visible) {
    const QRect next(rect.left, rect.top, rect.Width(), rect.Height());
    // An unchanged caret costs neither a repaint nor a call to the receiver.
    if (next == caret_ && visible == caret_visible_) return;
    // Several caret moves in one pass of the event loop lead to a single call, made after the last
    // of them. The receiver is tested again inside, as it may have been cleared by then, and the
    // widget as context drops the call if the widget is gone.
    if (caret_receiver_ && !caret_pending_) {
        caret_pending_ = true;
        QTimer::singleShot(0, this, [this] {
            caret_pending_ = false;
            if (caret_receiver_) caret_receiver_();
        });
    }
    // The old place is repainted to remove the caret and the new one, below, to draw it.
    update(caret_);
    caret_ = next;
    caret_visible_ = visible;
    update(caret_);
}

// The bar is placed by hand at the right edge, so each resize and each change of its visibility
// has to call this.
void TextDisplayWidget::LayoutScrollBar() {
    const int w = vertical_->sizeHint().width();
    vertical_->setGeometry(width() - w, 0, w, height());
}

// ---- painting ----

void TextDisplayWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    if (!buffer_) {
        painter.fillRect(area, Qt::black);
        return;
    }
    // Margins first, as they may fill the whole area; the text goes on top.
    PaintMargins(painter, area);
    painter_.Paint(painter, *buffer_, area);
    // The caret comes last. White combined by exclusive or inverts what lies under it, so it shows
    // on any colour, but the text must already be there. The painter keeps this mode, so nothing
    // may be drawn normally after it.
    if (caret_visible_ && hasFocus() && caret_.intersects(area)) {
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.fillRect(caret_, Qt::white);
    }
}

void TextDisplayWidget::PaintMargins(QPainter& painter, const QRect& area) {
    const auto& pair = buffer_->colors().pair(0);
    // Under reverse video the foreground of pair 0 serves as the screen's colour, so the margins
    // match the swapped text.
    const QColor screen = ToQColor(buffer_->options().reverse_video ? pair.foreground : pair.background);
    const PixelRect& t = buffer_->text_rect();
    const QRect text(t.left, t.top, t.Width(), t.Height());
    // Without shading, with a window that sizes itself to the text, or before there is a text
    // area, the margins are one plain colour.
    if (!buffer_->options().border_shading || buffer_->options().auto_size_window || text.isEmpty()) {
        painter.fillRect(area, screen);
        return;
    }
    // The 3D border: a band of the screen's colour around the text, the window's face beyond it,
    // and a sunken edge just outside the text.
    painter.fillRect(area, palette().color(QPalette::Button));
    painter.fillRect(text.adjusted(-5, -5, 5, 5), screen);
    const int left = text.left() - 1, top = text.top() - 1;
    const int right = text.right() + 2, bottom = text.bottom() + 2;  // exclusive, as the edge runs
    // Draws two strokes that meet at b. Each call below covers two sides of the frame, dark at
    // left and top, light at right and bottom, which makes it look sunken.
    const auto line = [&](QPalette::ColorRole role, QPoint a, QPoint b, QPoint c) {
        painter.setPen(palette().color(role));
        painter.drawLine(a, b);
        painter.drawLine(b, c);
    };
    line(QPalette::Dark, {left, bottom - 1}, {left, top}, {right, top});
    line(QPalette::Shadow, {left + 1, bottom - 2}, {left + 1, top + 1}, {right - 1, top + 1});
    line(QPalette::Light, {left, bottom}, {right, bottom}, {right, top - 1});
    line(QPalette::Button, {left + 1, bottom - 1}, {right - 1, bottom - 1}, {right - 1, top});
}

// The bar is placed first, then the buffer laid out, and the layout receiver told last, so that it
// finds the new layout.
void TextDisplayWidget::resizeEvent(QResizeEvent*) {
    LayoutScrollBar();
    if (buffer_) {
        buffer_->RequestFullRelayout();
        buffer_->RecalcLayout(false);
        if (layout_receiver_) layout_receiver_();
    }
    update();
}

// ---- timers ----

void TextDisplayWidget::timerEvent(QTimerEvent* event) {
    // A Qt id that is not in the map belongs to the base class.
    const auto it = timer_ids_.find(event->timerId());
    if (it == timer_ids_.end()) return QWidget::timerEvent(event);
    // Copied out, because the handlers below may stop timers and so erase the entry that the
    // iterator points to.
    const int id = it->second;
    // The buffer has the first say, then the mouse handler; a timer that either takes goes no
    // further.
    if (buffer_ && buffer_->OnTimer(id)) return;
    if (mouse_ && mouse_->OnTimer(id)) return;
    if (id == viewtimer::HotLinks) {
        // Waits for a quiet screen. A change at 300 ms has aged 700 ms at the 1000 ms tick and is
        // passed over; at 2000 ms it has aged 1700 ms and the scan runs. Further changes restart
        // the clock and put the scan off.
        if (screen_changed_ && last_change_.elapsed() > kHotLinkInterval) ScanHotLinksNow();
        return;
    }
    for (int i = 0; i < 3; ++i) {
        if (kLockTimers[static_cast<std::size_t>(i)] != id) continue;
        // The lock state lives here; toggling it is the simulated press.
        LockKeyState& locks = keys_.Locks();
        if (i == LockIndex(LockKey::CapsLock)) locks.caps_lock = !locks.caps_lock;
        if (i == LockIndex(LockKey::NumLock)) locks.num_lock = !locks.num_lock;
        if (i == LockIndex(LockKey::ScrollLock)) locks.scroll_lock = !locks.scroll_lock;
        // One tick is one press. Three requests for a key toggle it three times, one interval
        // apart, and the timer stops after the third.
        if (--pending_locks_[static_cast<std::size_t>(i)] <= 0) {
            pending_locks_[static_cast<std::size_t>(i)] = 0;
            StopTimer(id);
        }
    }
}

// With a toggle time of 0 an unforced request does nothing, while a forced one is scheduled with
// the default of 100 ms. The result is false in either case.
bool TextDisplayWidget::RequestLockToggle(LockKey key, bool force) {
    int interval = toggle_time_;
    if (interval == 0 && !force) return false;
    if (interval == 0) interval = kDefaultToggleInterval;
    ScheduleLockPress(key, interval);
    return false;  // no simulated key message comes back
}

void TextDisplayWidget::ScheduleLockPress(LockKey key, int interval) {
    // A further request restarts the key's timer with the latest interval, but presses already
    // waiting stay counted.
    StartTimer(kLockTimers[static_cast<std::size_t>(LockIndex(key))], interval);
    ++pending_locks_[static_cast<std::size_t>(LockIndex(key))];
}

// ---- keys ----

bool TextDisplayWidget::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        // Keys belong to the session, before any shortcut, unless it leaves one to the menus.
        auto* key = static_cast<QKeyEvent*>(event);
        // Without a claim callback the widget takes every key. Accepting the override makes Qt
        // send the key as a normal press instead of running a shortcut.
        if (!key_claim_ || key_claim_(KeyTranslator::CodeOf(*key).virtual_key, keys_.Modifiers())) {
            event->accept();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // QWidget::event would use Tab and Backtab to move the focus, so they are passed on
        // directly.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QWidget::event(event);
}

// Tells whether a key message counts as typing. It also keeps right_ctrl_alone_ up to date, so it
// must see every message, in order, even when nothing is selected.
bool TextDisplayWidget::EndsSelection(const CKey& key) {
    const bool down = key.message == wm::KeyDown || key.message == wm::SysKeyDown;
    const bool up = key.message == wm::KeyUp || key.message == wm::SysKeyUp;
    if (!down && !up) return true;  // a typed character
    const auto virtual_key = static_cast<std::uint16_t>(key.wParam);
    const bool right_ctrl = virtual_key == vk::Control && key.IsExtended();
    if (up) {
        // Right Ctrl on its own is a terminal key (Enter in the 3270 map) once it is released.
        const bool alone = right_ctrl && right_ctrl_alone_;
        // Any release clears the mark. Right Ctrl down and up with nothing between ends the
        // selection at the release; with C pressed between, the C ends it and the release of Ctrl
        // returns false.
        right_ctrl_alone_ = false;
        return alone;
    }
    // A modifier on its way to a click (Shift extends the selection, Ctrl starts a block) or to
    // the menu bar (Alt) is no typing.
    constexpr std::uint16_t kModifiers[] = {vk::Shift,  vk::Control,  vk::Menu,     vk::LShift,
                                            vk::RShift, vk::LControl, vk::RControl, vk::LMenu,
                                            vk::RMenu,  vk::LWin,     vk::RWin};
    const bool modifier =
        std::find(std::begin(kModifiers), std::end(kModifiers), virtual_key) != std::end(kModifiers);
    // Set by right Ctrl and cleared by any other key that goes down, so it survives only while
    // right Ctrl has had no company.
    right_ctrl_alone_ = right_ctrl;
    return !modifier;
}

void TextDisplayWidget::Deliver(const std::vector<KeyMessage>& messages) {
    for (const KeyMessage& message : messages) {
        CKey key = CKey::FromMessage(message);
        // Typing ends the selection and with it the hold on host data.
        if (EndsSelection(key) && mouse_ && mouse_->HasSelection()) mouse_->EndSelection();
        if (key_receiver_) key_receiver_(key);
    }
}

void TextDisplayWidget::keyPressEvent(QKeyEvent* event) {
    // A key that the interceptor takes never reaches the translator or the key receiver.
    if (key_interceptor_ && key_interceptor_(*event)) {
        event->accept();
        return;
    }
    Deliver(keys_.Press(*event));
    event->accept();
}

void TextDisplayWidget::keyReleaseEvent(QKeyEvent* event) {
    Deliver(keys_.Release(*event));
    event->accept();
}

void TextDisplayWidget::focusInEvent(QFocusEvent*) {
    if (buffer_) buffer_->ShowCaret();
    update(caret_);
}

void TextDisplayWidget::focusOutEvent(QFocusEvent*) {
    // Releases that happen while another window has the focus do not arrive here, so keys still
    // held would otherwise seem pressed on return.
    keys_.ReleaseAll();
    if (buffer_) buffer_->HideCaret();
    // paintEvent draws the caret only with the focus, so its place must be repainted.
    update(caret_);
}

// ---- mouse ----

void TextDisplayWidget::Mouse(std::uint32_t message, QMouseEvent* event) {
    if (!mouse_) return;
    MouseEvent m;
    m.message = message;
    const auto mods = event->modifiers();
    if (mods & Qt::ShiftModifier) m.keys |= mouse::KeyShift;
    if (mods & Qt::ControlModifier) m.keys |= mouse::KeyControl;
    m.alt = mods & Qt::AltModifier;
    m.x = event->position().toPoint().x();
    m.y = event->position().toPoint().y();
    mouse_->OnMouseMessage(m);
}

void TextDisplayWidget::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    // The receiver hears of the button before the mouse handler acts on it. Buttons other than the
    // three have code 0 and are not reported.
    if (button_receiver_) {
        const int code = event->button() == Qt::LeftButton     ? 1
                         : event->button() == Qt::MiddleButton ? 2
                         : event->button() == Qt::RightButton  ? 3
                                                               : 0;
        if (code) button_receiver_(code);
    }
    switch (event->button()) {
        case Qt::LeftButton:
            Mouse(mouse::LeftDown, event);
            break;
        case Qt::RightButton:
            Mouse(mouse::RightDown, event);
            break;
        case Qt::MiddleButton:
            Mouse(mouse::MiddleDown, event);
            break;
        default:
            break;
    }
}

void TextDisplayWidget::mouseReleaseEvent(QMouseEvent* event) {
    switch (event->button()) {
        case Qt::LeftButton:
            Mouse(mouse::LeftUp, event);
            break;
        case Qt::RightButton:
            Mouse(mouse::RightUp, event);
            break;
        case Qt::MiddleButton:
            Mouse(mouse::MiddleUp, event);
            break;
        default:
            break;
    }
}

// Qt sends the second press of a double click here instead of to mousePressEvent; an ordinary
// release follows.
void TextDisplayWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    switch (event->button()) {
        case Qt::LeftButton:
            Mouse(mouse::LeftDouble, event);
            break;
        case Qt::RightButton:
            Mouse(mouse::RightDouble, event);
            break;
        case Qt::MiddleButton:
            Mouse(mouse::MiddleDouble, event);
            break;
        default:
            break;
    }
}

void TextDisplayWidget::mouseMoveEvent(QMouseEvent* event) {
    // Over a hot link the pointer says that a click opens it.
    int row = 0, column = 0;
    const QPoint point = event->position().toPoint();
    if (buffer_ && !hot_links_.empty() && buffer_->HotLinkAt(point.x(), point.y(), &row, &column) != 0)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    Mouse(mouse::Move, event);
}

void TextDisplayWidget::wheelEvent(QWheelEvent* event) {
    // A wheel receiver gets the raw angle and replaces the buffer's scrolling altogether.
    if (wheel_receiver_) {
        wheel_receiver_(event->angleDelta().y());
        event->accept();
        return;
    }
    if (!buffer_) return;
    // A partial notch scrolls nothing.
    const int count = kWheelLines * (event->angleDelta().y() / kWheelNotch);
    if (count > 0) buffer_->OnVScroll(18, count);
    if (count < 0) buffer_->OnVScroll(19, -count);
    event->accept();
}

NamedActionSite::Answer TextDisplayWidget::AskYesNoCancel(const UiText& question) {
    // The program's message box, which also answers for itself when nobody may be asked. Its texts
    // are UTF-8; the emulator layer's come in the text code page.
    const std::string message = text::Cp1252ToUtf8(LoadText(question));
    if (IHostApplication* host = CurrentHostApplication()) {
        const int answer = host->ShowMessage(0, message, "", mb::YesNoCancel | mb::IconQuestion);
        // Whatever is neither Yes nor No counts as Cancel.
        return answer == mb::IdYes ? Answer::Yes : answer == mb::IdNo ? Answer::No : Answer::Cancel;
    }
    const auto answer = QMessageBox::question(this, QString(), QString::fromStdString(message),
                                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    return answer == QMessageBox::Yes ? Answer::Yes : answer == QMessageBox::No ? Answer::No : Answer::Cancel;
}

NamedActionSite::ConvertAnswer TextDisplayWidget::AskConvertOldScript(const UiText& question) {
    // When nobody may be asked, the program's message box writes the question out and takes its
    // default answer, Yes.
    if (IHostApplication* host = CurrentHostApplication(); host && host->IsNoPromptMode()) {
        const std::string message = text::Cp1252ToUtf8(LoadText(question));
        return host->ShowMessage(0, message, host->GetApplicationName(),
                                 mb::YesNoCancel | mb::IconQuestion) == mb::IdNo
                   ? ConvertAnswer::No
                   : ConvertAnswer::Yes;
    }
    session::CYesNoAllDialog box(FromCp1252(LoadText(question)), this);
    switch (box.exec()) {
        case session::CYesNoAllDialog::kYesToAll:
            return ConvertAnswer::YesToAll;
        case session::CYesNoAllDialog::kNo:
            return ConvertAnswer::No;
        default:  // Yes, and a box closed without an answer: the conversion goes on
            return ConvertAnswer::Yes;
    }
}

void TextDisplayWidget::Capture(bool) {}  // a pressed button keeps the pointer on this window

bool TextDisplayWidget::StartDrag(const std::string& text) {
    auto* drag = new QDrag(this);  // Qt owns the drag once it runs
    auto* data = new QMimeData;
    data->setText(FromCp1252(text));
    drag->setMimeData(data);
    // Blocks in its own event loop until the drop. True means that a target accepted the text.
    return drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction) != Qt::IgnoreAction;
}

void TextDisplayWidget::SendText(const std::string& text) {
    if (text_receiver_) text_receiver_(text);
}

void TextDisplayWidget::PasteDroppedText(const std::string& text) {
    if (text_receiver_) text_receiver_(text);
}

namespace {
// The drop action that the keys held ask for, when the drag offers it. Only a window with a mouse
// handler takes drops.
bool ProposeDrop(QDropEvent* event, bool has_mouse_handler) {
    using Effect = CNamedActionMap::DropEffect;
    const auto mods = event->modifiers();
    const Effect effect = CNamedActionMap::DropEffectFor(
        event->mimeData()->hasText(), mods & Qt::ControlModifier, mods & Qt::ShiftModifier);
    if (effect == Effect::None || !has_mouse_handler) {
        event->ignore();
        return false;
    }
    const Qt::DropAction action = effect == Effect::Link   ? Qt::LinkAction
                                  : effect == Effect::Copy ? Qt::CopyAction
                                                           : Qt::MoveAction;
    // If the drag does not offer the wanted action, its own proposal is used, so a source that can
    // only move still drops when a copy was asked for.
    if (event->possibleActions() & action)
        event->setDropAction(action);
    else
        event->acceptProposedAction();
    // setDropAction alone does not accept the event.
    event->accept();
    return true;
}
}  // namespace

void TextDisplayWidget::dragEnterEvent(QDragEnterEvent* event) {
    ProposeDrop(event, mouse_ != nullptr);
}

void TextDisplayWidget::dragMoveEvent(QDragMoveEvent* event) {
    ProposeDrop(event, mouse_ != nullptr);
}

void TextDisplayWidget::dropEvent(QDropEvent* event) {
    // Decided afresh, since the modifier keys may have changed after the last move. A true result
    // also guarantees the mouse handler used below.
    if (!ProposeDrop(event, mouse_ != nullptr)) return;
    mouse_->OnDrop(text::Utf8ToCp1252(event->mimeData()->text().toStdString()));
}

void TextDisplayWidget::ShowContextMenu(int x, int y, const std::string& word, bool has_selection) {
    if (context_menu_) context_menu_->deleteLater();
    context_menu_ = new QMenu(this);  // the widget owns it
    context_menu_->setAttribute(Qt::WA_DeleteOnClose);
    context_menu_->addAction(FromCp1252(LoadText(texts::MoveCursorHere)), this, [this] {
        if (mouse_) mouse_->MoveCursorHere();
    });
    // A selection takes precedence over the word under the pointer. With neither, a disabled entry
    // stands in their place.
    if (has_selection) {
        context_menu_->addAction(FromCp1252(LoadText(texts::SendToHost)), this, [this] {
            if (mouse_) mouse_->SendSelectionHere();
        });
    } else if (!word.empty()) {
        const QString item =
            FromCp1252(LoadText(texts::SendWordToHost))
                .replace(QStringLiteral("%1"), QLatin1Char('"') + FromCp1252(word) + QLatin1Char('"'));
        context_menu_->addAction(item, this, [this] {
            if (mouse_) mouse_->SendWordHere();
        });
    } else {
        context_menu_->addAction(FromCp1252(LoadText(texts::SendCurrentWord)))->setEnabled(false);
    }
    // popup returns at once and the choice comes later, which is why each action tests the mouse
    // handler again when it runs.
    context_menu_->popup(mapToGlobal(QPoint(x, y)));
}

void TextDisplayWidget::ShowMessage(const UiText& text) {
    // The program's message box, which also answers for itself when nobody may be asked.
    const std::string message = text::Cp1252ToUtf8(LoadText(text));
    if (IHostApplication* host = CurrentHostApplication()) {
        host->ShowMessage(0, message, host->GetApplicationName(), mb::Ok | mb::IconExclamation);
        return;
    }
    QMessageBox::warning(this, QString(), QString::fromStdString(message));
}

bool TextDisplayWidget::MacroEnginesInstalled() {
    return CVbaKeymapMacroEngine::Installed();
}

std::unique_ptr<KeymapMacroEngine> TextDisplayWidget::CreateMacroEngine(IVBAScript* script,
                                                                        KeymapScriptStorage& storage,
                                                                        std::uint32_t parameter) {
    return CVbaKeymapMacroEngine::Create(script, storage, parameter);
}

std::filesystem::path TextDisplayWidget::MapFolder(int kind) {
    // The program's folders of the user's and the workgroup's maps; on its own, the user data folder.
    if (IHostApplication* host = CurrentHostApplication()) return host->GetFolder(kind, {});
    // Without a host application any kind other than 1 gives an empty path.
    return kind == 1 ? files::UserDataDir() : std::filesystem::path();
}

// ---- hot links and clipboard ----

void TextDisplayWidget::MarkScreenChanged() {
    // Cheap enough to call for each change: it leaves the scan to the timer.
    screen_changed_ = true;
    last_change_.restart();
}

void TextDisplayWidget::ScanHotLinksNow() {
    if (!buffer_) return;
    // Cleared before the text is read, so a change marked during the scan leads to another one.
    screen_changed_ = false;
    const std::string text = buffer_->GetSelection().GetScreenText(false);
    // The program decides whether links are marked, and which kinds.
    bool urls = detect_urls_, email = detect_email_;
    if (IHostApplication* host = CurrentHostApplication()) {
        bool host_urls = true, host_email = true;
        const bool enabled = host->GetHotLinkOptions(&host_urls, &host_email);
        // A kind is marked only if the widget's switch, the general switch and the host's switch
        // for that kind are all on. Without a host application the widget's own switches decide.
        urls = urls && enabled && host_urls;
        email = email && enabled && host_email;
    }
    // Kept for later clicks and pointer moves, so the positions are those of the screen at this
    // scan.
    hot_links_ = ScanHotLinks(text, urls, email);
    // The links are marked between an opening call with kind 0 and a closing call with kind 3;
    // both are made even when no link was found.
    buffer_->MarkHotLinks(0, 0, 0, 0);
    for (const HotLink& link : hot_links_)
        buffer_->MarkHotLinks(static_cast<int>(link.kind), link.row, link.first, link.last);
    buffer_->MarkHotLinks(3, 0, 0, 0);
}

bool TextDisplayWidget::OpenHotLinkAt(int x, int y) {
    if (!buffer_ || hot_links_.empty()) return false;
    int row = 0, column = 0;
    const int kind = buffer_->HotLinkAt(x, y, &row, &column);
    if (kind == 0) return false;
    // The buffer knows where a link lies, the list knows its text; kind, row and column connect
    // the two.
    const HotLink* link = HotLinkAt(hot_links_, static_cast<HotLinkKind>(kind), row, column);
    if (!link || !link_opener_) return false;
    if (link->kind == HotLinkKind::Email) return SendMail(link->text);
    // The text comes from the host's screen, so it must pass SafeUrl and a strict parse before the
    // opener sees it.
    const auto url = SafeUrl(link->text);
    if (!url) return false;
    const QUrl parsed(FromCp1252(*url), QUrl::StrictMode);
    return parsed.isValid() && link_opener_(parsed);
}

bool TextDisplayWidget::SendMail(std::string_view address) {
    if (!buffer_) return false;
    std::string url;
    if (!address.empty()) {
        // To an address the mail goes without a body.
        url = MailtoUrl(address);
    } else {
        // The body is the selection or, without one, the whole screen. It becomes UTF-8 before it
        // is encoded, so a byte E4 enters PercentEncode as C3 A4.
        auto text = buffer_->GetSelection().GetSelectedText(false);
        if (!text) text = buffer_->GetSelection().GetScreenText(false);
        url = "mailto:?body=" + PercentEncode(text::Cp1252ToUtf8(*text));
    }
    // A missing opener is treated like one that fails: the user gets a message and the result is
    // false.
    if (link_opener_ && link_opener_(QUrl(QString::fromLatin1(url), QUrl::StrictMode))) return true;
    ShowMessage(texts::MailUnavailable);
    return false;
}

bool TextDisplayWidget::CopySelection(bool table_form) {
    if (!buffer_) return false;
    const auto text = buffer_->GetSelection().GetSelectedText(table_form);
    // Without a selection the clipboard keeps what it holds.
    if (!text) return false;
    QApplication::clipboard()->setText(FromCp1252(*text));
    return true;
}

}  // namespace keswin::ui
