#pragma once

#include <cstdint>

// The SuperLAT driver's client interface: a device opened by name and I/O control requests on it.
// A simulated driver in the tests implements it; a real one is a library of the same entry points.
extern "C" {

/// Opens a device ("\\.\Lat", "\\.\slatwin"); a handle of 0 or more, or -1 when there is none.
using SlatOpenFunction = int(const char* device);
using SlatCloseFunction = void(int handle);
/// One request. Returns when it has completed (a read when bytes came or it was cancelled);
/// nonzero on success, the bytes returned in `returned`.
using SlatIoControlFunction = int(int handle, std::uint32_t code, const void* in, std::uint32_t in_size,
                                  void* out, std::uint32_t out_size, std::uint32_t* returned);
/// Ends the handle's pending read (0) or write (1): it completes with no bytes.
using SlatCancelFunction = void(int handle, int which);
}

namespace keswin::lat {

inline constexpr const char* kSlatOpen = "SlatOpen";
inline constexpr const char* kSlatClose = "SlatClose";
inline constexpr const char* kSlatIoControl = "SlatIoControl";
inline constexpr const char* kSlatCancel = "SlatCancel";

/// Request codes and query codes of the driver.
inline constexpr std::uint32_t kSlatStart = 0x21002C;
inline constexpr std::uint32_t kSlatConnect = 0x210004;
inline constexpr std::uint32_t kSlatQuery = 0x210036;
inline constexpr std::uint32_t kSlatRead = 0x210016;
inline constexpr std::uint32_t kSlatWrite = 0x21001D;
inline constexpr std::uint32_t kSlatQueryStatus = 0x4C38;
inline constexpr std::uint32_t kSlatQueryService = 0x4C16;
inline constexpr std::uint32_t kSlatStatusConnected = 0xFFFF;
inline constexpr std::uint32_t kSlatStatusPassword = 11;
inline constexpr std::uint32_t kSlatStatusTooMany = 0x8085;
inline constexpr std::uint32_t kSlatConnectBlockSize = 104;
inline constexpr std::uint32_t kSlatServiceReplySize = 110;

}  // namespace keswin::lat
