/*
 * Passes each libFuzzer input unchanged to FuzzLatPort and returns zero.
 */
#include "lat/lat_port_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    keswin::fuzzing::FuzzLatPort(data, size);
    return 0;
}
