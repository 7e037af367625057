#pragma once

#include <string_view>

namespace keswin::comm {

/// The socket error numbers that the communication methods and the FTP client report
/// and look up texts for. They keep the numbering that their users store and compare.
namespace wsa {
inline constexpr int kNoError = 0;
inline constexpr int kInterrupted = 10004;
inline constexpr int kBadFile = 10009;
inline constexpr int kInvalidArgument = 10022;
inline constexpr int kWouldBlock = 10035;
inline constexpr int kInProgress = 10036;
inline constexpr int kNotSocket = 10038;
inline constexpr int kAddressNotAvailable = 10049;
inline constexpr int kNetworkDown = 10050;
inline constexpr int kNetworkUnreachable = 10051;
inline constexpr int kConnectionAborted = 10053;
inline constexpr int kConnectionReset = 10054;
inline constexpr int kNotConnected = 10057;
inline constexpr int kShutdown = 10058;
inline constexpr int kTimedOut = 10060;
inline constexpr int kConnectionRefused = 10061;
inline constexpr int kHostDown = 10064;
inline constexpr int kHostUnreachable = 10065;
inline constexpr int kVersionNotSupported = 10092;
inline constexpr int kNotInitialised = 10093;
inline constexpr int kHostNotFound = 11001;
inline constexpr int kTryAgain = 11002;
inline constexpr int kNoRecovery = 11003;
inline constexpr int kNoData = 11004;
}  // namespace wsa

/// The English text of a socket error number ("Unmapped Winsock Error!" for others).
std::string_view GetSocketErrorText(int error);

/// The socket error number for a system error (errno).
int SocketErrorFromErrno(int system_error);

/// The socket error number for a failed name lookup (getaddrinfo's result).
int SocketErrorFromLookup(int lookup_error);

}  // namespace keswin::comm
