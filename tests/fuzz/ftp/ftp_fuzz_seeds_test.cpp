// Replays the FTP fuzz targets' seeds as a plain test, so that every build runs them once.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ftp_fuzz_entries.h"

namespace keswin::ftp::fuzz {
namespace {

// Reads each directory entry whole, in binary so that no byte is translated. The order is whatever
// the directory gives. A folder that doesn't exist makes the iterator throw, while a file that
// can't be opened adds an empty seed.
std::vector<std::string> Seeds(const char* target) {
    std::filesystem::path folder = std::filesystem::path(KESWIN_FTP_SEEDS) / target;
    std::vector<std::string> seeds;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return seeds;
}

TEST(FtpFuzzSeeds, ReplyReader) {
    auto seeds = Seeds("ftp_reply_fuzz");
    // Without this, an empty folder would let the loop run zero times and the test pass.
    ASSERT_FALSE(seeds.empty());
    for (const auto& s : seeds) FeedReplyReader(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
}

TEST(FtpFuzzSeeds, ListingParsers) {
    auto seeds = Seeds("ftp_listing_fuzz");
    ASSERT_FALSE(seeds.empty());
    for (const auto& s : seeds) FeedListingParsers(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
}

TEST(FtpFuzzSeeds, HostRecords) {
    auto seeds = Seeds("ftp_host_record_fuzz");
    ASSERT_FALSE(seeds.empty());
    // Passes once every call has returned; no result is compared here.
    for (const auto& s : seeds) FeedHostRecord(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
}

TEST(FtpFuzzSeeds, HostListFiles) {
    auto seeds = Seeds("ftp_host_list_fuzz");
    // Counts files, not their contents: two seeds stop the test here, three go on even if one is
    // empty.
    ASSERT_GE(seeds.size(), 3u);
    for (const auto& s : seeds) FeedHostListFile(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
}

TEST(FtpFuzzSeeds, Downloads) {
    auto seeds = Seeds("ftp_download_fuzz");
    ASSERT_GE(seeds.size(), 3u);
    for (const auto& s : seeds) FeedDownload(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
}

}  // namespace
}  // namespace keswin::ftp::fuzz
