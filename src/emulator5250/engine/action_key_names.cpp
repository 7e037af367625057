#include "emulator5250/engine/action_key_names.h"

#include <algorithm>
#include <array>

#include "emulator5250/engine/key_tables.h"

namespace keswin::tn5250 {

namespace {

constexpr ActionKeyName K(std::string_view name, int code) {
    return {name, 1, code};
}

constexpr std::array<ActionKeyName, 88> kNames{{
    K("PF1", 1),         K("PF2", 2),          K("PF3", 3),         K("PF4", 4),
    K("PF5", 5),         K("PF6", 6),          K("PF7", 7),         K("PF8", 8),
    K("PF9", 9),         K("PF10", 10),        K("PF11", 11),       K("PF12", 12),
    K("PF13", 13),       K("PF14", 14),        K("PF15", 15),       K("PF16", 16),
    K("PF17", 17),       K("PF18", 18),        K("PF19", 19),       K("PF20", 20),
    K("PF21", 21),       K("PF22", 22),        K("PF23", 23),       K("PF24", 24),
    K("F1", 1),          K("F2", 2),           K("F3", 3),          K("F4", 4),
    K("F5", 5),          K("F6", 6),           K("F7", 7),          K("F8", 8),
    K("F9", 9),          K("F10", 10),         K("F11", 11),        K("F12", 12),
    K("F13", 13),        K("F14", 14),         K("F15", 15),        K("F16", 16),
    K("F17", 17),        K("F18", 18),         K("F19", 19),        K("F20", 20),
    K("F21", 21),        K("F22", 22),         K("F23", 23),        K("F24", 24),
    K("ATTN", 25),       K("CLEAR", 26),       K("CURSORSEL", 27),  K("ERASEINPUT", 28),
    K("EXTSEL", 29),     K("PRINT", 31),       K("PA1", 35),        K("PA2", 36),
    K("PA3", 37),        K("BTAB", 38),        K("FTAB", 112),      K("INSERT", 39),
    K("DELETE", 40),     K("UP", 41),          K("CURSORUP", 41),   K("LEFT", 42),
    K("CURSORLEFT", 42), K("RULE", 43),        K("RIGHT", 44),      K("CURSORRIGHT", 44),
    K("DOWN", 45),       K("CURSORDOWN", 45),  K("RESET", 115),     K("TNRESET", 115),
    K("ENTER", 119),     K("NEWLINE", 121),    K("BS", 122),        K("SYSREQ", 126),
    K("CLICK", 131),     K("DUP", 127),        K("FM", 128),        K("ERASEFIELD", 124),
    K("ERASEEOF", 30),   K("DELETEWORD", 125), K("ALTCURSOR", 129), K("BLINKCURSOR", 130),
    K("HOME", 123),      K("FIELDCOLOR", 148), K("REVERSE", 149),   K("UNDERSCORE", 150),
}};

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
               return upper(x) == upper(y);
           });
}

}  // namespace

std::span<const ActionKeyName> ActionKeyNameTable() {
    return kNames;
}

std::optional<int> FindActionKeyCode(std::string_view name) {
    for (const ActionKeyName& row : kNames)
        if (SameName(row.name, name)) return row.key_code;
    return std::nullopt;
}

std::optional<KeyRecord> FindNamedKey(std::string_view name) {
    if (const auto code = FindActionKeyCode(name)) return KeyRecord{0, *code, 0, 1};
    if (name.empty()) return std::nullopt;
    struct BankBits {
        Bank bank;
        int modifiers;
    };
    for (const BankBits b :
         {BankBits{Bank::kPlain, 0}, BankBits{Bank::kSecond, 0x04}, BankBits{Bank::kThird, 0x40}})
        for (int code = 0; code < kKeyCodes; ++code)
            if (SameName(LookUpKey(b.bank, code).name, name)) return KeyRecord{0, code, b.modifiers, 1};
    return std::nullopt;
}

}  // namespace keswin::tn5250
