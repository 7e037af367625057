/*
 * Scans the text once from left to right and copies it to the output, replacing escapes and angle
 * forms by single bytes. ConvertSequence handles the tilde escapes itself and passes a "<" to
 * ReadAngleForm, which tries two hex digits first and then the table of control names.
 */
#include "utility/convert_sequence.h"

#include <array>
#include <optional>

namespace keswin {

namespace {

struct ControlName {
    std::string_view name;
    char byte;
};

constexpr std::array<ControlName, 34> kControlNames{{
    {"NUL", 0x00}, {"SOH", 0x01}, {"STX", 0x02}, {"ETX", 0x03}, {"EOT", 0x04}, {"ENQ", 0x05}, {"ACK", 0x06},
    {"BEL", 0x07}, {"BS", 0x08},  {"HT", 0x09},  {"LF", 0x0A},  {"VT", 0x0B},  {"FF", 0x0C},  {"CR", 0x0D},
    {"SO", 0x0E},  {"SI", 0x0F},  {"DLE", 0x10}, {"DC1", 0x11}, {"DC2", 0x12}, {"DC3", 0x13}, {"DC4", 0x14},
    {"NAK", 0x15}, {"SYN", 0x16}, {"ETB", 0x17}, {"CAN", 0x18}, {"EM", 0x19},  {"SUB", 0x1A}, {"ESC", 0x1B},
    {"FS", 0x1C},  {"GS", 0x1D},  {"RS", 0x1E},  {"US", 0x1F},  {"SP", 0x20},  {"DEL", 0x7F},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The byte of a "<...>" form at the start of `text` and its length, or nullopt for a literal "<".
std::optional<std::pair<char, std::size_t>> ReadAngleForm(std::string_view text) {
    // Hex digits may be in either case, but the H must be a capital: "<1BH>" gives 1 * 16 + 11 =
    // 27 and a length of 5.
    if (text.size() >= 5 && text[3] == 'H' && text[4] == '>') {
        const int high = HexDigit(text[1]);
        const int low = HexDigit(text[2]);
        if (high >= 0 && low >= 0) return std::pair{static_cast<char>(high * 16 + low), std::size_t{5}};
    }
    const std::size_t close = text.find('>', 1);
    // The longest names have three letters, so the ">" is at index 4 at the latest, as in "<ACK>".
    if (close == std::string_view::npos || close > 4) return std::nullopt;
    const std::string_view name = text.substr(1, close - 1);
    for (const auto& control : kControlNames) {
        if (control.name == name) return std::pair{control.byte, close + 1};
    }
    return std::nullopt;
}

}  // namespace

std::string ConvertSequence(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        // The escape is tested before the angle form, so "~<CR>" comes out as the four characters
        // "<CR>". A tilde before anything else stays.
        if (c == '~' && i + 1 < text.size() && (text[i + 1] == '<' || text[i + 1] == '~')) {
            out += text[i + 1];
            i += 2;
        } else if (c == '<') {
            if (const auto form = ReadAngleForm(text.substr(i))) {
                out += form->first;
                i += form->second;
            } else {
                // Just the "<" is copied and scanning goes on behind it, so "<<CR>" still gives
                // "<" and byte 0x0D.
                out += c;
                ++i;
            }
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

}  // namespace keswin
