// libFuzzer entry: host records and keys mixed through one 3270 session.

#include "fuzz_3270_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return keswin::tn3270::fuzz::Run3270Input(data, size);
}
