#include "platform/key.h"

namespace keswin {

namespace {

std::int32_t BuildLParam(std::uint16_t repeat, std::uint16_t scan_code, bool extended, bool context,
                         bool was_down, bool released) {
    std::uint32_t value = repeat;
    value |= static_cast<std::uint32_t>(scan_code & 0xFF) << 16;
    if (extended) value |= 1u << 24;
    if (context) value |= 1u << 29;
    if (was_down) value |= 1u << 30;
    if (released) value |= 1u << 31;
    return static_cast<std::int32_t>(value);
}

}  // namespace

void CKey::SetState(const ModifierState& modifiers, const LockKeyState& locks) {
    keyState.fill(0);
    auto down = [this](std::uint16_t key, bool is_down) {
        if (is_down) keyState[key] |= 0x80;
    };
    down(vk::LShift, modifiers.left_shift);
    down(vk::RShift, modifiers.right_shift);
    down(vk::Shift, modifiers.Shift());
    down(vk::LControl, modifiers.left_ctrl);
    down(vk::RControl, modifiers.right_ctrl);
    down(vk::Control, modifiers.Ctrl());
    down(vk::LMenu, modifiers.left_alt);
    down(vk::RMenu, modifiers.right_alt);
    down(vk::Menu, modifiers.Alt());
    if (locks.num_lock) keyState[vk::NumLock] |= 0x01;
    if (locks.caps_lock) keyState[vk::Capital] |= 0x01;
    if (locks.scroll_lock) keyState[vk::Scroll] |= 0x01;
}

CKey CKey::FromMessage(const KeyMessage& message) {
    CKey key;
    switch (message.kind) {
        case KeyMessageKind::KeyDown:
            key.message = wm::KeyDown;
            break;
        case KeyMessageKind::KeyUp:
            key.message = wm::KeyUp;
            break;
        case KeyMessageKind::Char:
            key.message = wm::Char;
            break;
        case KeyMessageKind::SysKeyDown:
            key.message = wm::SysKeyDown;
            break;
        case KeyMessageKind::SysKeyUp:
            key.message = wm::SysKeyUp;
            break;
        case KeyMessageKind::SysChar:
            key.message = wm::SysChar;
            break;
    }
    const bool is_char = message.kind == KeyMessageKind::Char || message.kind == KeyMessageKind::SysChar;
    const bool released = message.kind == KeyMessageKind::KeyUp || message.kind == KeyMessageKind::SysKeyUp;
    key.wParam = is_char ? message.character : message.virtual_key;
    key.lParam = BuildLParam(message.repeat, message.scan_code, message.extended, message.modifiers.Alt(),
                             message.was_down || released, released);
    key.SetState(message.modifiers, message.locks);
    if (!is_char && !released && message.virtual_key < key.keyState.size())
        key.keyState[message.virtual_key] |= 0x80;
    return key;
}

bool CKey::FromMessage(const KeyMessage& message, CKey* out) {
    if (message.kind == KeyMessageKind::SysChar || !out) return false;
    *out = FromMessage(message);
    return true;
}

CKey CKey::Make(std::uint32_t message, std::uint32_t wparam, std::uint16_t scan_code, bool extended,
                const ModifierState& modifiers, const LockKeyState& locks, bool was_down, bool released) {
    CKey key;
    key.message = message;
    key.wParam = wparam;
    key.lParam = BuildLParam(1, scan_code, extended, modifiers.Alt(), was_down || released, released);
    key.SetState(modifiers, locks);
    return key;
}

}  // namespace keswin
