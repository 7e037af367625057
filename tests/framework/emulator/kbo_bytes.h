#pragma once

// Keyboard map files written byte by byte from the file layout, for the tests.

#include <cstdint>
#include <string>
#include <vector>

namespace keswin::test {

inline void U16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
inline void U32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

/// A 256-byte header: layout 3, Num Lock and Caps Lock left, format 1, the given text length.
inline std::vector<std::uint8_t> Header(std::uint16_t text_length, std::uint8_t num_lock = 255,
                                        std::uint8_t caps_lock = 255) {
    std::vector<std::uint8_t> h(256, 0);
    const std::string name = "Test map";
    for (std::size_t i = 0; i < name.size(); ++i) h[i] = h[128 + i] = static_cast<std::uint8_t>(name[i]);
    h[name.size()] = 0x0D;
    h[name.size() + 1] = 0x0A;
    h[name.size() + 2] = 0x1A;
    h[183] = 3;
    h[184] = 1;
    h[185] = num_lock;
    h[186] = caps_lock;
    h[192] = static_cast<std::uint8_t>(text_length & 0xFF);
    h[193] = static_cast<std::uint8_t>(text_length >> 8);
    h[194] = 1;
    return h;
}

/// A record for a virtual key (mask 0x1922 unless given) with a terminal-key action.
inline void TerminalKeyRecord(std::vector<std::uint8_t>& out, std::uint16_t vk, std::uint32_t state,
                              std::uint16_t key_number, std::uint32_t shift = 0,
                              std::uint16_t mask = 0x1922) {
    U16(out, 21);
    U16(out, mask);
    U16(out, 0);
    U16(out, vk);
    U32(out, state);
    out.push_back(0);
    out.push_back(2);
    U32(out, shift);
    U16(out, key_number);
    out.push_back(0);
}

/// A record with a text action (kind 4).
inline void TextRecord(std::vector<std::uint8_t>& out, std::uint16_t vk, const std::string& text) {
    U16(out, static_cast<std::uint16_t>(13 + 1 + text.size() + 2));
    U16(out, 0x1922);
    U16(out, 0);
    U16(out, vk);
    U32(out, 0);
    out.push_back(0);
    out.push_back(4);
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
    out.push_back(0);
}

/// A record with a character entered through the key path (kind 3).
inline void KeyPathRecord(std::vector<std::uint8_t>& out, std::uint16_t vk, std::uint16_t character) {
    U16(out, 17);
    U16(out, 0x1922);
    U16(out, 0);
    U16(out, vk);
    U32(out, 0);
    out.push_back(0);
    out.push_back(3);
    U16(out, character);
    out.push_back(0);
}

inline void EndMark(std::vector<std::uint8_t>& out) {
    U16(out, 0);
}

}  // namespace keswin::test
