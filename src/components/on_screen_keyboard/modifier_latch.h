#pragma once

#include <cstdint>

#include "components/on_screen_keyboard/keyboard_layout.h"
#include "interfaces/on_screen_keyboard.h"

namespace keswin::osk {

/// The modifier keys of a drawn keyboard. A click on Shift, Ctrl, Alt or AltGr latches it until
/// the next typing key has been reported (a second click releases it); Caps Lock and Num Lock
/// stay on until they are clicked again. Coupled pairs latch together. Knows nothing of drawing.
class ModifierLatch {
public:
    /// Clicks a modifier key; false for a key that is no modifier.
    bool Click(KeyRole role);
    /// The typing key was reported: the latched modifiers let go, the locks stay.
    void ReleaseLatched();
    bool IsDown(KeyRole role) const;
    void SetNumLock(bool on) { num_lock_ = on; }
    /// Shift, Control or Alt pairs go down and up together.
    void SetCoupled(KeyRole any_of_pair, bool coupled);

    /// The state bits of `osk::kLeftShift` ... `kCommand`. AltGr is reported with left Control
    /// and right Alt as well.
    std::uint32_t StateBits() const;
    /// The state report of a click on `key` with `key_flags`.
    StateReport Report(int key, std::uint32_t key_flags) const;

private:
    bool left_shift_ = false, right_shift_ = false, left_control_ = false, right_control_ = false,
         left_alt_ = false, right_alt_ = false, alt_gr_ = false, caps_lock_ = false, num_lock_ = false;
    bool shift_coupled_ = false, control_coupled_ = false, alt_coupled_ = false;
};

}  // namespace keswin::osk
