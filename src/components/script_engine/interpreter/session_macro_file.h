#pragma once

#include <string>
#include <string_view>

#include "interfaces/config.h"
#include "platform/profile.h"

namespace keswin::script {

/// Where a session file keeps the session's own macros: section "Session Macros", the number of
/// lines under "Lines" and each line, quoted so that its blanks survive, under "Line1", "Line2" ...
inline constexpr const char* kSessionMacroSection = "Session Macros";
/// The most lines that a stored count may claim; a larger count is taken for a damaged file.
inline constexpr int kMaxSessionMacroLines = 1000000;

std::string ReadSessionMacros(const IniFile& file);
void WriteSessionMacros(IniFile& file, std::string_view text);
/// The same through a configuration object (read mode to read, write mode to write); false when
/// the object refused a write.
std::string ReadSessionMacros(IConfigReadWrite& config);
bool WriteSessionMacros(IConfigReadWrite& config, std::string_view text);

}  // namespace keswin::script
