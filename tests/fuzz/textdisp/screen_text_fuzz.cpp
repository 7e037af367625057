/*
 * Hands each libFuzzer input to the line-mode and link checks.
 */
#include "textdisp/screen_text_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    keswin::fuzzing::FuzzScreenText(data, size);
    return 0;
}
