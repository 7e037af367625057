#pragma once

#include <cstddef>
#include <cstdint>

namespace keswin::fuzzing {

/// Reads bytes as an INI profile (session files, host lists, colour schemes, options), walks every
/// section and key, edits it and checks that what it writes reads back the same; the session's own
/// macros that it holds are stored again and must read back whole.
void FuzzIniFile(const std::uint8_t* data, std::size_t size);

/// Puts bytes in place of the per-user registry file, walks every key and value the registry then
/// holds, reads and tidies the catalogue's trees as the inventory does, and checks that a change saved on top
/// of them survives a fresh read.
void FuzzRegistryFile(const std::uint8_t* data, std::size_t size);

}  // namespace keswin::fuzzing
