#pragma once

#include <QString>
#include <string_view>

#include "utility/languages.h"

namespace keswin {

/// The resource key of the utility library's own texts (button captions of the shared dialogs).
inline constexpr std::string_view kUtilityResourceKey = "Torvik32";

/// Numbers of the utility library's own texts.
namespace loc_text_id {
inline constexpr unsigned Ok = 1, Cancel = 2, Help = 9, Apply = 12321, NoHelpTitle = 12330,
                          NoHelpText = 12331, IdlePrompt = 57345;
}  // namespace loc_text_id

/// String `id` of the texts under `resource_key` in `language` (English when the language has none),
/// converted from code page 1252 for a control; empty when there is no such text.
QString LocText(unsigned id, std::string_view resource_key, LanguageId language);

/// A text given as code page 1252 bytes, for a control.
QString FromCp1252(std::string_view bytes);
/// A control's text as code page 1252 bytes (characters that 1252 lacks become '?').
std::string ToCp1252(const QString& text);

}  // namespace keswin
