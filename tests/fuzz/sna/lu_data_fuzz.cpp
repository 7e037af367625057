/*
 * Hands each libFuzzer input to the LU record checks.
 */
#include "sna/lu_data_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    keswin::fuzzing::FuzzLuData(data, size);
    return 0;
}
