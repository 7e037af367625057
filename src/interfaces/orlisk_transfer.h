#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

namespace keswin {

// The messages between the IND$FILE transfer method and the 3270 session window that it works
// through. Each carries the method's 796-byte request block (the layout the 3270 engine reads);
// the payload belongs to the message.

/// Posted: start the transfer of one file. Payload `OrliskRequestBlock`.
inline constexpr const char* kWmOrliskStartTransfer = "WM_ORLISK_STARTTRANSFER";
/// Sent: the command that would be typed, with the password masked. Payload `OrliskCommandQuery`.
inline constexpr const char* kWmOrliskGetCommand = "WM_ORLISK_GETCOMMAND";
/// Posted or sent: a general request. Payload `OrliskGeneralRequest`.
inline constexpr const char* kWmOrliskGeneral = "WM_ORLISK_GENERAL";

inline constexpr std::size_t kOrliskRequestSize = 796;
using OrliskRequestBlock = std::array<std::uint8_t, kOrliskRequestSize>;

/// Where the request block's fields lie. Integers are 32-bit little-endian; texts end in a NUL
/// within their fixed fields. The method writes every field; the session reads all but the
/// method's own (retries, overwrite mode and whether the command is shown).
namespace orlisk_block {
inline constexpr std::size_t kEnvironment = 0, kPacketSize = 4, kStartupTimeout = 8, kResponseTimeout = 12,
                             kConsecutiveRetries = 16, kTotalRetries = 20, kFileFormat = 24,
                             kRecordFormat = 28, kOverwrite = 32, kOptions = 36, kCrlf = 300,
                             kShowCommand = 304, kLrecl = 308, kTsoBlockSize = 312, kAverageBlock = 316,
                             kPrimary = 320, kSecondary = 324, kUnits = 328, kLocalFile = 332,
                             kHostFile = 593, kPassword = 658, kDataSet = 723, kDirection = 788,
                             kFileIndex = 792;
/// Field sizes, the NUL included.
inline constexpr std::size_t kOptionsField = 261, kLocalFileField = 261, kNameField = 65;

inline int ReadInt(std::span<const std::uint8_t> block, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | block[at + static_cast<std::size_t>(i)];
    return static_cast<int>(value);
}

inline std::string ReadText(std::span<const std::uint8_t> block, std::size_t at, std::size_t field) {
    const auto bytes = block.subspan(at, field);
    return std::string(bytes.begin(), std::find(bytes.begin(), bytes.end(), 0));
}

inline void WriteInt(OrliskRequestBlock& block, std::size_t at, int value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i) block[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

/// The text cut to leave room for its NUL (the block starts zeroed).
inline void WriteText(OrliskRequestBlock& block, std::size_t at, std::size_t field, const std::string& text) {
    std::memcpy(block.data() + at, text.data(), std::min(text.size(), field - 1));
}
}  // namespace orlisk_block

struct OrliskCommandQuery {
    OrliskRequestBlock block{};
    std::string* command = nullptr;  ///< receives the command text; the sender's
};

/// General request codes: 1 abort the running transfer, 2 the batch is over (the session forgets
/// its command position and messages).
enum OrliskGeneralCode : int { kOrliskAbort = 1, kOrliskBatchDone = 2 };

struct OrliskGeneralRequest {
    int code = 0;
    OrliskRequestBlock block{};
    std::vector<std::uint8_t> data;
};

}  // namespace keswin
