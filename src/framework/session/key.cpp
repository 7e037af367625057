#include "framework/session/key.h"

namespace keswin::session {

bool CKey::FromMessage(const KeyMessage& m, CKey* out) {
    CKey key;
    key.source = m;
    switch (m.kind) {
        case KeyMessageKind::KeyDown:
            key.message = WM_KEYDOWN;
            break;
        case KeyMessageKind::KeyUp:
            key.message = WM_KEYUP;
            break;
        case KeyMessageKind::Char:
            key.message = WM_CHAR;
            break;
        case KeyMessageKind::SysKeyDown:
            key.message = WM_SYSKEYDOWN;
            break;
        case KeyMessageKind::SysKeyUp:
            key.message = WM_SYSKEYUP;
            break;
        case KeyMessageKind::SysChar:
            return false;
    }
    key.wParam = key.message == WM_CHAR ? m.character : m.virtual_key;
    std::uint32_t lparam = m.repeat & 0xFFFFu;
    lparam |= static_cast<std::uint32_t>(m.scan_code & 0xFF) << 16;
    if (m.extended) lparam |= 1u << 24;
    if (m.modifiers.Alt()) lparam |= 1u << 29;
    const bool up = m.kind == KeyMessageKind::KeyUp || m.kind == KeyMessageKind::SysKeyUp;
    if (m.was_down || up) lparam |= 1u << 30;
    if (up) lparam |= 1u << 31;
    key.lParam = static_cast<std::int32_t>(lparam);

    auto set = [&key](std::uint16_t vk_code, bool down) {
        if (down) key.keyState[vk_code] |= 0x80;
    };
    const auto& mods = m.modifiers;
    set(vk::LShift, mods.left_shift);
    set(vk::RShift, mods.right_shift);
    set(vk::Shift, mods.Shift());
    set(vk::LControl, mods.left_ctrl);
    set(vk::RControl, mods.right_ctrl);
    set(vk::Control, mods.Ctrl());
    set(vk::LMenu, mods.left_alt);
    set(vk::RMenu, mods.right_alt);
    set(vk::Menu, mods.Alt());
    if (m.locks.caps_lock) key.keyState[vk::Capital] |= 0x01;
    if (m.locks.num_lock) key.keyState[vk::NumLock] |= 0x01;
    if (m.locks.scroll_lock) key.keyState[vk::Scroll] |= 0x01;
    if (!up && key.message != WM_CHAR) set(m.virtual_key, true);
    *out = key;
    return true;
}

}  // namespace keswin::session
