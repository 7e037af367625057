/*
 * Passes each libFuzzer input unchanged to FuzzKeymapFile and returns zero.
 */
#include "kbo_fuzz_body.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    keswin::fuzz::FuzzKeymapFile(data, size);
    return 0;
}
