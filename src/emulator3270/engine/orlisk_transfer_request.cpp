#include "emulator3270/engine/orlisk_transfer_request.h"

#include <algorithm>

namespace keswin::tn3270 {

using namespace orlisk_block;

std::optional<OrliskTransferRequest> OrliskTransferRequest::FromBytes(std::span<const std::uint8_t> b) {
    if (b.size() < kBlockSize) return std::nullopt;
    OrliskTransferRequest r;
    r.environment = ReadInt(b, kEnvironment);
    r.packet_size = ReadInt(b, kPacketSize);
    r.startup_timeout = ReadInt(b, kStartupTimeout);
    r.response_timeout = ReadInt(b, kResponseTimeout);
    r.file_format = ReadInt(b, kFileFormat);
    r.record_format = ReadInt(b, kRecordFormat);
    r.options = ReadText(b, kOptions, kOptionsField);
    r.crlf = ReadInt(b, kCrlf) != 0;
    r.lrecl = ReadInt(b, kLrecl);
    r.block_size = ReadInt(b, kTsoBlockSize);
    r.average_block = ReadInt(b, kAverageBlock);
    r.primary = ReadInt(b, kPrimary);
    r.secondary = ReadInt(b, kSecondary);
    r.unit = ReadInt(b, kUnits);
    r.local_file = ReadText(b, kLocalFile, kLocalFileField);
    r.host_file = ReadText(b, kHostFile, kNameField);
    r.password = ReadText(b, kPassword, kNameField);
    r.data_set = ReadText(b, kDataSet, kNameField);
    r.send = ReadInt(b, kDirection) != 0;
    // The file's index in the method's batch: after the first file the command goes where the last one went.
    r.keep_command_position = ReadInt(b, kFileIndex) != 0;
    return r;
}

std::string BuildOrliskCommand(const OrliskTransferRequest& r, bool masked) {
    using R = OrliskTransferRequest;
    const bool tso = r.environment == R::kTso;
    const bool cics = r.environment == R::kCics;
    const bool cms = r.environment == R::kCms;
    std::string c = "IND$FILE ";
    c += r.send ? "PUT " : "GET ";
    if (cms) {
        std::string name = r.host_file;
        std::replace(name.begin(), name.end(), '.', ' ');
        c += name;
    } else if (tso && !r.data_set.empty()) {
        c += r.data_set + "(" + r.host_file + ")";
    } else {
        c += r.host_file;
    }
    if (tso) {
        if (!r.password.empty()) c += "\\" + (masked ? std::string(r.password.size(), '*') : r.password);
    } else {
        c += " (";
    }
    if (r.IsText()) {
        c += " ASCII";
    } else if (cics) {
        c += " BINARY";
    }
    if (r.crlf) {
        c += " CRLF";
    } else if (cics) {
        c += " NOCRLF";
    }
    const bool cms_undefined = cms && r.record_format == R::kUndefined;
    if (r.record_format >= R::kFixed && r.record_format <= R::kUndefined && !cics && !cms_undefined) {
        static constexpr const char* kTsoRecfm[] = {"(F)", "(V)", "(U)"};
        static constexpr const char* kCmsRecfm[] = {" F", " V", ""};
        c += " RECFM";
        c += tso ? kTsoRecfm[r.record_format - 1] : kCmsRecfm[r.record_format - 1];
    }
    if (r.send && r.lrecl != 0 && !cics) {
        c += " LRECL";
        c += tso ? "(" + std::to_string(r.lrecl) + ")" : " " + std::to_string(r.lrecl);
    }
    if (tso && r.send) {
        if (r.block_size != 0) c += " BLKSIZE(" + std::to_string(r.block_size) + ")";
        if (r.unit >= R::kCylinders && r.unit <= R::kBlocks && (r.primary != 0 || r.secondary != 0)) {
            c += " SPACE(" + std::to_string(r.primary) + "," + std::to_string(r.secondary) + ")";
            if (r.unit == R::kBlocks) c += " AVBLOCK(" + std::to_string(r.average_block) + ")";
            if (r.unit == R::kCylinders) c += " CYLINDERS";
            if (r.unit == R::kTracks) c += " TRACKS";
        }
    }
    if (!r.options.empty()) c += " " + r.options;
    return c;
}

}  // namespace keswin::tn3270
