#include "emulator5250/ui/action_map.h"

#include <vector>

#include "emulator5250/engine/action_key_names.h"

namespace keswin::tn5250 {

std::span<const NamedEntry> C5250ActionMap::NameTable() {
    static const std::vector<NamedEntry> table = [] {
        std::vector<NamedEntry> entries;
        for (const ActionKeyName& row : ActionKeyNameTable())
            entries.push_back({row.name, row.kind, row.key_code});
        return entries;
    }();
    return table;
}

C5250ActionMap::C5250ActionMap(CTextDispHost& host, TextDispMouseSite* site, int buttons)
    : CTnActionMap(host, NameTable(), site, buttons) {}

}  // namespace keswin::tn5250
