#pragma once

#include <QKeyEvent>
#include <vector>

#include "platform/keys.h"

namespace keswin::ui {

/// Turns Qt key events of one session window into keyboard messages: key-down (system key-down
/// while Alt is held, and for F10), the code page 1252 characters typed, and key-up, with Windows
/// virtual keys, scan codes, the extended bit and left and right modifiers apart. Keeps the state
/// of the modifiers and of the lock keys from the keys it sees.
class QtKeyMessages {
public:
    std::vector<KeyMessage> Press(const QKeyEvent& event);
    std::vector<KeyMessage> Release(const QKeyEvent& event);

    const ModifierState& modifiers() const { return modifiers_; }
    const LockKeyState& locks() const { return locks_; }
    LockKeyState& locks() { return locks_; }
    void ReleaseAll() { modifiers_ = {}; }

    struct Code {
        std::uint16_t virtual_key = 0;
        std::uint16_t scan_code = 0;
        bool extended = false;
    };
    /// The virtual key, scan code and extended bit of an event (a US keyboard's scan codes).
    static Code CodeOf(const QKeyEvent& event);

private:
    void Track(const Code& code, bool down);
    void Sync(const QKeyEvent& event);
    KeyMessage Base(KeyMessageKind kind, const Code& code) const;

    ModifierState modifiers_;
    LockKeyState locks_;
};

}  // namespace keswin::ui
