#include "components/on_screen_keyboard/modifier_latch.h"

namespace keswin::osk {

namespace {

// Toggles one side of a pair; a coupled pair follows the side that was clicked.
void Toggle(bool& side, bool& other, bool coupled) {
    side = !side;
    if (coupled) other = side;
}

}  // namespace

bool ModifierLatch::Click(KeyRole role) {
    switch (role) {
        case KeyRole::LeftShift:
            Toggle(left_shift_, right_shift_, shift_coupled_);
            return true;
        case KeyRole::RightShift:
            Toggle(right_shift_, left_shift_, shift_coupled_);
            return true;
        case KeyRole::LeftControl:
            Toggle(left_control_, right_control_, control_coupled_);
            return true;
        case KeyRole::RightControl:
            Toggle(right_control_, left_control_, control_coupled_);
            return true;
        case KeyRole::LeftAlt:
            Toggle(left_alt_, right_alt_, alt_coupled_);
            return true;
        case KeyRole::RightAlt:
            Toggle(right_alt_, left_alt_, alt_coupled_);
            return true;
        case KeyRole::AltGr:
            alt_gr_ = !alt_gr_;
            return true;
        case KeyRole::CapsLock:
            caps_lock_ = !caps_lock_;
            return true;
        case KeyRole::NumLock:
            num_lock_ = !num_lock_;
            return true;
        case KeyRole::Plain:
            return false;
    }
    return false;
}

void ModifierLatch::ReleaseLatched() {
    left_shift_ = right_shift_ = left_control_ = right_control_ = false;
    left_alt_ = right_alt_ = alt_gr_ = false;
}

bool ModifierLatch::IsDown(KeyRole role) const {
    switch (role) {
        case KeyRole::LeftShift:
            return left_shift_;
        case KeyRole::RightShift:
            return right_shift_;
        case KeyRole::LeftControl:
            return left_control_;
        case KeyRole::RightControl:
            return right_control_;
        case KeyRole::LeftAlt:
            return left_alt_;
        case KeyRole::RightAlt:
            return right_alt_;
        case KeyRole::AltGr:
            return alt_gr_;
        case KeyRole::CapsLock:
            return caps_lock_;
        case KeyRole::NumLock:
            return num_lock_;
        case KeyRole::Plain:
            return false;
    }
    return false;
}

void ModifierLatch::SetCoupled(KeyRole any_of_pair, bool coupled) {
    switch (any_of_pair) {
        case KeyRole::LeftShift:
        case KeyRole::RightShift:
            shift_coupled_ = coupled;
            break;
        case KeyRole::LeftControl:
        case KeyRole::RightControl:
            control_coupled_ = coupled;
            break;
        case KeyRole::LeftAlt:
        case KeyRole::RightAlt:
            alt_coupled_ = coupled;
            break;
        default:
            break;
    }
}

std::uint32_t ModifierLatch::StateBits() const {
    std::uint32_t bits = 0;
    if (left_shift_) bits |= kLeftShift;
    if (right_shift_) bits |= kRightShift;
    if (left_control_ || alt_gr_) bits |= kLeftControl;
    if (right_control_) bits |= kRightControl;
    if (left_alt_) bits |= kLeftAlt;
    if (right_alt_ || alt_gr_) bits |= kRightAlt;
    if (alt_gr_) bits |= kAltGr;
    if (num_lock_) bits |= kNumLock;
    if (caps_lock_) bits |= kCapsLock;
    return bits;
}

StateReport ModifierLatch::Report(int key, std::uint32_t key_flags) const {
    StateReport report;
    report.key = static_cast<std::uint16_t>(key);
    report.key_flags = static_cast<std::uint16_t>(key_flags);
    const std::uint32_t bits = StateBits();
    constexpr std::uint32_t kOrder[kModifierStates] = {kLeftShift, kRightShift, kLeftControl, kRightControl,
                                                       kLeftAlt,   kRightAlt,   kNumLock,     kCapsLock,
                                                       kAltGr,     kCommand};
    for (int i = 0; i < kModifierStates; ++i) {
        // The group bits are shared by both sides: only the side bits tell them apart.
        const std::uint32_t side = kOrder[i] & 0x0FFF;
        report.modifiers[i] = (bits & side) != 0 ? 1 : 0;
    }
    return report;
}

}  // namespace keswin::osk
