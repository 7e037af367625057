// libFuzzer target: the Kermit packet layer and the receiving engine.
#include "kermit_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    keswin::fuzz::KermitFuzzOne(data, size);
    return 0;
}
