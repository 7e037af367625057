/*
 * Passes each libFuzzer input unchanged to FuzzEditorMapFile and returns zero.
 */
#include "keymap_editor/kbd_map_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    keswin::fuzzing::FuzzEditorMapFile(data, size);
    return 0;
}
