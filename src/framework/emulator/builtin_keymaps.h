#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace keswin {

/// A keyboard map compiled into the program: the header half and the records of a map file, with
/// the end mark. The block begins with the map's name.
struct BuiltInKeymap {
    std::span<const std::uint8_t> block;
    std::string_view name;
};

/// Match masks of a built-in binding: the virtual key, any Shift, any Ctrl, any Alt and the extended
/// bit (`kExact`); the same without the extended bit (`kEitherExtended`); a Ctrl key pressed alone,
/// left and right told apart by the extended bit (`kCtrlAlone`).
namespace keymask {
inline constexpr std::uint16_t kExact = 0x1922, kEitherExtended = 0x0922, kCtrlAlone = 0x1862;
}  // namespace keymask

/// One binding of a map compiled into a personality: a virtual key in a key state (keyflag bits)
/// under a match mask, to a terminal key with its shift state.
struct BuiltInBinding {
    std::uint16_t virtual_key;
    std::uint16_t mask;
    std::uint32_t state;
    std::uint32_t shift_state;
    std::uint16_t key_number;
};

/// The block of a built-in map for a keyboard type: the header half, the terminal-key records of
/// `bindings` in order, and the end mark. `modifier_keys` and `independence` are the header's bytes
/// that make the Ctrl keys mappable on their own.
std::vector<std::uint8_t> BuildBuiltInKeymap(std::string_view name, std::span<const BuiltInBinding> bindings,
                                             int keyboard_type, std::uint8_t modifier_keys,
                                             std::uint8_t independence);

/// The "Enhanced keyboard" map, the default map of every session.
const BuiltInKeymap& EnhancedKeyboardMap();
/// The 3270 session's default map, installed while the 3270 engine is active.
const BuiltInKeymap& Brantix3270DefaultMap();

}  // namespace keswin
