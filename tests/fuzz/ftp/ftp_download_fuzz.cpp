/*
 * Passes each libFuzzer input to the FTP download check.
 */
#include "ftp_fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    keswin::ftp::fuzz::FeedDownload(data, size);
    return 0;
}
