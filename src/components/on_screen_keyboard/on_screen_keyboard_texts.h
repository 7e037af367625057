#pragma once

#include <span>
#include <string_view>

#include "utility/string_tables.h"

namespace keswin::osk {

/// The resource key of the on-screen keyboard's texts.
inline constexpr std::string_view kResourceKey = "Components\\OnScreenKeyboard";

namespace text_id {
inline constexpr unsigned TitlePc = 100, Title3270 = 101, Title5250 = 102;
}  // namespace text_id

inline constexpr StringEntry kOnScreenKeyboardStrings[] = {
    {text_id::TitlePc, "PC Keyboard"},
    {text_id::Title3270, "3270 Terminal Keyboard"},
    {text_id::Title5250, "5250 Terminal Keyboard"},
};

}  // namespace keswin::osk
