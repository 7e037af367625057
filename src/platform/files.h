#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace keswin::files {

/// The per-user data folder: $KESWIN_HOME when set, else $XDG_CONFIG_HOME/keswin, else
/// ~/.config/keswin. Created on first use.
std::filesystem::path UserDataDir();

/// The folder of the running program's own file.
std::filesystem::path ProgramDir();

/// The folder that holds the suite's loadable modules: $KESWIN_MODULE_DIR when set, else
/// "modules" beside the program.
std::filesystem::path ModuleDir();

/// Reads a whole file as bytes.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::error_code* error = nullptr);

/// How a saved file's permissions are chosen.
enum class FileMode {
    Keep,     ///< an existing file's mode, or 0644 (less the umask) for a new one
    Private,  ///< 0600: the file holds a password, even a scrambled one
};

/// Saves a file whole or not at all: writes beside it, flushes, then renames over it.
/// A failure or a kill at any point leaves the old file as it was.
std::error_code WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                    FileMode mode = FileMode::Keep);

/// Finds `name` in `folder` without regard to case (fixed file names and extensions are
/// matched that way). The exact name wins; else the first case-insensitive match; else nullopt.
std::optional<std::filesystem::path> FindNoCase(const std::filesystem::path& folder, std::string_view name);

/// A file name that has no folder is taken to lie in the user data folder, matched without regard to case;
/// a name with a folder is used as it is.
std::filesystem::path ResolveDataFile(const std::filesystem::path& name);

/// Whether the extension of `path` equals `extension` (with its dot), without regard to case.
bool HasExtensionNoCase(const std::filesystem::path& path, std::string_view extension);

}  // namespace keswin::files
