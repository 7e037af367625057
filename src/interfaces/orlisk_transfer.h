#pragma once

#include <array>
#include <cstdint>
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
