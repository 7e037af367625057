#pragma once

#include <string>
#include <string_view>

namespace keswin {

// The host program's options file "Options" in the user data folder: close options, connection
// warnings, the user-interface language. Callers open it, read what they need and close it again;
// opens nest and the file is read once per outermost open. Thread-safe.

/// Opens the options profile of that name (the suite uses "Options"); false when it cannot be read
/// (a missing file is an empty profile and opens).
bool OpenOptionsProfile(std::string_view name = "Options");
void CloseOptionsProfile();
/// Reads from the open profile (or from the file itself when none is open).
int GetOptionsInt(std::string_view section, std::string_view key, int default_value);
std::string GetOptionsString(std::string_view section, std::string_view key, std::string_view default_value);

/// One-shot read and write of the "Options" file; a write saves the file at once.
std::string ReadOptionsString(std::string_view section, std::string_view key, std::string_view default_value);
bool WriteOptionsString(std::string_view section, std::string_view key, std::string_view value);

}  // namespace keswin
