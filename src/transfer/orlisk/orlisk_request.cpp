#include "transfer/orlisk/orlisk_request.h"

#include <algorithm>

namespace keswin::orlisk {

using namespace orlisk_block;

OrliskRequestBlock COrliskRequest::ToBlock() const {
    OrliskRequestBlock block{};
    WriteInt(block, kEnvironment, environment);
    WriteInt(block, kPacketSize, packet_size);
    WriteInt(block, kStartupTimeout, startup_timeout);
    WriteInt(block, kResponseTimeout, response_timeout);
    WriteInt(block, kConsecutiveRetries, consecutive_retries);
    WriteInt(block, kTotalRetries, total_retries);
    WriteInt(block, kFileFormat, file_format);
    WriteInt(block, kRecordFormat, record_format);
    WriteInt(block, kOverwrite, overwrite);
    WriteText(block, kOptions, kOptionsField, additional);
    WriteInt(block, kCrlf, crlf ? 1 : 0);
    WriteInt(block, kShowCommand, show_command ? 1 : 0);
    WriteInt(block, kLrecl, lrecl);
    WriteInt(block, kTsoBlockSize, block_size);
    WriteInt(block, kAverageBlock, average_block);
    WriteInt(block, kPrimary, primary);
    WriteInt(block, kSecondary, secondary);
    WriteInt(block, kUnits, units);
    WriteText(block, kLocalFile, kLocalFileField, local_file);
    WriteText(block, kHostFile, kNameField, host_file);
    WriteText(block, kPassword, kNameField, password);
    WriteText(block, kDataSet, kNameField, data_set);
    WriteInt(block, kDirection, send ? 1 : 0);
    WriteInt(block, kFileIndex, file_index);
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
