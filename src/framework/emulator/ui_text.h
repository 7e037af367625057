#pragma once

#include <functional>
#include <optional>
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

/// Loads a text by number; without a loader, or when it knows the number not, the English text.
std::string LoadText(const UiText& text);
/// Installs the loader of translated texts (the utility library's string service).
void SetTextLoader(std::function<std::optional<std::string>(unsigned id)> loader);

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
}  // namespace texts

}  // namespace keswin
