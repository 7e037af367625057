/*
 * Builds keyboard map data in two forms: raw file bytes for code that loads maps, and ready
 * MapRecord objects for code that works on them in memory. Raw records are appended one after
 * another to a buffer, which MapFile then wraps with a header, an end mark and the text.
 */
#pragma once

// Keyboard map files and records for the editor's tests.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/emulator/kbo_bytes.h"
#include "keymapeditor/kbd_map.h"

namespace keswin::testing {

/// A record with any action list.
inline void ActionRecord(std::vector<std::uint8_t>& out, std::uint16_t vk, std::uint32_t state,
                         const std::vector<std::uint8_t>& action, std::uint16_t mask = 0x1922) {
    // The length counts itself: 2+2+2+2+4+1 = 13 fixed bytes, so a four-byte action gives 17.
    test::U16(out, static_cast<std::uint16_t>(13 + action.size()));
    test::U16(out, mask);
    test::U16(out, 0);
    test::U16(out, vk);
    test::U32(out, state);
    out.push_back(0);
    out.insert(out.end(), action.begin(), action.end());
}

/// A whole file: header (format byte given), records, end mark, text.
inline std::vector<std::uint8_t> MapFile(const std::vector<std::uint8_t>& records,
                                         const std::string& text = {}, std::uint8_t format = 1) {
    auto file = test::Header(static_cast<std::uint16_t>(text.size()));
    file[194] = format;
    file.insert(file.end(), records.begin(), records.end());
    // Two zero bytes stand where the next record's length would be and end the list.
    file.push_back(0);
    file.push_back(0);
    file.insert(file.end(), text.begin(), text.end());
    return file;
}

inline kbmed::MapRecord Record(std::uint16_t vk, std::uint32_t state, std::vector<std::uint8_t> action,
                               std::uint16_t mask = 0x1922) {
    kbmed::MapRecord r;
    r.mask = mask;
    r.virtual_key = vk;
    r.state = state;
    r.action = std::move(action);
    // One call derives both the key number and the keypad flag.
    r.key_number = kbmed::VirtualKeyToKey(vk, state, &r.keypad);
    return r;
}

}  // namespace keswin::testing
