#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace keswin::tn3270 {

/// The names under which 3270 keys are known to keyboard maps, mouse actions and
/// scripts, and the names that the macro recorder writes for the keys it records.
struct KeyName {
    std::string_view name;
    int kind;
    int key_code;
};

/// The key code of a key name, matched without regard to case.
std::optional<int> FindKeyCode(std::string_view name);
/// All 95 rows, in table order.
std::span<const KeyName> KeyNameTable();
/// The recorder's name for a recorder code (empty for 0 or an unknown code).
std::string_view RecorderKeyName(int recorder_code);

}  // namespace keswin::tn3270
