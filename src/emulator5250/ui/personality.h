#pragma once

#include <span>
#include <string_view>

#include "emulator5250/engine/engine_settings.h"
#include "framework/emulator/builtin_keymaps.h"
#include "framework/session/personality.h"
#include "framework/textdisp/text_disp_personality.h"

namespace keswin::tn5250 {

/// The methods that the New Session dialog offers for a 5250 session.
inline constexpr std::string_view kCorvaneMethods[] = {"Telnet", "MSAPPC", "NVAPPC"};

/// The 5250 personality's record: identity and registration ("Personality\\Corvane"), document
/// template 1999, the methods, keyboard type 4 and terminal family 7.
inline constexpr session::Personality kCorvane{
    MakeGuid("{2129FE30-6649-11CF-BF19-0000C023620B}"),
    "Corvane",
    "Personality\\Corvane",
    "IBM 5250 emulator module",
    2,
    "Personality\\Corvane",
    922,
    1999,
    "\nIBM 5250 session\nCorvane\nSessions (*.vlw)\n.vlw\nCorvane.Document\nIBM 5250 session",
    kCorvaneMethods,
    4,
    7,
    "525enu",
};

/// The 5250 personality as the text display sees it: resource key, the 5250 colour block, keyboard
/// type 4, the "NewDef" default map, models 37-46 and the engine factory.
const TextDispPersonality& Corvane5250Display();

/// "NewDef", the map that a 5250 session uses while the 5250 engine is active and the session has
/// no map of its own, built from the engine's table of bindings.
const BuiltInKeymap& NewDefKeymap();

/// One entry of a list of the Terminal page: the value stored in the settings and its name.
struct TerminalPageEntry {
    int value;
    unsigned name_id;
    std::string_view name;
};

/// List 1024 "Terminal type" of the 5250 Terminal page: the models in the page's order.
std::span<const TerminalPageEntry> TerminalTypeList();
/// List 1025 "Character set": the 18 character sets by index.
std::span<const TerminalPageEntry> CharacterSetList();
/// The entry of a list whose value equals the setting; the first entry when none does.
int SelectedEntry(std::span<const TerminalPageEntry> list, int value);

/// The text of the terminal-model pane of the program's status bar: "3179-2" for model 42, and
/// "Unknown" (string 281) for a code outside 37-46.
std::string_view ModelPaneText(int model);

/// The four settings of the 5250 Keyboard page (the page has no auto-skip check box).
struct KeyboardPageSettings {
    bool auto_repeat = true;
    bool auto_reset = true;
    bool terminal_keys = true;  ///< Function, Alt and Ctrl keys act as terminal keys
    bool type_ahead = true;
};
/// The page's engine settings from, and back into, the engine's record; the record's other
/// settings are kept as they are.
KeyboardPageSettings KeyboardPageFrom(const C5250Settings& settings, bool auto_repeat, bool terminal_keys);
void KeyboardPageTo(const KeyboardPageSettings& page, C5250Settings& settings);

/// The caption of the 5250 emulation property sheet (string 2451).
inline constexpr unsigned kEmulationSheetCaptionId = 2451;
inline constexpr std::string_view kEmulationSheetCaption = "IBM 5250 Emulation Properties";
/// The actions that the mouse-action dialog offers a 5250 session, in its order.
inline constexpr int kMouseActions[] = {10, 5, 11, 8, 9};
/// The first context-help id of the 5250 Colors page (the module's own help set).
inline constexpr int kColorsPageFirstHelpId = 4301;

/// The transfer method that a 5250 session loaded without a session file gets from the exact name
/// of its communication method: "FTP", "IND$FILE", or empty for none.
std::string_view DefaultTransferMethod(std::string_view comm_method);
/// Whether the File Transfer Protocol dialog of a 5250 session lists a transfer method: FTP alone.
bool OffersTransferMethod(std::string_view transfer_method);

}  // namespace keswin::tn5250
