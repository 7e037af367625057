#pragma once

#include <vector>

#include "framework/session/session_automation.h"

namespace keswin {

/// The members that a text-display session adds for scripts, after the emulator layer's: the
/// attributes that erased cells get ("Bold", "Blink", "Underline", "Inverse", "Concealed",
/// "Normal", all truth values to read and set) and "ClearScreen". A personality's table takes
/// them in after the emulator layer's rows. Without a display a member answers false and changes
/// nothing.
std::vector<session::SessionMember> TextDisplayAutomationRows();

}  // namespace keswin
