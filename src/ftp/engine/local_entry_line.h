#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace keswin::ftp {

/// The line of a local file, as the local file list and command mode's LDIR show it: "<DIR>" and the
/// name for a folder (unless its name starts with a dot), else size, date, time and name. The year
/// is shown modulo 100.
std::string FormatLocalEntry(const std::string& name, bool folder, std::int64_t size, std::time_t modified);

}  // namespace keswin::ftp
