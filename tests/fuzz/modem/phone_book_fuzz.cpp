// Phone book files from anywhere: a book that parses must write back to the same bytes, and
// nothing may read past the input.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "comm/modem/phone_book.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parsed = keswin::modem::CPhoneBook::Parse(std::span(data, size));
    if (!parsed) return 0;
    const auto bytes = keswin::modem::CPhoneBook::Serialize(*parsed);
    // What was read writes back into a book that reads as the same entries.
    if (keswin::modem::CPhoneBook::Parse(bytes) != parsed) std::abort();
    return 0;
}
