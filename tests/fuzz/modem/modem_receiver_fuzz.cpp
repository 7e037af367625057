// What a modem on the serial line sends: result lines, then the host's data.
#include "modem/modem_fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    keswin::modem::fuzz::FeedModemReceiver(data, size);
    return 0;
}
