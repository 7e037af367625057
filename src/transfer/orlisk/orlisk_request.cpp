#include "transfer/orlisk/orlisk_request.h"

#include <algorithm>
#include <cstring>

namespace keswin::orlisk {
namespace {

// Offsets of the request block.
constexpr std::size_t kEnvironmentAt = 0, kPacketAt = 4, kStartupAt = 8, kResponseAt = 12,
                      kConsecutiveAt = 16, kTotalAt = 20, kFormatAt = 24, kRecordAt = 28, kOverwriteAt = 32,
                      kAdditionalAt = 36, kCrlfAt = 300, kShowAt = 304, kLreclAt = 308, kBlockAt = 312,
                      kAverageAt = 316, kPrimaryAt = 320, kSecondaryAt = 324, kUnitsAt = 328, kLocalAt = 332,
                      kHostAt = 593, kPasswordAt = 658, kDataSetAt = 723, kDirectionAt = 788, kIndexAt = 792;
constexpr std::size_t kAdditionalField = 261, kLocalField = 261, kNameField = 65;

void PutInt(OrliskRequestBlock& block, std::size_t at, int value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        block[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

void PutText(OrliskRequestBlock& block, std::size_t at, std::size_t field, const std::string& text) {
    const std::size_t n = std::min(text.size(), field - 1);
    std::memcpy(block.data() + at, text.data(), n);
}

}  // namespace

OrliskRequestBlock COrliskRequest::ToBlock() const {
    OrliskRequestBlock block{};
    PutInt(block, kEnvironmentAt, environment);
    PutInt(block, kPacketAt, packet_size);
    PutInt(block, kStartupAt, startup_timeout);
    PutInt(block, kResponseAt, response_timeout);
    PutInt(block, kConsecutiveAt, consecutive_retries);
    PutInt(block, kTotalAt, total_retries);
    PutInt(block, kFormatAt, file_format);
    PutInt(block, kRecordAt, record_format);
    PutInt(block, kOverwriteAt, overwrite);
    PutText(block, kAdditionalAt, kAdditionalField, additional);
    PutInt(block, kCrlfAt, crlf ? 1 : 0);
    PutInt(block, kShowAt, show_command ? 1 : 0);
    PutInt(block, kLreclAt, lrecl);
    PutInt(block, kBlockAt, block_size);
    PutInt(block, kAverageAt, average_block);
    PutInt(block, kPrimaryAt, primary);
    PutInt(block, kSecondaryAt, secondary);
    PutInt(block, kUnitsAt, units);
    PutText(block, kLocalAt, kLocalField, local_file);
    PutText(block, kHostAt, kNameField, host_file);
    PutText(block, kPasswordAt, kNameField, password);
    PutText(block, kDataSetAt, kNameField, data_set);
    PutInt(block, kDirectionAt, send ? 1 : 0);
    PutInt(block, kIndexAt, file_index);
    return block;
}

int COrliskRequest::Exchange(IConfigReadWrite* config) {
    if (!config) return 0;
    config->SelectSection("Xfer-Orlisk");
    config->Int("HostType", &environment);
    config->Int("PacketSize", &packet_size);
    config->Int("TimeOutStart", &startup_timeout);
    config->Int("TimeOutResponse", &response_timeout);
    config->Int("ConsecRetries", &consecutive_retries);
    config->Int("MaxRetries", &total_retries);
    config->Int("FileFormat", &file_format);
    config->Int("RecordFormat", &record_format);
    config->Int("OverWriteId", &overwrite);
    config->String("UserCommandline", &additional);
    if (additional.size() > kOptionsLimit) additional.resize(kOptionsLimit);
    int crlf_flag = crlf ? 1 : 0;
    int show_flag = show_command ? 1 : 0;
    config->Bool("EnableCRLFHandling", &crlf_flag);
    config->Bool("ShowCommandLine", &show_flag);
    crlf = crlf_flag != 0;
    show_command = show_flag != 0;
    config->Int("LogicalRecordLength", &lrecl);
    config->Int("TSOBlockSize", &block_size);
    config->Int("TSOAverageBlock", &average_block);
    config->Int("TSOPrimary", &primary);
    config->Int("TSOSecondary", &secondary);
    config->Int("TSOAllocUnits", &units);
    return 1;
}

}  // namespace keswin::orlisk
