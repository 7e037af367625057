#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/message_loop.h"
#include "utility/languages.h"

namespace keswin {

// Styles and answers of message boxes, with the values that session scripts and stored settings use.
inline constexpr unsigned MB_OK = 0x0;
inline constexpr unsigned MB_OKCANCEL = 0x1;
inline constexpr unsigned MB_ABORTRETRYIGNORE = 0x2;
inline constexpr unsigned MB_YESNOCANCEL = 0x3;
inline constexpr unsigned MB_YESNO = 0x4;
inline constexpr unsigned MB_RETRYCANCEL = 0x5;
inline constexpr unsigned MB_TYPEMASK = 0xF;
inline constexpr unsigned MB_ICONERROR = 0x10;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONWARNING = 0x30;
inline constexpr unsigned MB_ICONINFORMATION = 0x40;
inline constexpr unsigned MB_DEFBUTTON1 = 0x000;
inline constexpr unsigned MB_DEFBUTTON2 = 0x100;
inline constexpr unsigned MB_DEFBUTTON3 = 0x200;
inline constexpr unsigned MB_DEFMASK = 0xF00;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

/// One message box to show.
struct MessageBoxRequest {
    std::string text;     ///< code page 1252
    std::string caption;  ///< empty: the program's name
    unsigned style = MB_OK;
    int help_id = -1;
    TargetId owner = 0;  ///< the window the box belongs to; 0: the program's main window
};

/// Shows a message box and returns the button pressed. The host program installs one that draws a
/// real box; without one, and under --no-prompt, the box goes to standard error.
using MessageBoxHook = std::function<int(const MessageBoxRequest&)>;
void SetMessageBoxHook(MessageBoxHook hook);

/// The answer a box gives when nobody is asked: its default button.
int DefaultAnswer(unsigned style);

/// Shows a box with a given text.
int ShowMessageBox(const MessageBoxRequest& request);
/// Shows string `id` of the module registered under `resource_key`, in `language`. A missing string
/// shows its number, so that the box still says something.
int MessageBoxById(unsigned id, std::string_view resource_key, LanguageId language, unsigned style,
                   int help_id = -1);
/// The same, owned by a window (a dialog that asks stays behind its box).
int LocalMessageBox(TargetId owner, unsigned id, std::string_view resource_key, LanguageId language,
                    unsigned style, int help_id = -1);

}  // namespace keswin
