#pragma once

#include <cstddef>
#include <cstdint>

namespace keswin::fuzzing {

/// Opens bytes as the key map editor's map file (the current format, or the older one that is
/// converted on reading), then writes what was read and opens that again. The first byte chooses
/// the terminal kind and whether a converter of older script text is present; the rest is the file.
void FuzzEditorMapFile(const std::uint8_t* data, std::size_t size);

}  // namespace keswin::fuzzing
