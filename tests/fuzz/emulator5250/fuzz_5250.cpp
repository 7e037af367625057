/*
 * Runs each libFuzzer input as a script against a 5250 session.
 */
#include <cstddef>
#include <cstdint>

#include "fuzz_5250_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    keswin::tn5250::fuzzing::RunFuzzInput(data, size);
    return 0;
}
