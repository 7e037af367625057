/*
 * Passes each libFuzzer input to the APPC record framing check.
 */
#include "emulator5250/appc_record_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    keswin::fuzzing::FuzzAppcRecords(data, size);
    return 0;
}
