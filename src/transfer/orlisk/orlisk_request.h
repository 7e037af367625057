#pragma once

#include <string>

#include "interfaces/config.h"
#include "interfaces/orlisk_transfer.h"

namespace keswin::orlisk {

/// The IND$FILE settings and names of one file's transfer: the method keeps one as the template of
/// every request, the dialogs edit it, and `ToBlock` gives the 796-byte block that the 3270 session
/// reads. Texts are code page 1252 and are cut to their fields only by `ToBlock`.
struct COrliskRequest {
    enum Environment : int { kTso = 0, kCics = 1, kCms = 2 };
    enum Format : int { kAscii = 0, kBinary = 1, kAnsi = 2 };
    enum RecordFormat : int { kDefault = 0, kFixed = 1, kVariable = 2, kUndefined = 3 };
    enum Units : int { kNoUnits = 0, kCylinders = 1, kTracks = 2, kBlocks = 3 };
    enum Overwrite : int { kReplace = 0, kAsk = 2 };

    static constexpr std::size_t kOptionsLimit = 260;
    static constexpr std::size_t kLocalLimit = 260;
    static constexpr std::size_t kHostLimit = 64;

    int environment = kTso;
    int packet_size = 8;
    int startup_timeout = 40;
    int response_timeout = 40;
    int consecutive_retries = 10;
    int total_retries = 20;
    int file_format = kAscii;
    int record_format = kDefault;
    int overwrite = kAsk;
    std::string additional;
    bool crlf = true;
    bool show_command = true;
    int lrecl = 0;
    int block_size = 0;
    int average_block = 0;
    int primary = 0;
    int secondary = 0;
    int units = kNoUnits;
    std::string local_file;
    std::string host_file;
    std::string password;
    std::string data_set;
    bool send = false;
    int file_index = 0;

    OrliskRequestBlock ToBlock() const;
    /// Exchanges section "Xfer-Orlisk" in the direction of the configuration object; 0 without one.
    int Exchange(IConfigReadWrite* config);
};

}  // namespace keswin::orlisk
