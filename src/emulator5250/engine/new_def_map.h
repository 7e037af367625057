#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace keswin::tn5250 {

/// Modifier keys a NewDef binding asks for.
namespace binding {
inline constexpr std::uint8_t kShift = 0x01;
inline constexpr std::uint8_t kCtrl = 0x02;
inline constexpr std::uint8_t kAlt = 0x04;
}  // namespace binding

/// One binding of the 5250 default keyboard map "NewDef": a Windows virtual key with its
/// modifiers (and whether it is the extended, grey, key) to an emulator key code, delivered with
/// the shift state that selects the code's bank.
struct NewDefBinding {
    std::uint16_t virtual_key;
    std::uint8_t modifiers;
    bool extended;
    int key_number;
    int shift_state;
    std::string_view action;
};

/// The bindings of "NewDef", the map a 5250 session uses when it has none of its own.
std::span<const NewDefBinding> NewDefMap();

}  // namespace keswin::tn5250
