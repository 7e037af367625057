#pragma once

#include <filesystem>
#include <string_view>

#include "interfaces/config.h"

namespace keswin::config {

/// Converts a session file written by the suite's previous generation in place, when a read finds
/// that the host's version id is greater than the file's. Only files with the session extension
/// ".vlw" are touched, and only after a byte-identical backup (".BAK" in place of the extension) has
/// been written. A versioned file only gets its backup; a current file without a version only gets
/// its version; an old file is converted and saved once, whole. Old scripts become macro text, which
/// the outside script converter and macro storage turn into the session's macros; the start-up script
/// key and the mouse values change only once that text is stored. `config` is the configuration
/// object that found the old file (handed to the converter).
void UpgradeOldSessionFile(IConfigReadWrite* config, const std::filesystem::path& file,
                           std::string_view file_version, std::string_view host_version);

}  // namespace keswin::config
