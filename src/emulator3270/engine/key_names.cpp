#include "emulator3270/engine/key_names.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace keswin::tn3270 {
namespace {

constexpr std::array<KeyName, 95> kKeyNames = {{
    {"PF1", 1, 0x01},        {"F1", 1, 0x01},         {"PF2", 1, 0x02},         {"F2", 1, 0x02},
    {"PF3", 1, 0x03},        {"F3", 1, 0x03},         {"PF4", 1, 0x04},         {"F4", 1, 0x04},
    {"PF5", 1, 0x05},        {"F5", 1, 0x05},         {"PF6", 1, 0x06},         {"F6", 1, 0x06},
    {"PF7", 1, 0x07},        {"F7", 1, 0x07},         {"PF8", 1, 0x08},         {"F8", 1, 0x08},
    {"PF9", 1, 0x09},        {"F9", 1, 0x09},         {"PF10", 1, 0x0A},        {"F10", 1, 0x0A},
    {"PF11", 1, 0x0B},       {"F11", 1, 0x0B},        {"PF12", 1, 0x0C},        {"F12", 1, 0x0C},
    {"PF13", 1, 0x0D},       {"F13", 1, 0x0D},        {"PF14", 1, 0x0E},        {"F14", 1, 0x0E},
    {"PF15", 1, 0x0F},       {"F15", 1, 0x0F},        {"PF16", 1, 0x10},        {"F16", 1, 0x10},
    {"PF17", 1, 0x11},       {"F17", 1, 0x11},        {"PF18", 1, 0x12},        {"F18", 1, 0x12},
    {"PF19", 1, 0x13},       {"F19", 1, 0x13},        {"PF20", 1, 0x14},        {"F20", 1, 0x14},
    {"PF21", 1, 0x15},       {"F21", 1, 0x15},        {"PF22", 1, 0x16},        {"F22", 1, 0x16},
    {"PF23", 1, 0x17},       {"F23", 1, 0x17},        {"PF24", 1, 0x18},        {"F24", 1, 0x18},
    {"ATTN", 1, 0x19},       {"CLEAR", 1, 0x1A},      {"CURSORSEL", 1, 0x1B},   {"ERASEINPUT", 1, 0x1C},
    {"EXTSEL", 1, 0x1D},     {"PRINT", 1, 0x1F},      {"PA1", 1, 0x23},         {"PA2", 1, 0x24},
    {"PA3", 1, 0x25},        {"BTAB", 1, 0x26},       {"FTAB", 1, 0x70},        {"INSERT", 1, 0x27},
    {"DELETE", 1, 0x28},     {"UP", 1, 0x29},         {"LEFT", 1, 0x2A},        {"RULE", 1, 0x2B},
    {"RIGHT", 1, 0x2C},      {"DOWN", 1, 0x2D},       {"RESET", 1, 0x73},       {"TNRESET", 1, 0x73},
    {"ENTER", 1, 0x77},      {"NEWLINE", 1, 0x79},    {"BS", 1, 0x7A},          {"SYSREQ", 1, 0x7E},
    {"CLICK", 1, 0x83},      {"DUP", 1, 0x7F},        {"FM", 1, 0x80},          {"CURSORUP", 1, 0x29},
    {"CURSORDOWN", 1, 0x2D}, {"CURSORLEFT", 1, 0x2A}, {"CURSORRIGHT", 1, 0x2C}, {"ERASEFIELD", 1, 0x7C},
    {"ERASEEOF", 1, 0x1E},   {"DELETEWORD", 1, 0x7D}, {"ALTCURSOR", 1, 0x81},   {"BLINKCURSOR", 1, 0x82},
    {"HOME", 1, 0x7B},       {"RED", 1, 0x87},        {"PINK", 1, 0x88},        {"GREEN", 1, 0x89},
    {"YELLOW", 1, 0x90},     {"BLUE", 1, 0x91},       {"TURQ", 1, 0x92},        {"WHITE", 1, 0x93},
    {"FIELDCOLOR", 1, 0x94}, {"REVERSE", 1, 0x95},    {"UNDERSCORE", 1, 0x96},
}};

// Index: recorder code of a key row.
constexpr std::array<std::string_view, 72> kRecorderNames = {
    "",           "F1",          "F2",         "F3",         "F4",          "F5",         "F6",
    "F7",         "F8",          "F9",         "F10",        "F11",         "F12",        "F13",
    "F14",        "F15",         "F16",        "F17",        "F18",         "F19",        "F20",
    "F21",        "F22",         "F23",        "F24",        "PA1",         "PA2",        "PA3",
    "CLEAR",      "TREQ",        "SYSREQ",     "ENTER",      "SELPEN",      "FTAB",       "BTAB",
    "NEWLINE",    "ATTN",        "EXTSEL",     "SELATTR",    "TNRESET",     "CLICK",      "PLAY",
    "RULE",       "BS",          "DUP",        "FM",         "INSERT",      "DELETE",     "ERASEINPUT",
    "ERASEFIELD", "ERASEEOF",    "DELETEWORD", "ALTCURSOR",  "BLINKCURSOR", "CURSORUP",   "CURSORDOWN",
    "CURSORLEFT", "CURSORRIGHT", "HOME",       "RED",        "PINK",        "GREEN",      "YELLOW",
    "BLUE",       "TURQ",        "WHITE",      "FIELDCOLOR", "REVERSE",     "UNDERSCORE", "FIELDHILIGHT",
    "RollUp",     "RollDown"};

bool EqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::optional<int> FindKeyCode(std::string_view name) {
    for (const auto& row : kKeyNames) {
        if (EqualNoCase(row.name, name)) return row.key_code;
    }
    return std::nullopt;
}

std::span<const KeyName> KeyNameTable() {
    return kKeyNames;
}

std::string_view RecorderKeyName(int recorder_code) {
    if (recorder_code <= 0 || recorder_code >= static_cast<int>(kRecorderNames.size())) return {};
    return kRecorderNames[recorder_code];
}

}  // namespace keswin::tn3270
