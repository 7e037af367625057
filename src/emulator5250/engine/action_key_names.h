#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "emulator5250/engine/key_record.h"

namespace keswin::tn5250 {

/// A name under which a 5250 key is known to keyboard maps, mouse actions and scripts: kind 1 (an
/// emulator key) and the key code that the keyboard carries out.
struct ActionKeyName {
    std::string_view name;
    int kind;
    int key_code;
};

/// The key-name table of the 5250 action map: 88 rows in table order.
std::span<const ActionKeyName> ActionKeyNameTable();
/// The key code of a key name, matched without regard to case.
std::optional<int> FindActionKeyCode(std::string_view name);
/// The key that a script names: a name of the action map, else a name that the macro recorder
/// writes for a key of one of the banks (such as "RollUp"), with the modifier bits of its bank.
std::optional<KeyRecord> FindNamedKey(std::string_view name);

}  // namespace keswin::tn5250
