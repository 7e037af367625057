#include "components/on_screen_keyboard/keyboard_layout.h"

#include "interfaces/on_screen_keyboard.h"

namespace keswin::osk {

namespace {

using R = KeyRole;
constexpr std::uint32_t X = kExtendedKey;

constexpr KeySpec K(int row, int column, int width, int height, int key, std::uint32_t flags,
                    std::string_view label, std::string_view upper = {}, KeyRole role = KeyRole::Plain) {
    return {row, column, width, height, key, flags, label, upper, role};
}

// The PC keyboard reports Windows virtual-key codes, but for the backslash key (92) and the
// keypad digits (96-105, whatever Num Lock says): the map editor turns those into the codes that
// a key record stores.
constexpr KeySpec kPcKeys[] = {
    // function row
    K(0, 0, 4, 1, 27, 0, "Esc"),
    K(0, 8, 4, 1, 112, 0, "F1"),
    K(0, 12, 4, 1, 113, 0, "F2"),
    K(0, 16, 4, 1, 114, 0, "F3"),
    K(0, 20, 4, 1, 115, 0, "F4"),
    K(0, 26, 4, 1, 116, 0, "F5"),
    K(0, 30, 4, 1, 117, 0, "F6"),
    K(0, 34, 4, 1, 118, 0, "F7"),
    K(0, 38, 4, 1, 119, 0, "F8"),
    K(0, 44, 4, 1, 120, 0, "F9"),
    K(0, 48, 4, 1, 121, 0, "F10"),
    K(0, 52, 4, 1, 122, 0, "F11"),
    K(0, 56, 4, 1, 123, 0, "F12"),
    K(0, 62, 4, 1, 44, X, "PrtSc"),
    K(0, 66, 4, 1, 145, 0, "Scroll"),
    K(0, 70, 4, 1, 19, 0, "Pause"),
    // number row
    K(1, 0, 4, 1, 192, 0, "`", "~"),
    K(1, 4, 4, 1, 49, 0, "1", "!"),
    K(1, 8, 4, 1, 50, 0, "2", "@"),
    K(1, 12, 4, 1, 51, 0, "3", "#"),
    K(1, 16, 4, 1, 52, 0, "4", "$"),
    K(1, 20, 4, 1, 53, 0, "5", "%"),
    K(1, 24, 4, 1, 54, 0, "6", "^"),
    K(1, 28, 4, 1, 55, 0, "7", "&"),
    K(1, 32, 4, 1, 56, 0, "8", "*"),
    K(1, 36, 4, 1, 57, 0, "9", "("),
    K(1, 40, 4, 1, 48, 0, "0", ")"),
    K(1, 44, 4, 1, 189, 0, "-", "_"),
    K(1, 48, 4, 1, 187, 0, "=", "+"),
    K(1, 52, 8, 1, 8, 0, "Backspace"),
    K(1, 62, 4, 1, 45, X, "Ins"),
    K(1, 66, 4, 1, 36, X, "Home"),
    K(1, 70, 4, 1, 33, X, "PgUp"),
    K(1, 76, 4, 1, 144, 0, "Num", "", R::NumLock),
    K(1, 80, 4, 1, 111, X, "/"),
    K(1, 84, 4, 1, 106, 0, "*"),
    K(1, 88, 4, 1, 109, 0, "-"),
    // top letter row
    K(2, 0, 6, 1, 9, 0, "Tab"),
    K(2, 6, 4, 1, 81, 0, "Q"),
    K(2, 10, 4, 1, 87, 0, "W"),
    K(2, 14, 4, 1, 69, 0, "E"),
    K(2, 18, 4, 1, 82, 0, "R"),
    K(2, 22, 4, 1, 84, 0, "T"),
    K(2, 26, 4, 1, 89, 0, "Y"),
    K(2, 30, 4, 1, 85, 0, "U"),
    K(2, 34, 4, 1, 73, 0, "I"),
    K(2, 38, 4, 1, 79, 0, "O"),
    K(2, 42, 4, 1, 80, 0, "P"),
    K(2, 46, 4, 1, 219, 0, "[", "{"),
    K(2, 50, 4, 1, 221, 0, "]", "}"),
    K(2, 54, 6, 1, 92, 0, "\\", "|"),
    K(2, 62, 4, 1, 46, X, "Del"),
    K(2, 66, 4, 1, 35, X, "End"),
    K(2, 70, 4, 1, 34, X, "PgDn"),
    K(2, 76, 4, 1, 103, 0, "7", "Home"),
    K(2, 80, 4, 1, 104, 0, "8", "Up"),
    K(2, 84, 4, 1, 105, 0, "9", "PgUp"),
    K(2, 88, 4, 2, 107, 0, "+"),
    // home row
    K(3, 0, 7, 1, 20, 0, "Caps", "", R::CapsLock),
    K(3, 7, 4, 1, 65, 0, "A"),
    K(3, 11, 4, 1, 83, 0, "S"),
    K(3, 15, 4, 1, 68, 0, "D"),
    K(3, 19, 4, 1, 70, 0, "F"),
    K(3, 23, 4, 1, 71, 0, "G"),
    K(3, 27, 4, 1, 72, 0, "H"),
    K(3, 31, 4, 1, 74, 0, "J"),
    K(3, 35, 4, 1, 75, 0, "K"),
    K(3, 39, 4, 1, 76, 0, "L"),
    K(3, 43, 4, 1, 186, 0, ";", ":"),
    K(3, 47, 4, 1, 222, 0, "'", "\""),
    K(3, 51, 9, 1, 13, 0, "Enter"),
    K(3, 76, 4, 1, 100, 0, "4", "Left"),
    K(3, 80, 4, 1, 101, 0, "5"),
    K(3, 84, 4, 1, 102, 0, "6", "Right"),
    // bottom letter row
    K(4, 0, 9, 1, 16, 0, "Shift", "", R::LeftShift),
    K(4, 9, 4, 1, 90, 0, "Z"),
    K(4, 13, 4, 1, 88, 0, "X"),
    K(4, 17, 4, 1, 67, 0, "C"),
    K(4, 21, 4, 1, 86, 0, "V"),
    K(4, 25, 4, 1, 66, 0, "B"),
    K(4, 29, 4, 1, 78, 0, "N"),
    K(4, 33, 4, 1, 77, 0, "M"),
    K(4, 37, 4, 1, 188, 0, ",", "<"),
    K(4, 41, 4, 1, 190, 0, ".", ">"),
    K(4, 45, 4, 1, 191, 0, "/", "?"),
    K(4, 49, 11, 1, 16, 0, "Shift", "", R::RightShift),
    K(4, 66, 4, 1, 38, X, "Up"),
    K(4, 76, 4, 1, 97, 0, "1", "End"),
    K(4, 80, 4, 1, 98, 0, "2", "Down"),
    K(4, 84, 4, 1, 99, 0, "3", "PgDn"),
    K(4, 88, 4, 2, 13, X, "Enter"),
    // space row
    K(5, 0, 6, 1, 17, 0, "Ctrl", "", R::LeftControl),
    K(5, 10, 5, 1, 18, 0, "Alt", "", R::LeftAlt),
    K(5, 15, 30, 1, 32, 0, "Space"),
    K(5, 45, 5, 1, 18, X, "AltGr", "", R::AltGr),
    K(5, 54, 6, 1, 17, X, "Ctrl", "", R::RightControl),
    K(5, 62, 4, 1, 37, X, "Left"),
    K(5, 66, 4, 1, 40, X, "Down"),
    K(5, 70, 4, 1, 39, X, "Right"),
    K(5, 76, 8, 1, 96, 0, "0", "Ins"),
    K(5, 84, 4, 1, 110, 0, ".", "Del"),
};

// The terminal keyboards report emulator key codes.
// The typing keys of both terminal keyboards: letters 64-89, the number row 90-102, the
// punctuation 103-111 and the space bar 117 have the same codes on the 3270 and the 5250.
constexpr KeySpec kTerminalTypewriter[] = {
    K(2, 0, 4, 1, 100, 0, "`", "~"),
    K(2, 4, 4, 1, 90, 0, "1", "|"),
    K(2, 8, 4, 1, 91, 0, "2", "@"),
    K(2, 12, 4, 1, 92, 0, "3", "#"),
    K(2, 16, 4, 1, 93, 0, "4", "$"),
    K(2, 20, 4, 1, 94, 0, "5", "%"),
    K(2, 24, 4, 1, 95, 0, "6", "\xAC"),
    K(2, 28, 4, 1, 96, 0, "7", "&"),
    K(2, 32, 4, 1, 97, 0, "8", "*"),
    K(2, 36, 4, 1, 98, 0, "9", "("),
    K(2, 40, 4, 1, 99, 0, "0", ")"),
    K(2, 44, 4, 1, 101, 0, "-", "_"),
    K(2, 48, 4, 1, 102, 0, "=", "+"),
    K(3, 6, 4, 1, 80, 0, "Q"),
    K(3, 10, 4, 1, 86, 0, "W"),
    K(3, 14, 4, 1, 68, 0, "E"),
    K(3, 18, 4, 1, 81, 0, "R"),
    K(3, 22, 4, 1, 83, 0, "T"),
    K(3, 26, 4, 1, 88, 0, "Y"),
    K(3, 30, 4, 1, 84, 0, "U"),
    K(3, 34, 4, 1, 72, 0, "I"),
    K(3, 38, 4, 1, 78, 0, "O"),
    K(3, 42, 4, 1, 79, 0, "P"),
    K(3, 46, 4, 1, 103, 0, "\xA2", "!"),
    K(3, 50, 4, 1, 104, 0, "\\", "\xA6"),
    K(4, 7, 4, 1, 64, 0, "A"),
    K(4, 11, 4, 1, 82, 0, "S"),
    K(4, 15, 4, 1, 67, 0, "D"),
    K(4, 19, 4, 1, 69, 0, "F"),
    K(4, 23, 4, 1, 70, 0, "G"),
    K(4, 27, 4, 1, 71, 0, "H"),
    K(4, 31, 4, 1, 73, 0, "J"),
    K(4, 35, 4, 1, 74, 0, "K"),
    K(4, 39, 4, 1, 75, 0, "L"),
    K(4, 43, 4, 1, 105, 0, ";", ":"),
    K(4, 47, 4, 1, 106, 0, "'", "\""),
    K(4, 51, 4, 1, 107, 0, "{", "}"),
    K(5, 4, 5, 1, 108, 0, "<", ">"),
    K(5, 9, 4, 1, 89, 0, "Z"),
    K(5, 13, 4, 1, 87, 0, "X"),
    K(5, 17, 4, 1, 66, 0, "C"),
    K(5, 21, 4, 1, 85, 0, "V"),
    K(5, 25, 4, 1, 65, 0, "B"),
    K(5, 29, 4, 1, 77, 0, "N"),
    K(5, 33, 4, 1, 76, 0, "M"),
    K(5, 37, 4, 1, 109, 0, ","),
    K(5, 41, 4, 1, 110, 0, "."),
    K(5, 45, 4, 1, 111, 0, "/", "?"),
    K(6, 15, 30, 1, 117, 0, "Space"),
    K(4, 0, 7, 1, 0, 0, "Lock", "", R::CapsLock),
    K(5, 0, 4, 1, 0, 0, "Shift", "", R::LeftShift),
    K(5, 49, 7, 1, 0, 0, "Shift", "", R::RightShift),
    K(6, 0, 6, 1, 0, 0, "Ctrl", "", R::LeftControl),
    K(6, 8, 6, 1, 0, 0, "Alt", "", R::LeftAlt),
    K(6, 46, 6, 1, 0, 0, "Alt", "", R::RightAlt),
};

constexpr KeySpec k3270Keys[] = {
    // program function keys
    K(0, 0, 4, 1, 0x01, 0, "PF1"),
    K(0, 4, 4, 1, 0x02, 0, "PF2"),
    K(0, 8, 4, 1, 0x03, 0, "PF3"),
    K(0, 12, 4, 1, 0x04, 0, "PF4"),
    K(0, 16, 4, 1, 0x05, 0, "PF5"),
    K(0, 20, 4, 1, 0x06, 0, "PF6"),
    K(0, 24, 4, 1, 0x07, 0, "PF7"),
    K(0, 28, 4, 1, 0x08, 0, "PF8"),
    K(0, 32, 4, 1, 0x09, 0, "PF9"),
    K(0, 36, 4, 1, 0x0A, 0, "PF10"),
    K(0, 40, 4, 1, 0x0B, 0, "PF11"),
    K(0, 44, 4, 1, 0x0C, 0, "PF12"),
    K(1, 0, 4, 1, 0x0D, 0, "PF13"),
    K(1, 4, 4, 1, 0x0E, 0, "PF14"),
    K(1, 8, 4, 1, 0x0F, 0, "PF15"),
    K(1, 12, 4, 1, 0x10, 0, "PF16"),
    K(1, 16, 4, 1, 0x11, 0, "PF17"),
    K(1, 20, 4, 1, 0x12, 0, "PF18"),
    K(1, 24, 4, 1, 0x13, 0, "PF19"),
    K(1, 28, 4, 1, 0x14, 0, "PF20"),
    K(1, 32, 4, 1, 0x15, 0, "PF21"),
    K(1, 36, 4, 1, 0x16, 0, "PF22"),
    K(1, 40, 4, 1, 0x17, 0, "PF23"),
    K(1, 44, 4, 1, 0x18, 0, "PF24"),
    K(0, 50, 4, 1, 0x23, 0, "PA1"),
    K(0, 54, 4, 1, 0x24, 0, "PA2"),
    K(0, 58, 4, 1, 0x25, 0, "PA3"),
    K(1, 50, 4, 1, 0x19, 0, "Attn"),
    K(1, 54, 4, 1, 0x7E, 0, "SysRq"),
    K(1, 58, 4, 1, 0x1A, 0, "Clear"),
    // the typewriter's own editing keys
    K(2, 52, 8, 1, 0x7A, 0, "Backspace"),
    K(3, 0, 6, 1, 0x70, 0, "Tab"),
    K(3, 54, 6, 1, 0x79, 0, "NewLine"),
    K(4, 55, 5, 1, 0x26, 0, "BackTab"),
    K(5, 56, 4, 2, 0x77, 0, "Enter"),
    // editing and cursor cluster
    K(2, 62, 5, 1, 0x73, 0, "Reset"),
    K(2, 67, 5, 1, 0x27, 0, "Ins"),
    K(2, 72, 5, 1, 0x28, 0, "Del"),
    K(3, 62, 5, 1, 0x7F, 0, "Dup"),
    K(3, 67, 5, 1, 0x80, 0, "FM"),
    K(3, 72, 5, 1, 0x1E, 0, "ErEOF"),
    K(4, 62, 5, 1, 0x1C, 0, "ErInp"),
    K(4, 67, 5, 1, 0x29, 0, "Up"),
    K(4, 72, 5, 1, 0x1B, 0, "CrSel"),
    K(5, 62, 5, 1, 0x2A, 0, "Left"),
    K(5, 67, 5, 1, 0x7B, 0, "Home"),
    K(5, 72, 5, 1, 0x2C, 0, "Right"),
    K(6, 67, 5, 1, 0x2D, 0, "Down"),
};

constexpr KeySpec k5250Keys[] = {
    K(0, 0, 4, 1, 1, 0, "F1"),           K(0, 4, 4, 1, 2, 0, "F2"),         K(0, 8, 4, 1, 3, 0, "F3"),
    K(0, 12, 4, 1, 4, 0, "F4"),          K(0, 16, 4, 1, 5, 0, "F5"),        K(0, 20, 4, 1, 6, 0, "F6"),
    K(0, 24, 4, 1, 7, 0, "F7"),          K(0, 28, 4, 1, 8, 0, "F8"),        K(0, 32, 4, 1, 9, 0, "F9"),
    K(0, 36, 4, 1, 10, 0, "F10"),        K(0, 40, 4, 1, 11, 0, "F11"),      K(0, 44, 4, 1, 12, 0, "F12"),
    K(1, 0, 4, 1, 13, 0, "F13"),         K(1, 4, 4, 1, 14, 0, "F14"),       K(1, 8, 4, 1, 15, 0, "F15"),
    K(1, 12, 4, 1, 16, 0, "F16"),        K(1, 16, 4, 1, 17, 0, "F17"),      K(1, 20, 4, 1, 18, 0, "F18"),
    K(1, 24, 4, 1, 19, 0, "F19"),        K(1, 28, 4, 1, 20, 0, "F20"),      K(1, 32, 4, 1, 21, 0, "F21"),
    K(1, 36, 4, 1, 22, 0, "F22"),        K(1, 40, 4, 1, 23, 0, "F23"),      K(1, 44, 4, 1, 24, 0, "F24"),
    K(0, 50, 4, 1, 25, 0, "Attn"),       K(0, 54, 4, 1, 126, 0, "SysRq"),   K(0, 58, 4, 1, 26, 0, "Clear"),
    K(1, 50, 4, 1, 155, 0, "Help"),      K(1, 54, 4, 1, 28, 0, "ErInp"),    K(1, 58, 4, 1, 30, 0, "ErEOF"),
    K(2, 52, 8, 1, 122, 0, "Backspace"), K(3, 0, 6, 1, 112, 0, "Tab"),      K(3, 54, 6, 1, 121, 0, "NewLine"),
    K(4, 55, 5, 1, 38, 0, "BackTab"),    K(5, 56, 4, 2, 119, 0, "Enter"),   K(2, 62, 5, 1, 115, 0, "Reset"),
    K(2, 67, 5, 1, 39, 0, "Ins"),        K(2, 72, 5, 1, 40, 0, "Del"),      K(3, 62, 5, 1, 127, 0, "Dup"),
    K(3, 67, 5, 1, 128, 0, "FM"),        K(3, 72, 5, 1, 153, 0, "FldExit"), K(4, 62, 5, 1, 152, 0, "Fld-"),
    K(4, 67, 5, 1, 41, 0, "Up"),         K(4, 72, 5, 1, 154, 0, "Fld+"),    K(5, 62, 5, 1, 42, 0, "Left"),
    K(5, 67, 5, 1, 123, 0, "Home"),      K(5, 72, 5, 1, 44, 0, "Right"),    K(6, 67, 5, 1, 45, 0, "Down"),
};

constexpr KeyboardLayout kPcLayouts[] = {{"PC 101-key (United States)", kPcKeys, {}, 6, 92}};
constexpr KeyboardLayout k3270Layouts[] = {
    {"3270 typewriter keyboard", k3270Keys, kTerminalTypewriter, 7, 77}};
constexpr KeyboardLayout k5250Layouts[] = {{"5250 enhanced keyboard", k5250Keys, kTerminalTypewriter, 7, 77}};

}  // namespace

std::span<const KeyboardLayout> LayoutsOfKind(int kind) {
    switch (kind) {
        case kPcKeyboard:
            return kPcLayouts;
        case k3270Keyboard:
            return k3270Layouts;
        case k5250Keyboard:
            return k5250Layouts;
        default:
            return {};
    }
}

const KeyboardLayout* FindLayout(int kind, int id) {
    const auto layouts = LayoutsOfKind(kind);
    if (layouts.empty()) return nullptr;
    if (id >= 1 && static_cast<std::size_t>(id) <= layouts.size()) return &layouts[id - 1];
    return &layouts.front();
}

const KeySpec* KeyAt(const KeyboardLayout& layout, double column, double row) {
    const KeySpec* found = nullptr;
    ForEachKey(layout, [&](const KeySpec& key) {
        if (!found && column >= key.column && column < key.column + key.width && row >= key.row &&
            row < key.row + key.height)
            found = &key;
    });
    return found;
}

const KeySpec* FindKey(const KeyboardLayout& layout, int key, std::uint32_t flags) {
    const KeySpec* found = nullptr;
    ForEachKey(layout, [&](const KeySpec& spec) {
        if (!found && spec.role == KeyRole::Plain && spec.key == key &&
            (spec.flags & kExtendedKey) == (flags & kExtendedKey))
            found = &spec;
    });
    return found;
}

}  // namespace keswin::osk
