/*
 * Draws a keyboard from its layout table and turns mouse input into callbacks. KeyRect maps a key
 * to pixels and KeyAtPoint maps back, so painting, hovering and clicking share one geometry that
 * depends only on the key size. Clicks go through ClickKey, which updates the modifier latch and
 * then reports according to the kind of keyboard. State changes end in update(), and paintEvent
 * derives each key's look from the latch, the selection, the hover and the drawing callback.
 */
#include "components/on_screen_keyboard/ui/keyboard_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "utility/ui/loc_text.h"

namespace keswin::osk {

namespace {

constexpr int kMargin = 4;
constexpr int kGap = 2;

bool IsModifier(KeyRole role) {
    return role != KeyRole::Plain;
}

// The key number that a mappable modifier reports as a key of its own.
int ModifierKeyNumber(KeyRole role) {
    // Left and right keys share one number, and the default covers the remaining roles, AltGr
    // among them.
    switch (role) {
        case KeyRole::LeftShift:
        case KeyRole::RightShift:
            return 16;
        case KeyRole::LeftControl:
        case KeyRole::RightControl:
            return 17;
        default:
            return 18;
    }
}

// One bit for each role in mappable_, which requires role values below 32.
std::uint32_t RoleBit(KeyRole role) {
    return 1u << static_cast<unsigned>(role);
}

}  // namespace

// The layout is kept by reference and has to outlive the widget; hover_ points into it as well.
KeyboardWidget::KeyboardWidget(const KeyboardLayout& layout, int kind, QWidget* parent)
    : QWidget(parent), layout_(layout), kind_(kind) {
    setObjectName("osk_keys");
    // Without tracking, Qt sends move events only while a button is held, and hovering would go
    // unnoticed.
    setMouseTracking(true);
    // A click must not take the keyboard focus away from the window that is being typed into.
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void KeyboardWidget::SetKeySize(int size) {
    size_ = std::clamp(size, 1, 8);
    // Tells a surrounding layout about the new size hint; the resize below serves a child keyboard
    // that no layout manages.
    updateGeometry();
    resize(sizeHint());
    update();
}

void KeyboardWidget::SetKeysEnabled(bool enabled) {
    keys_enabled_ = enabled;
    update();
}

void KeyboardWidget::SelectKey(int key, std::uint32_t modifiers) {
    selected_key_ = key;
    selected_modifiers_ = modifiers;
    update();
}

void KeyboardWidget::SetMappable(KeyRole role, bool mappable) {
    mappable_ = mappable ? (mappable_ | RoleBit(role)) : (mappable_ & ~RoleBit(role));
    update();
}

bool KeyboardWidget::IsMappable(KeyRole role) const {
    return (mappable_ & RoleBit(role)) != 0;
}

int KeyboardWidget::UnitWidth() const {
    // A whole key is four units: 24 pixels at the smallest size, 52 at the largest.
    return 5 + size_;
}

int KeyboardWidget::RowHeight() const {
    return UnitWidth() * 4;
}

// Columns count quarter keys. At size 3 a unit is 8 pixels, so 60 columns by 5 rows need 60 * 8 +
// 8 = 488 by 5 * 32 + 8 = 168 pixels.
QSize KeyboardWidget::sizeHint() const {
    return {layout_.columns * UnitWidth() + 2 * kMargin, layout_.rows * RowHeight() + 2 * kMargin};
}

QRect KeyboardWidget::KeyRect(const KeySpec& key) const {
    const int unit = UnitWidth();
    // The gap is taken off the right and bottom edges. At size 3, a key at column 4, row 1 that is
    // 4 units wide and 1 row high starts at (36, 36) and measures 30 by 30.
    return QRect(kMargin + key.column * unit, kMargin + key.row * RowHeight(), key.width * unit - kGap,
                 key.height * RowHeight() - kGap);
}

const KeySpec* KeyboardWidget::KeyAtPoint(const QPoint& point) const {
    // Divided as floating point, so that a point in the left or top margin gives a negative value
    // and is not rounded to column or row 0.
    const double column = static_cast<double>(point.x() - kMargin) / UnitWidth();
    const double row = static_cast<double>(point.y() - kMargin) / RowHeight();
    const KeySpec* key = KeyAt(layout_, column, row);
    // The gap between two keys belongs to neither.
    return key && KeyRect(*key).contains(point) ? key : nullptr;
}

void KeyboardWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& colours = palette();
    const std::uint32_t state = latch_.StateBits();
    QFont small = font();
    small.setPixelSize(std::max(7, UnitWidth() + 1));
    QFont smaller = small;
    smaller.setPixelSize(std::max(6, UnitWidth() - 1));
    ForEachKey(layout_, [&](const KeySpec& key) {
        const QRect rect = KeyRect(key);
        const bool modifier = IsModifier(key.role) && !IsMappable(key.role);
        const int drawing = callbacks_.drawing_state ? callbacks_.drawing_state(key, state) : 0;
        // A modifier that latches is left out here, as its highlight shows whether it is down.
        // Selected key 0 means no selection and matches nothing.
        const bool selected =
            (drawing & kDrawSelected) != 0 || (selected_key_ != 0 && !modifier && key.key == selected_key_);
        QColor face = colours.color(QPalette::Button);
        QColor ink = colours.color(QPalette::ButtonText);
        // The order sets the priority: down or selected hides the mapped shade, and that hides the
        // hover shade.
        if ((modifier && latch_.IsDown(key.role)) || selected) {
            face = colours.color(QPalette::Highlight);
            ink = colours.color(QPalette::HighlightedText);
        } else if ((drawing & kDrawMapped) != 0) {
            face = face.darker(125);
        } else if (&key == hover_ && keys_enabled_) {
            face = face.lighter(115);
        }
        if (!keys_enabled_) ink = colours.color(QPalette::Disabled, QPalette::ButtonText);
        painter.setPen(colours.color(QPalette::Mid));
        painter.setBrush(face);
        painter.drawRoundedRect(rect, 3, 3);
        painter.setPen(ink);
        const QRect inner = rect.adjusted(2, 1, -2, -1);
        if (!key.upper.empty()) {
            painter.setFont(smaller);
            painter.drawText(inner, Qt::AlignLeft | Qt::AlignTop, FromCp1252(key.upper));
            painter.setFont(small);
            painter.drawText(inner, Qt::AlignLeft | Qt::AlignBottom, FromCp1252(key.label));
        } else {
            const QString text = FromCp1252(key.label);
            painter.setFont(painter.fontMetrics().horizontalAdvance(text) > inner.width() ? smaller : small);
            painter.drawText(inner, Qt::AlignCenter, text);
        }
    });
}

// On the PC keyboard each click is reported, modifiers included, and nothing is released
// afterwards. On the other kinds a latching modifier only changes the latch, and its bits go out
// with the next typing key.
void KeyboardWidget::ClickKey(const KeySpec& key) {
    if (!keys_enabled_) return;
    const bool modifier = IsModifier(key.role) && !IsMappable(key.role);
    // Comes before the report, which then already holds the new state of the modifier.
    if (modifier) latch_.Click(key.role);
    if (kind_ == kPcKeyboard) {
        const int number = IsModifier(key.role) && key.key == 0 ? ModifierKeyNumber(key.role) : key.key;
        if (callbacks_.state_report) callbacks_.state_report(latch_.Report(number, key.flags));
    } else if (!modifier) {
        if (callbacks_.pressed) callbacks_.pressed(key, latch_.StateBits());
        // Only after the callback has been given the state bits; releasing earlier would lose the
        // latched modifiers from the report.
        latch_.ReleaseLatched();
    }
    update();
}

void KeyboardWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    if (const KeySpec* key = KeyAtPoint(event->position().toPoint())) ClickKey(*key);
}

void KeyboardWidget::mouseMoveEvent(QMouseEvent* event) {
    SetHover(KeyAtPoint(event->position().toPoint()));
}

void KeyboardWidget::leaveEvent(QEvent*) {
    SetHover(nullptr);
}

void KeyboardWidget::SetHover(const KeySpec* key) {
    // Moves within one key report nothing, while crossing a gap reports null before the next key.
    if (key == hover_) return;
    hover_ = key;
    update();
    if (callbacks_.hover) callbacks_.hover(key, latch_.StateBits());
}

}  // namespace keswin::osk
