#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>

#include "components/on_screen_keyboard/keyboard_layout.h"
#include "components/on_screen_keyboard/modifier_latch.h"

namespace keswin::osk {

/// Draws one keyboard layout and turns clicks into reports. Modifier keys latch (see
/// `ModifierLatch`); on a terminal keyboard they let go after the next typing key, on the PC
/// keyboard they stay down until clicked again, so that a combination can be built up. The
/// component object gives it its callbacks and fires the named events.
class KeyboardWidget : public QWidget {
public:
    struct Callbacks {
        /// A typing key was clicked with these state bits.
        std::function<void(const KeySpec& key, std::uint32_t state)> pressed;
        /// The pointer moved onto a key (null: off the keys).
        std::function<void(const KeySpec* key, std::uint32_t state)> hover;
        /// Any key of the PC keyboard was clicked, modifiers included.
        std::function<void(const StateReport& report)> state_report;
        /// How to draw a key (the `kDraw...` bits); may be empty.
        std::function<int(const KeySpec& key, std::uint32_t modifiers)> drawing_state;
    };

    KeyboardWidget(const KeyboardLayout& layout, int kind, QWidget* parent = nullptr);

    void SetCallbacks(Callbacks callbacks) { callbacks_ = std::move(callbacks); }
    const KeyboardLayout& Layout() const { return layout_; }
    int Kind() const { return kind_; }
    /// 1 (smallest) to 8.
    void SetKeySize(int size);
    int KeySize() const { return size_; }
    void SetKeysEnabled(bool enabled);
    bool KeysEnabled() const { return keys_enabled_; }
    /// Marks a terminal key as chosen (0 clears).
    void SelectKey(int key, std::uint32_t modifiers);
    /// A mappable modifier is reported as a key of its own and does not latch.
    void SetMappable(KeyRole role, bool mappable);
    ModifierLatch& Latch() { return latch_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    /// Clicks the key as a user would (what a mouse press on it does).
    void ClickKey(const KeySpec& key);
    /// The rectangle of a key in this widget.
    QRect KeyRect(const KeySpec& key) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int UnitWidth() const;
    int RowHeight() const;
    const KeySpec* KeyAtPoint(const QPoint& point) const;
    bool IsMappable(KeyRole role) const;
    void SetHover(const KeySpec* key);

    const KeyboardLayout& layout_;
    int kind_;
    int size_ = 3;
    bool keys_enabled_ = true;
    int selected_key_ = 0;
    std::uint32_t selected_modifiers_ = 0;
    std::uint32_t mappable_ = 0;
    const KeySpec* hover_ = nullptr;
    ModifierLatch latch_;
    Callbacks callbacks_;
};

}  // namespace keswin::osk
