#pragma once

#include <array>
#include <span>
#include <string_view>

#include "framework/emulator/keyboard_handler.h"
#include "framework/textdisp/color_scheme_store.h"
#include "framework/textdisp/print_settings.h"
#include "framework/textdisp/text_disp_colors.h"
#include "framework/textdisp/text_disp_options.h"
#include "utility/string_tables.h"

namespace keswin {

class CTextDispBuffer;

/// The engine settings that the Display, Terminal and Keyboard pages edit, in the same form for
/// every personality: the model code ("OperLevel"), the national character set ("CECP", 0-17) and
/// the switches of the engine.
struct EmulationTerminalSettings {
    int model = 0;
    int character_set = 17;
    bool auto_reset = true;
    bool auto_skip = true;
    bool type_ahead = true;
    bool null_handling = false;
    bool def_null_rep = false;
    friend bool operator==(const EmulationTerminalSettings&, const EmulationTerminalSettings&) = default;
};

/// Column tab stops: entry c is set when column c (1-132) has a stop; entry 0 belongs to no column.
inline constexpr int kTabStopEntries = 133;
using TabStopBlock = std::array<bool, kTabStopEntries>;

/// The live settings records of a session that the emulation property sheet edits. The personality
/// view fills it from its host and engine before the sheet opens and applies it after OK.
struct EmulationRecords {
    CTextDispOptions* display = nullptr;
    EmulationTerminalSettings* terminal = nullptr;
    CKeyboardOptions* keyboard = nullptr;
    TabStopBlock* tab_stops = nullptr;
    CTextDispColors* colors = nullptr;
    CTextDispPrintSettings* printer = nullptr;
    /// The display buffer, for the cell size that auto-sizing gives; may be null.
    CTextDispBuffer* buffer = nullptr;
    bool connected = false;
};

/// One entry of the Terminal page's type list: the model code and the number of its name.
struct TerminalTypeEntry {
    int model;
    unsigned text_id;
};

/// What differs between the personalities' sheets: the resource key that the texts come from, the
/// personality's own texts (caption, model names, colour names), the terminal types in list order,
/// whether the Keyboard page shows auto-skip, and the colour-scheme file.
struct EmulationSheetPersonality {
    std::string_view resource_key;
    std::span<const StringEntry> own_texts;
    std::span<const TerminalTypeEntry> terminal_types;
    bool keyboard_auto_skip;
    const ColourPersonality* colours;
    ColourSchemeFile scheme_file;
};

}  // namespace keswin
