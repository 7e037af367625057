#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace keswin {

/// A user-visible text of the emulator layer: its number in the module's string table and its
/// English wording. Texts are loaded by number in the user-interface language; English is the
/// fall-back.
struct UiText {
    unsigned id;
    std::string_view english;
};

/// Loads a text by number in the user-interface language; the English text when none is installed.
std::string LoadText(const UiText& text);

namespace texts {
inline constexpr UiText AnotherMacroActive{3925, "Another macro is already active."};
inline constexpr UiText MailUnavailable{
    258, "Unable to start Mail application.  Make sure your mail application is installed correctly."};
inline constexpr UiText ScreenAndHistory{32806, "Screen + &History"};
inline constexpr UiText Screen{32807, "Scr&een"};
inline constexpr UiText QueryPopupMenus{32814,
                                        "Velkor now supports pop-up menus.  Would you like to change your "
                                        "VelkorMouse settings to use pop-up menus?"};
inline constexpr UiText ConvertOldScript{260,
                                         "This session contains a script from a previous version of Velkor. "
                                         "Should it be converted?  Answering \"No\" will remove the script "
                                         "mapping."};
inline constexpr UiText MoveCursorHere{3900, "&Move Cursor Here"};
inline constexpr UiText SendCurrentWord{3905, "&Send Current Word to Host"};
inline constexpr UiText SendWordToHost{3902, "&Send %1 to Host"};
inline constexpr UiText SendToHost{3904, "&Send to Host"};
// The status bar of a text-display session.
inline constexpr UiText Connected{266, "Connected to %1"};
inline constexpr UiText Disconnected{267, "Disconnected"};
inline constexpr UiText Connecting{268, "Connecting to %1"};
inline constexpr UiText PrintState{272, "Print"};
inline constexpr UiText AutoPrintState{273, "Auto Print"};
inline constexpr UiText ControllerState{274, "Controller"};
inline constexpr UiText HoldState{277, "Hold"};
inline constexpr UiText LocalMode{279, "Local mode"};
inline constexpr UiText ResetConnectTime{280, "Reset connection time?"};
inline constexpr UiText UnknownModel{281, "Unknown"};
// The text display view's commands.
inline constexpr UiText EmulationMenu{32764, "&Emulation..."};
inline constexpr UiText ClearHistory{32762, "Clear History"};
inline constexpr UiText ClearScreen{32761, "Clear Screen"};
inline constexpr UiText SelectScreenHistory{57642, "Select Screen + History"};
inline constexpr UiText SelectScreen{32780, "Select Screen"};
inline constexpr UiText CopyTable{13787, "Copy Table"};
inline constexpr UiText ResetTerminal{3511, "Reset Terminal"};
inline constexpr UiText TogglePopup{3785, "Toggle Terminal Keyboard Popup"};
inline constexpr UiText ToggleWide{32905, "Toggle Wide/Compressed Display"};
inline constexpr UiText TogglePopupSize{32902, "Toggle Large/Small Popup Keyboard"};
inline constexpr UiText ChangeColors{32907, "Change Color Properties"};
inline constexpr UiText ChangeFonts{32906, "Change Font Properties"};
inline constexpr UiText VelkorMouseMenu{13793, "VelkorMo&use..."};
inline constexpr UiText MapNotActive{13773, "Map not active when disconnected."};
inline constexpr UiText PrintMenu{57607, "&Print..."};
inline constexpr UiText PrintDirectMenu{57608, "Print Di&rect"};
inline constexpr UiText SendMailMenu{57612, "Sen&d Mail..."};
}  // namespace texts

/// The resource key under which the emulator layer's English texts are registered with the
/// utility library's string tables; translations are found there by key, number and language.
inline constexpr std::string_view kEmulatorTextsKey = "Emulator\\TextDisplay";
/// The resource key of the texts that the emulation property sheet, the Keyboard Maps dialog and the
/// VelkorMouse dialog share across the terminal personalities. Each personality finds them under its
/// own key; their translations are kept once, under this key, in the framework's language modules.
inline constexpr std::string_view kEmulationDialogsKey = "Emulator\\Dialogs";
/// Every text of the emulator layer, as the string tables hold them.
std::span<const UiText> EmulatorTexts();

}  // namespace keswin
