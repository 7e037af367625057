/*
 * Copies the 3270 key names into the entry type of the shared action map and hands them to the
 * base class constructor.
 */
#include "emulator3270/ui/action_map.h"

#include <array>

#include "emulator3270/engine/key_names.h"

namespace keswin::tn3270 {

namespace {
constexpr std::size_t kNames = 95;
}

std::span<const NamedEntry> C3270ActionMap::NameTable() {
    // Built once, on the first call; being static, it keeps the returned span valid.
    static const std::array<NamedEntry, kNames> table = [] {
        std::array<NamedEntry, kNames> entries{};
        const auto names = KeyNameTable();
        // Surplus names are dropped, and missing ones leave empty entries.
        for (std::size_t i = 0; i < kNames && i < names.size(); ++i)
            entries[i] = {names[i].name, names[i].kind, names[i].key_code};
        return entries;
    }();
    return table;
}

C3270ActionMap::C3270ActionMap(CTextDispHost& host, TextDispMouseSite* site, int buttons)
    : CTnActionMap(host, NameTable(), site, buttons) {}

}  // namespace keswin::tn3270
