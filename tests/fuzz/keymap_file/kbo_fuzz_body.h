#pragma once

// Feeds arbitrary bytes through the keyboard map reader and the map engine: parse, install,
// look keys up, run what they find, name keys. Nothing may read outside the bytes given.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "framework/emulator/keyboard_map_list.h"
#include "framework/emulator/keymap.h"
#include "framework/emulator/keymap_file.h"

namespace keswin::fuzz {

inline void FuzzKeymapFile(const std::uint8_t* data, std::size_t size) {
    // The map lists read only a file's first 256 bytes, to see which sessions it suits.
    std::array<std::uint8_t, 256> header{};
    std::copy_n(data, std::min(size, header.size()), header.begin());
    for (int mode = 0; mode < 8; ++mode) (void)KeyboardMapSuitsMode(header, mode);
    auto file = kbo::KeymapFile::Parse(std::span(data, size));
    if (!file) return;
    (void)file->HeaderValid();
    (void)file->Records();
    (void)file->Serialize();
    CKeymap keymap;
    keymap.InstallMap(std::move(*file), "");
    for (std::int32_t key = 0; key < 256; key += 3) {
        for (const std::uint32_t flags : {0x6u, 0x26u, 0x10206u, 0x1u}) {
            KeyRecord record{key, key, flags, 1, key & 0x7F};
            KeyLookupResult result;
            keymap.LookupKeys(&record, &result, 1);
            const auto action = keymap.ResolveAction(result);
            // Special function 4 would load files by a name from the map; leave it out.
            if (!action.empty() && !(action[0] == 5 && action.size() > 1 && action[1] == 4))
                keymap.RunKeymapAction(action, record.virtual_key);
        }
    }
    (void)keymap.GetMappedPcKeyName({0, 1, 2, 1});
    (void)keymap.GetMappedPcKeyName({'a', 0, 1, 1});
}

}  // namespace keswin::fuzz
