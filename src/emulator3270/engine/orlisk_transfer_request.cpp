#include "emulator3270/engine/orlisk_transfer_request.h"

#include <algorithm>
#include <cstring>

namespace keswin::tn3270 {
namespace {

// Offsets of the message block's fields.
constexpr std::size_t kAtEnvironment = 0;
constexpr std::size_t kAtPacketSize = 4;
constexpr std::size_t kAtStartupTimeout = 8;
constexpr std::size_t kAtResponseTimeout = 12;
constexpr std::size_t kAtFileFormat = 24;
constexpr std::size_t kAtRecordFormat = 28;
constexpr std::size_t kAtOptions = 36;
constexpr std::size_t kAtCrlf = 300;
constexpr std::size_t kAtLrecl = 308;
constexpr std::size_t kAtBlockSize = 312;
constexpr std::size_t kAtAverageBlock = 316;
constexpr std::size_t kAtPrimary = 320;
constexpr std::size_t kAtSecondary = 324;
constexpr std::size_t kAtUnit = 328;
constexpr std::size_t kAtLocalFile = 332;
constexpr std::size_t kAtHostFile = 593;
constexpr std::size_t kAtPassword = 658;
constexpr std::size_t kAtDataSet = 723;
constexpr std::size_t kAtDirection = 788;
constexpr std::size_t kAtKeepPosition = 792;

int ReadInt(std::span<const std::uint8_t> b, std::size_t at) {
    const std::uint32_t v =
        b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
    return static_cast<int>(v);
}

std::string ReadText(std::span<const std::uint8_t> b, std::size_t at, std::size_t size) {
    const auto field = b.subspan(at, size);
    const auto end = std::find(field.begin(), field.end(), 0);
    return std::string(field.begin(), end);
}

void WriteInt(std::span<std::uint8_t> b, std::size_t at, int value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

void WriteText(std::span<std::uint8_t> b, std::size_t at, std::size_t size, const std::string& text) {
    const std::size_t n = std::min(text.size(), size - 1);
    std::memcpy(b.data() + at, text.data(), n);
}

}  // namespace

std::optional<OrliskTransferRequest> OrliskTransferRequest::FromBytes(std::span<const std::uint8_t> b) {
    if (b.size() < kBlockSize) return std::nullopt;
    OrliskTransferRequest r;
    r.environment = ReadInt(b, kAtEnvironment);
    r.packet_size = ReadInt(b, kAtPacketSize);
    r.startup_timeout = ReadInt(b, kAtStartupTimeout);
    r.response_timeout = ReadInt(b, kAtResponseTimeout);
    r.file_format = ReadInt(b, kAtFileFormat);
    r.record_format = ReadInt(b, kAtRecordFormat);
    r.options = ReadText(b, kAtOptions, kOptionsField);
    r.crlf = ReadInt(b, kAtCrlf) != 0;
    r.lrecl = ReadInt(b, kAtLrecl);
    r.block_size = ReadInt(b, kAtBlockSize);
    r.average_block = ReadInt(b, kAtAverageBlock);
    r.primary = ReadInt(b, kAtPrimary);
    r.secondary = ReadInt(b, kAtSecondary);
    r.unit = ReadInt(b, kAtUnit);
    r.local_file = ReadText(b, kAtLocalFile, kLocalFileField);
    r.host_file = ReadText(b, kAtHostFile, kHostNameField);
    r.password = ReadText(b, kAtPassword, kHostNameField);
    r.data_set = ReadText(b, kAtDataSet, kHostNameField);
    r.send = ReadInt(b, kAtDirection) != 0;
    r.keep_command_position = ReadInt(b, kAtKeepPosition) != 0;
    return r;
}

std::array<std::uint8_t, OrliskTransferRequest::kBlockSize> OrliskTransferRequest::ToBytes() const {
    std::array<std::uint8_t, kBlockSize> b{};
    WriteInt(b, kAtEnvironment, environment);
    WriteInt(b, kAtPacketSize, packet_size);
    WriteInt(b, kAtStartupTimeout, startup_timeout);
    WriteInt(b, kAtResponseTimeout, response_timeout);
    WriteInt(b, kAtFileFormat, file_format);
    WriteInt(b, kAtRecordFormat, record_format);
    WriteText(b, kAtOptions, kOptionsField, options);
    WriteInt(b, kAtCrlf, crlf ? 1 : 0);
    WriteInt(b, kAtLrecl, lrecl);
    WriteInt(b, kAtBlockSize, block_size);
    WriteInt(b, kAtAverageBlock, average_block);
    WriteInt(b, kAtPrimary, primary);
    WriteInt(b, kAtSecondary, secondary);
    WriteInt(b, kAtUnit, unit);
    WriteText(b, kAtLocalFile, kLocalFileField, local_file);
    WriteText(b, kAtHostFile, kHostNameField, host_file);
    WriteText(b, kAtPassword, kHostNameField, password);
    WriteText(b, kAtDataSet, kHostNameField, data_set);
    WriteInt(b, kAtDirection, send ? 1 : 0);
    WriteInt(b, kAtKeepPosition, keep_command_position ? 1 : 0);
    return b;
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
