/*
 * Passes each libFuzzer input unchanged to FuzzTextTransfer, which ignores empty ones.
 */
#include "capture/text_transfer_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    keswin::fuzzing::FuzzTextTransfer(data, size);
    return 0;
}
