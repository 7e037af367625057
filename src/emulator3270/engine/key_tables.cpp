#include "emulator3270/engine/key_tables.h"

#include <cctype>
#include <utility>

#include "emulator3270/engine/key_names.h"

namespace keswin::tn3270 {
namespace {

using F = KeyFunction;

struct CharacterRow {
    int code;
    std::uint8_t character;
};

constexpr CharacterRow kPlainCharacters[] = {
    {48, 0x2C},  {49, 0x20},  {51, 0x2D},  {53, 0x2E},  {54, 0x30},  {55, 0x31},  {56, 0x32},  {57, 0x33},
    {58, 0x34},  {59, 0x35},  {60, 0x36},  {61, 0x37},  {62, 0x38},  {63, 0x39},  {90, 0x31},  {91, 0x32},
    {92, 0x33},  {93, 0x34},  {94, 0x35},  {95, 0x36},  {96, 0x37},  {97, 0x38},  {98, 0x39},  {99, 0x30},
    {100, 0x60}, {101, 0x2D}, {102, 0x3D}, {103, 0xA2}, {104, 0x5C}, {105, 0x3B}, {106, 0x27}, {107, 0x7B},
    {108, 0x3C}, {109, 0x2C}, {110, 0x2E}, {111, 0x2F}, {117, 0x20}, {134, 0xA6}, {159, 0x24}, {160, 0x5E},
    {162, 0x3A}, {163, 0x29}, {166, 0xDF}, {167, 0x2B}, {168, 0xA3}, {169, 0xFC}, {172, 0xF6}, {173, 0xE4},
    {174, 0xA1}, {178, 0x23}, {179, 0x22}, {180, 0x28}, {181, 0x21}, {182, 0xE9}, {183, 0xE8}, {184, 0xE0},
    {185, 0xF9}, {186, 0x60}, {187, 0xB4}, {188, 0xF1}, {189, 0xC7}, {190, 0xA7}, {191, 0xBA}, {192, 0x26},
};

constexpr CharacterRow kShiftedCharacters[] = {
    {90, 0x7C},  {91, 0x40},  {92, 0x23},  {93, 0x24},  {94, 0x25},  {95, 0xAC},  {96, 0x26},  {97, 0x2A},
    {98, 0x28},  {99, 0x29},  {100, 0x7E}, {101, 0x5F}, {102, 0x2B}, {103, 0x21}, {104, 0xA6}, {105, 0x3A},
    {106, 0x22}, {107, 0x7D}, {108, 0x3E}, {109, 0x2C}, {110, 0x2E}, {111, 0x3F}, {117, 0x20}, {159, 0x2A},
    {160, 0xA8}, {162, 0x2F}, {163, 0xB0}, {166, 0x3F}, {167, 0x2A}, {168, 0xA3}, {169, 0xDC}, {173, 0xC4},
    {174, 0xBF}, {178, 0x5E}, {179, 0x33}, {180, 0x35}, {181, 0x38}, {182, 0x32}, {183, 0x37}, {184, 0x30},
    {185, 0x25}, {186, 0x5E}, {187, 0xA8}, {188, 0xD1}, {190, 0x36}, {191, 0xD6}, {192, 0x31},
};

constexpr KeyTable BuildPlain() {
    KeyTable t{};
    constexpr std::uint8_t kPfAids[24] = {0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8,
                                          0xF9, 0x7A, 0x7B, 0x7C, 0xC1, 0xC2, 0xC3, 0xC4,
                                          0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0x4A, 0x4B, 0x4C};
    for (int pf = 1; pf <= 24; ++pf) t[pf] = {F::Aid, kPfAids[pf - 1], static_cast<std::uint8_t>(pf)};
    t[0x19] = {F::Attention, 0, 0x24};
    t[0x1A] = {F::Clear, 0, 0x1C};
    t[0x1B] = {F::CursorSelect, 0, 0x20};
    t[0x1C] = {F::EraseInput, 0, 0x30};
    t[0x1D] = {F::AttributeSelect, 0, 0x25};
    t[0x1E] = {F::EraseEof, 0, 0x32};
    t[0x23] = {F::Aid, 0x6C, 0x19};
    t[0x24] = {F::Aid, 0x6E, 0x1A};
    t[0x25] = {F::Aid, 0x6B, 0x1B};
    t[0x26] = {F::BackTab, 0, 0x22};
    t[0x27] = {F::Insert, 0, 0x2E};
    t[0x28] = {F::Delete, 0, 0x2F};
    t[0x29] = {F::Up, 1, 0x36};
    t[0x2A] = {F::Left, 1, 0x38};
    t[0x2C] = {F::Right, 1, 0x39};
    t[0x2D] = {F::Down, 1, 0x37};
    t[0x32] = {F::Tab, 0, 0x21};
    t[0x70] = {F::Tab, 0, 0x21};
    t[0x34] = {F::Aid, 0x7D, 0x1F};
    t[0x73] = {F::Reset, 0, 0x27};
    t[0x77] = {F::Enter, 0, 0x1F};
    t[0x79] = {F::NewLine, 0, 0x23};
    t[0x7A] = {F::Backspace, 0, 0x2B};
    t[0x7B] = {F::Home, 0, 0x3A};
    t[0x7C] = {F::EraseField, 0, 0x31};
    t[0x7D] = {F::DeleteWord, 0, 0x33};
    t[0x7E] = {F::SysReq, 0, 0x1E};
    t[0x7F] = {F::Dup, 0, 0x2C};
    t[0x80] = {F::FieldMark, 0, 0x2D};
    t[0x81] = {F::AltCursor, 0, 0x34};
    t[0x82] = {F::BlinkCursor, 0, 0x35};
    t[0x83] = {F::Click, 0, 0x28};
    t[0x84] = {F::ColourSelect, 0, 0x26};
    t[0x85] = {F::AttentionOnline, 0, 0};
    constexpr std::pair<int, char> kColours[] = {{0x87, 'R'}, {0x88, 'P'}, {0x89, 'G'},
                                                 {0x90, 'Y'}, {0x91, 'B'}, {0x92, 'T'},
                                                 {0x93, 'W'}, {0x94, 'D'}, {0x97, 'H'}};
    for (const auto& [code, letter] : kColours) t[code] = {F::InputColour, letter, 0};
    t[0x95] = {F::InputHighlight, 'I', 0};
    t[0x96] = {F::InputHighlight, 'U', 0};
    for (int code = 64; code <= 89; ++code) t[code] = {F::Character, 0x61 + code - 64, 0};
    for (const auto& row : kPlainCharacters) t[row.code] = {F::Character, row.character, 0};
    return t;
}

constexpr KeyTable BuildShifted() {
    KeyTable t{};
    t[0x23] = {F::Dup, 0, 0x2C};
    t[0x24] = {F::FieldMark, 0, 0x2D};
    t[0x2A] = {F::None, 1, 0};
    t[0x2C] = {F::None, 1, 0};
    for (int code = 64; code <= 89; ++code) t[code] = {F::Character, 0x41 + code - 64, 0};
    for (const auto& row : kShiftedCharacters) t[row.code] = {F::Character, row.character, 0};
    return t;
}

constexpr KeyTable BuildThird() {
    KeyTable t{};
    t[9] = {F::InputHighlight, 'I', 0};
    t[11] = {F::InputHighlight, 'U', 0};
    t[12] = {F::InputHighlight, 'H', 0};
    constexpr char kColours[] = {'R', 'P', 'G', 'Y', 'B', 'T', 'W', 'D'};
    for (int i = 0; i < 8; ++i) t[13 + i] = {F::InputColour, kColours[i], 0};
    t[0x16] = {F::BlinkCursor, 0, 0x35};
    t[0x17] = {F::AltCursor, 0, 0x34};
    t[0x18] = {F::Click, 0, 0x28};
    t[0x19] = {F::SysReq, 0, 0x1E};
    t[0x20] = {F::AttentionOnline, 0, 0};
    t[0x28] = {F::DeleteWord, 0, 0x33};
    t[0x2A] = {F::Left, 2, 0x38};
    t[0x2B] = {F::Home, 0, 0x3A};
    t[0x2C] = {F::Right, 2, 0x39};
    t[0x7C] = {F::EraseInput, 0, 0x30};
    t[173] = {F::Character, 0xE4, 0};
    t[178] = {F::Character, 0x23, 0};
    return t;
}

constexpr KeyTable kPlain = BuildPlain();
constexpr KeyTable kShifted = BuildShifted();
constexpr KeyTable kThird = BuildThird();

}  // namespace

const KeyTable& PlainKeyTable() {
    return kPlain;
}
const KeyTable& ShiftedKeyTable() {
    return kShifted;
}
const KeyTable& ThirdKeyTable() {
    return kThird;
}

const KeyTable* SelectKeyTable(std::int32_t shift_state) {
    const bool shift_bit = (shift_state & 0x0C) != 0;
    const bool other_bit = (shift_state & 0x10) != 0;
    const bool high_bits = (shift_state & 0xE0) != 0;
    if (high_bits) {
        if ((shift_state & 0x20) == 0 && (shift_state & 0xC0) != 0) return &kThird;
        return nullptr;
    }
    if (shift_bit == other_bit) return &kPlain;
    return &kShifted;
}

std::optional<int> FindKeyCodeOfRecordedName(std::string_view name) {
    if (const auto code = FindKeyCode(name)) return code;
    // The recorder names some keys otherwise than the key-name table does (SELPEN for CURSORSEL).
    for (int code = 0; code < kKeyCodes; ++code) {
        const KeyRow& row = kPlain[static_cast<std::size_t>(code)];
        if (row.recorder_code == 0) continue;
        const std::string_view recorded = RecorderKeyName(row.recorder_code);
        if (recorded.size() != name.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < name.size() && same; ++i)
            same = std::toupper(static_cast<unsigned char>(recorded[i])) ==
                   std::toupper(static_cast<unsigned char>(name[i]));
        if (same) return code;
    }
    return std::nullopt;
}

}  // namespace keswin::tn3270
