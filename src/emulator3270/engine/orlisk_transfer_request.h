#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "interfaces/orlisk_transfer.h"

namespace keswin::tn3270 {

/// One IND$FILE transfer as the transfer method asks for it: the host and its file, the
/// format and the options of the command line. The method builds it for each file and hands
/// it to the session's 3270 transfer (C3270IndFile), which keeps its own copy. `FromBytes`
/// reads the 796-byte block of the window message.
struct OrliskTransferRequest {
    enum Environment : int { kTso = 0, kCics = 1, kCms = 2 };
    enum Format : int { kAscii = 0, kBinary = 1, kAnsi = 2 };
    enum RecordFormat : int { kDefaultRecords = 0, kFixed = 1, kVariable = 2, kUndefined = 3 };
    enum Unit : int { kNoUnit = 0, kCylinders = 1, kTracks = 2, kBlocks = 3 };

    static constexpr std::size_t kBlockSize = kOrliskRequestSize;

    int environment = kTso;
    int packet_size = 8;       // units of 1024 bytes
    int startup_timeout = 40;  // seconds
    int response_timeout = 40;
    int file_format = kAscii;
    int record_format = kDefaultRecords;
    std::string options;
    bool crlf = false;
    int lrecl = 0;
    int block_size = 0;
    int average_block = 0;
    int primary = 0;
    int secondary = 0;
    int unit = kNoUnit;
    std::string local_file;
    std::string host_file;
    std::string password;
    std::string data_set;
    bool send = false;
    bool keep_command_position = false;

    bool IsText() const { return file_format != kBinary; }

    /// The request from its message block; nothing when the block is short.
    static std::optional<OrliskTransferRequest> FromBytes(std::span<const std::uint8_t> block);
};

/// The IND$FILE command line for the request, with the password shown as "*" when masked.
std::string BuildOrliskCommand(const OrliskTransferRequest& request, bool masked);

}  // namespace keswin::tn3270
