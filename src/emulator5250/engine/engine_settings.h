#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace keswin::tn5250 {

inline constexpr int kNormalColumns = 80;
inline constexpr int kNormalRows = 24;
inline constexpr int kAlternateColumns = 132;
inline constexpr int kAlternateRows = 27;

inline constexpr int kFirstModel = 37;
inline constexpr int kLastModel = 46;
inline constexpr int kDefaultModel = 42;
inline constexpr int kDefaultCharacterSet = 17;

/// The settings of a 5250 session, kept in section "Corvane" of the session file.
struct C5250Settings {
    int oper_level = kDefaultModel;   // terminal model 37-46
    int cecp = kDefaultCharacterSet;  // character-set index 0-17
    bool auto_reset = true;
    bool auto_skip = true;  // kept and stored only
    bool type_ahead = true;
    bool null_handling = false;  // nulls go to the host as blanks
    bool def_null_rep = false;   // null cells show the symbol glyph
    friend bool operator==(const C5250Settings&, const C5250Settings&) = default;
};

/// A 5250 terminal model: the device type and model that the query reply names.
struct TerminalModel {
    int number;
    std::string_view device_type;
    std::string_view model;
    std::string_view display_name;
};

inline constexpr std::array<TerminalModel, 10> kTerminalModels{{
    {37, "5555", "C01", "5555-C01"},
    {38, "5555", "B01", "5555-B01"},
    {39, "3477", "0FC", "3477-FC"},
    {40, "3477", "0FG", "3477-FG"},
    {41, "3180", "002", "3180-2"},
    {42, "3179", "002", "3179-2"},
    {43, "3196", "0A2", "3196-A1"},
    {44, "5292", "002", "5292-2"},
    {45, "5291", "001", "5291-1"},
    {46, "5251", "011", "5251-11"},
}};

/// The model row of a model number; any number not in the table answers as model 42.
constexpr const TerminalModel& FindTerminalModel(int number) {
    for (const auto& m : kTerminalModels)
        if (m.number == number) return m;
    return kTerminalModels[5];
}

/// A character set of the Terminal page: its name and the host code page it uses.
struct CharacterSet {
    std::string_view name;
    int name_string_id;
    int ccsid;
};

inline constexpr std::array<CharacterSet, 18> kCharacterSets{{
    {"Austria", 31150, 273},
    {"Belgium", 31151, 37},
    {"Brazil", 31152, 37},
    {"Canada Bilingual", 31153, 37},
    {"Denmark", 31154, 277},
    {"Finland", 31155, 278},
    {"France", 31156, 297},
    {"Germany", 31157, 273},
    {"Italy", 31158, 280},
    {"Latin America", 31159, 284},
    {"Multinational", 31160, 500},
    {"Netherlands", 31161, 37},
    {"Norway", 31162, 277},
    {"Portugal", 31163, 37},
    {"Spain", 31164, 284},
    {"Sweden", 31165, 278},
    {"United Kingdom", 31166, 285},
    {"United States", 31167, 37},
}};

/// The code page of a character-set index; an index outside 0-17 gets that of United States.
constexpr int CodePageOfCharacterSet(int index) {
    return index >= 0 && index < static_cast<int>(kCharacterSets.size()) ? kCharacterSets[index].ccsid
                                                                         : kCharacterSets[17].ccsid;
}

}  // namespace keswin::tn5250
