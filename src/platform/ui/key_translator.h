#pragma once

#include <QKeyEvent>
#include <cstdint>
#include <vector>

#include "platform/keys.h"

namespace keswin::ui {

/// The Windows virtual key, set 1 scan code and extended bit of one physical key.
struct KeyCode {
    std::uint16_t virtual_key = 0;
    std::uint16_t scan_code = 0;
    bool extended = false;
};

/// Turns Qt key events into the platform's keyboard messages: key-down (or system key-down while
/// Alt is held, and for F10), the code page 1252 characters typed, and key-up, with Windows
/// virtual keys, scan codes, the extended bit and left and right modifiers apart, because keyboard
/// map files store those. A modifier's own message carries Shift, Ctrl or Alt, the side in its scan
/// code and extended bit, as Windows reports them. The state of the modifiers and of the lock keys
/// is kept here, from the keys seen, not read from the window system. One translator belongs to
/// one window (a session view, a terminal display).
class KeyTranslator {
public:
    /// The messages for a key press: a key-down and, when the key types text, its characters.
    std::vector<KeyMessage> Press(const QKeyEvent& event);
    /// The messages for a key release (none for the releases of auto-repeat).
    std::vector<KeyMessage> Release(const QKeyEvent& event);

    const ModifierState& Modifiers() const { return modifiers_; }
    const LockKeyState& Locks() const { return locks_; }
    LockKeyState& Locks() { return locks_; }
    void SetLocks(const LockKeyState& locks) { locks_ = locks; }
    /// Forgets the held modifiers (the window lost the focus, so their releases go elsewhere).
    void ReleaseAll() { modifiers_ = {}; }

    /// The key code of an event, the two keys of a modifier told apart (LShift, RControl, ...): from
    /// the X key code when the window system gives one, else from Qt's key (the scan code of a US
    /// keyboard).
    static KeyCode CodeOf(const QKeyEvent& event);
    /// The set 1 scan code and extended bit that a US keyboard gives a virtual key.
    static KeyCode DefaultCode(std::uint16_t virtual_key);

private:
    KeyMessage Base(KeyMessageKind kind, const KeyCode& code) const;
    void TrackModifier(const KeyCode& code, bool down);

    ModifierState modifiers_;
    LockKeyState locks_;
    bool altgr_down_ = false;
};

}  // namespace keswin::ui
