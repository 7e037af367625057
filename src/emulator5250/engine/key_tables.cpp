/*
 * Builds the tables that turn an emulator key code into an action, all at compile time, and looks
 * rows up in them. Sparse entry lists and runs of characters are merged into dense 200-row banks;
 * the plain bank then gets the function keys laid over it. A caller first turns modifier bits into
 * a bank with SelectBank, then passes that bank and the key code to LookUpKey. The tables are
 * constant, so a returned row reference stays valid for the life of the program.
 */
#include "emulator5250/engine/key_tables.h"

namespace keswin::tn5250 {

namespace {

using F = KeyFunction;

struct Entry {
    int code;
    KeyRow row;
};

constexpr Entry kPlainEntries[] = {
    {25, {F::kAttention, 0, "ATTN"}},
    {26, {F::kAid, 0xBD, "CLEAR"}},
    {28, {F::kEraseInput, 0, "ERASEINPUT"}},
    {30, {F::kEraseToEnd, 0, "ERASEEOF"}},
    {38, {F::kFieldBackspace, 0, "BTAB"}},
    {39, {F::kInsert, 0, "INSERT"}},
    {40, {F::kDelete, 0, "DELETE"}},
    {41, {F::kCursorMove, -1000, "CURSORUP"}},
    {42, {F::kCursorMove, -1, "CURSORLEFT"}},
    {44, {F::kCursorMove, 1, "CURSORRIGHT"}},
    {45, {F::kCursorMove, 1000, "CURSORDOWN"}},
    {50, {F::kFieldAdvance, 0, "FTAB"}},
    {52, {F::kAid, 0xF1, "ENTER"}},
    {112, {F::kFieldAdvance, 0, "FTAB"}},
    {115, {F::kReset, 0, "TNRESET"}},
    {119, {F::kAid, 0xF1, "ENTER"}},
    {121, {F::kNewLine, 0, "NEWLINE"}},
    {122, {F::kErase, 0, "BS"}},
    {123, {F::kHome, 0, "HOME"}},
    {124, {F::kEraseField, 0, "ERASEFIELD"}},
    {125, {F::kDeleteWord, 0, "DELETEWORD"}},
    {126, {F::kSystemRequest, 0, "SYSREQ"}},
    {127, {F::kDup, 0, "DUP"}},
    {128, {F::kFieldMark, 0, "FM"}},
    {129, {F::kAlternateCursor, 0, "ALTCURSOR"}},
    {130, {F::kBlinkingCursor, 0, "BLINKCURSOR"}},
    {131, {F::kClick, 0, "CLICK"}},
    {133, {F::kAttention, 0, ""}},
    {152, {F::kFieldMinus, 0, ""}},
    {153, {F::kFieldExit, 0, ""}},
    {154, {F::kFieldPlus, 0, ""}},
    {155, {F::kHelp, 0, ""}},
};

constexpr Entry kSecondEntries[] = {
    {25, {F::kSystemRequest, 0, "SYSREQ"}},
    {28, {F::kEraseInput, 0, "ERASEINPUT"}},
    {35, {F::kDup, 0, "DUP"}},
    {36, {F::kFieldMark, 0, "FM"}},
    {41, {F::kAid, 0xF5, "RollUp"}},
    {45, {F::kAid, 0xF4, "RollDown"}},
};

// Steps of two columns: codes 42 and 44 carry -2 and 2 here, against -1 and 1 in the plain bank.
constexpr Entry kThirdEntries[] = {
    {25, {F::kSystemRequest, 0, "SYSREQ"}},
    {28, {F::kEraseInput, 0, "ERASEINPUT"}},
    {32, {F::kAttention, 0, "ATTN"}},
    {42, {F::kCursorMove, -2, "CURSORLEFT"}},
    {43, {F::kHome, 0, "HOME"}},
    {44, {F::kCursorMove, 2, "CURSORRIGHT"}},
};

struct CharacterRun {
    int first_code;
    std::string_view characters;
};

// The terminal keyboard's character keys; the keypad keys 48-63 do not shift.
constexpr CharacterRun kPlainCharacters[] = {
    {48, ","},
    {49, " "},
    {51, "-"},
    {53, "."},
    {54, "0123456789"},
    {64, "abcdefghijklmnopqrstuvwxyz"},
    {90, "1234567890`-=\xA2\\;'{<,./"},
    {117, " "},
    {134, "\xA6"},
};

// The runs share their start codes with the plain bank, so position matters: code 91 is '2' there
// and '@' here. Inserting a character in one run shifts the codes after it.
constexpr CharacterRun kSecondCharacters[] = {
    {48, ","},
    {49, " "},
    {51, "-"},
    {53, "."},
    {54, "0123456789"},
    {64, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    {90, "|@#$%\xAC&*()~_+!\xA6:\"}>,.?"},
    {117, " "},
};

// Characters go in first and entries second, so an entry would win if both named the same code.
// The unsigned cast keeps bytes such as 0xA2 positive in the int argument.
template <std::size_t N, std::size_t M>
constexpr KeyBank MakeBank(const Entry (&entries)[N], const CharacterRun (&characters)[M]) {
    KeyBank bank{};
    for (const auto& run : characters)
        for (std::size_t i = 0; i < run.characters.size(); ++i)
            bank[run.first_code + i] = {F::kCharacter, static_cast<unsigned char>(run.characters[i]), ""};
    for (const auto& e : entries) bank[e.code] = e.row;
    return bank;
}

constexpr CharacterRun kNoCharacters[] = {{0, ""}};

constexpr KeyBank kPlain = MakeBank(kPlainEntries, kPlainCharacters);
constexpr KeyBank kSecond = MakeBank(kSecondEntries, kSecondCharacters);
constexpr KeyBank kThird = MakeBank(kThirdEntries, kNoCharacters);

// F1-F12 and F13-F24 send the AIDs 0x31-0x3C and 0xB1-0xBC.
constexpr std::string_view kFunctionKeyNames[24] = {"F1",  "F2",  "F3",  "F4",  "F5",  "F6",  "F7",  "F8",
                                                    "F9",  "F10", "F11", "F12", "F13", "F14", "F15", "F16",
                                                    "F17", "F18", "F19", "F20", "F21", "F22", "F23", "F24"};

// Takes the bank by value and returns the changed copy. It overwrites codes 1-24: code 12 gets
// 0x3C, code 13 gets 0xB1. Only the plain bank passes through here, so these codes stay empty in
// the other two.
constexpr KeyBank WithFunctionKeys(KeyBank bank) {
    for (int i = 0; i < 24; ++i)
        bank[1 + i] = {F::kAid, i < 12 ? 0x31 + i : 0xB1 + (i - 12), kFunctionKeyNames[i]};
    return bank;
}

constexpr KeyBank kPlainWithKeys = WithFunctionKeys(kPlain);
const KeyRow kEmptyRow{};

}  // namespace

const KeyBank& PlainBank() {
    return kPlainWithKeys;
}
const KeyBank& SecondBank() {
    return kSecond;
}
const KeyBank& ThirdBank() {
    return kThird;
}

// Bits 0x01 and 0x02 do not affect the choice. 0x04 or 0x10 alone gives the second bank, but 0x14
// sets both groups and gives kNone. 0x40 or 0x80 gives the third bank whatever the lower bits are,
// unless 0x20 is also set.
Bank SelectBank(int modifiers) {
    const bool first_group = (modifiers & 0x0C) != 0;
    const bool second_group = (modifiers & 0x10) != 0;
    const bool high = (modifiers & 0xE0) != 0;
    if (!first_group && !second_group && !high) return Bank::kPlain;
    if (first_group != second_group && !high) return Bank::kSecond;
    if ((modifiers & 0xC0) && !(modifiers & 0x20)) return Bank::kThird;
    return Bank::kNone;
}

const KeyRow& LookUpKey(Bank bank, int key_code) {
    // The range check must precede the switch, because the banks are indexed without a check of
    // their own.
    if (key_code < 0 || key_code >= kKeyCodes) return kEmptyRow;
    switch (bank) {
        case Bank::kPlain:
            return PlainBank()[key_code];
        case Bank::kSecond:
            return SecondBank()[key_code];
        case Bank::kThird:
            return ThirdBank()[key_code];
        case Bank::kNone:
            break;
    }
    return kEmptyRow;
}

}  // namespace keswin::tn5250
