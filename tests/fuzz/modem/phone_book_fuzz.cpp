// Phone book files from anywhere: a book that parses must write back to the same entries, and
// nothing may read past the input.
#include "modem/modem_fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    keswin::modem::fuzz::FeedPhoneBook(data, size);
    return 0;
}
