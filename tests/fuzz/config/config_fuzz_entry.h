#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace keswin::fuzzing {

/// The per-user folder of the run, with the configuration module loaded and registered; made on
/// the first call.
const std::filesystem::path& ConfigFuzzHome();

/// Opens bytes as a session file through the configuration object, as a session does: an older
/// file is converted in place after a byte-identical backup. Walks what the file then holds.
void FuzzSessionFile(const std::uint8_t* data, std::size_t size);

/// Opens bytes as the shared file of named colour schemes and reads every scheme it names.
void FuzzColourSchemeFile(const std::uint8_t* data, std::size_t size);

/// Opens bytes as the shared host list file, reads each Telnet host's options, saves the list with
/// the first host as the current one and reads it back.
void FuzzTelnetHostList(const std::uint8_t* data, std::size_t size);

}  // namespace keswin::fuzzing
