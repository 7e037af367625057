#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace keswin {

/// A keyboard map compiled into the program: the header half and the records of a map file, with
/// the end mark. The block begins with the map's name.
struct BuiltInKeymap {
    std::span<const std::uint8_t> block;
    std::string_view name;
};

/// The "Enhanced keyboard" map, the default map of every session.
const BuiltInKeymap& EnhancedKeyboardMap();
/// The 3270 session's default map, installed while the 3270 engine is active.
const BuiltInKeymap& Brantix3270DefaultMap();

}  // namespace keswin
