#include "emulator3270/engine/key_caps.h"

namespace keswin::tn3270 {

namespace {

constexpr int kGerman = 7, kSpanish = 10, kFrench = 12;

struct NationalRow {
    int code;
    KeyCap cap;
};

// The rows that a national layout prints differently (code page 1252 characters).
constexpr NationalRow kGermanRows[] = {
    {90, {0x31, 0x21}},  {91, {0x32, 0x22}},  {92, {0x33, 0xA7}},  {93, {0x34, 0x24}},
    {94, {0x35, 0x25}},  {95, {0x36, 0x26}},  {96, {0x37, 0x2F}},  {97, {0x38, 0x28}},
    {98, {0x39, 0x29}},  {99, {0x30, 0x3D}},  {166, {0xDF, 0x3F}}, {167, {0x2B, 0x2A}},
    {169, {0xFC, 0xDC}}, {172, {0xF6, 0xD6}}, {173, {0xE4, 0xC4}}, {178, {0x23, 0x27}},
};
constexpr NationalRow kSpanishRows[] = {
    {90, {0x31, 0x21}},  {91, {0x32, 0x22}},  {92, {0x33, 0xB7}},        {93, {0x34, 0x24}},
    {94, {0x35, 0x25}},  {95, {0x36, 0x26}},  {96, {0x37, 0x2F}},        {97, {0x38, 0x28}},
    {98, {0x39, 0x29}},  {99, {0x30, 0x3D}},  {156, {0xBA, 0xAA, 0xAA}}, {174, {0xA1, 0xBF}},
    {175, {0xF1, 0xD1}}, {187, {0xB4, 0xA8}}, {189, {0xE7, 0xC7}},       {191, {0xBA, 0xAA, 0xAA}},
};
constexpr NationalRow kFrenchRows[] = {
    {159, {0x24, 0x2A}}, {160, {0x5E, 0xA8}}, {162, {0x3A, 0x2F}}, {163, {0x29, 0xB0}},
    {179, {0x22, 0x33}}, {180, {0x28, 0x35}}, {181, {0x21, 0x38}}, {182, {0xE9, 0x32}},
    {183, {0xE8, 0x37}}, {184, {0xE0, 0x30}}, {185, {0xF9, 0x25}}, {192, {0x26, 0x31}},
};

std::uint8_t CharacterOf(const KeyRow& row) {
    return row.function == KeyFunction::Character ? static_cast<std::uint8_t>(row.argument) : 0;
}

KeyCapTable BuildEnglish() {
    KeyCapTable table{};
    // The typing keys show what the key tables type; a key without a shifted character shows its
    // plain one shifted too.
    for (int code = 48; code <= 117; ++code) {
        const std::uint8_t plain = CharacterOf(PlainKeyTable()[static_cast<std::size_t>(code)]);
        const std::uint8_t shifted = CharacterOf(ShiftedKeyTable()[static_cast<std::size_t>(code)]);
        table[static_cast<std::size_t>(code)] = {plain, shifted ? shifted : plain, 0};
    }
    return table;
}

template <std::size_t N>
KeyCapTable BuildNational(const NationalRow (&rows)[N]) {
    KeyCapTable table = BuildEnglish();
    for (const NationalRow& row : rows) table[static_cast<std::size_t>(row.code)] = row.cap;
    return table;
}

}  // namespace

const KeyCapTable& KeyCapsForLanguage(int primary_language) {
    static const KeyCapTable english = BuildEnglish();
    static const KeyCapTable german = BuildNational(kGermanRows);
    static const KeyCapTable spanish = BuildNational(kSpanishRows);
    static const KeyCapTable french = BuildNational(kFrenchRows);
    switch (primary_language) {
        case kGerman:
            return german;
        case kSpanish:
            return spanish;
        case kFrench:
            return french;
        default:
            return english;
    }
}

}  // namespace keswin::tn3270
