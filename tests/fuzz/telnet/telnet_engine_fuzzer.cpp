// libFuzzer entry: any difference between whole and cut feeding is a crash.

#include <cstdlib>

#include "telnet_engine_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!keswin::telnet::fuzzing::FuzzTelnetEngines(data, size)) std::abort();
    return 0;
}
