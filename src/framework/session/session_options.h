#pragma once

#include <QString>
#include <string_view>

#include "framework/session/personality.h"

namespace keswin::session {

/// An integer of the program's options file ("Options" in the user data folder), read afresh.
int GetOptionsInt(std::string_view section, std::string_view key, int default_value);

/// The personality's document string (title, name, file-new name, filter, extension, ...) in a language.
QString LoadDocumentString(const Personality& personality, std::uint16_t language);

}  // namespace keswin::session
