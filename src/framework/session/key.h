#pragma once

#include <array>
#include <cstdint>

#include "platform/keys.h"

namespace keswin::session {

/// Windows keyboard message numbers, as a `CKey` carries them.
inline constexpr std::uint32_t WM_KEYDOWN = 0x100, WM_KEYUP = 0x101, WM_CHAR = 0x102, WM_SYSKEYDOWN = 0x104,
                               WM_SYSKEYUP = 0x105, WM_SYSCHAR = 0x106;

/// One keyboard message as a session's keyboard code sees it, built by the view for one message
/// and handed to the document's `KeyboardReceive`. A receiver that consumes the key sets `handled`.
struct CKey {
    std::uint32_t wParam = 0;  ///< virtual key, or the character of WM_CHAR
    std::int32_t lParam = 0;   ///< repeat count, scan code, extended, context and transition bits
    std::uint32_t message = 0;
    bool handled = false;
    std::array<std::uint8_t, 256> keyState{};  ///< bit 7: that virtual key is down; bit 0: toggled
    KeyMessage source;                         ///< the platform's message it was built from

    /// Builds the record of a platform key message; false for kinds a session never sees (SysChar).
    static bool FromMessage(const KeyMessage& message, CKey* out);
    bool IsDown(std::uint16_t virtual_key) const { return (keyState[virtual_key] & 0x80) != 0; }
};

}  // namespace keswin::session
