/*
 * Typed byte values that the negotiation code compares with received bytes and puts into its
 * replies. The groups are numbered independently, so one value can occur in several of them, and
 * the position of a byte in the stream decides which group it is read against. The parser in
 * telnet_protocol.cpp also relies on some command values being adjacent.
 */
#pragma once

#include <cstdint>

namespace keswin::telnet {

// Telnet command bytes (RFC 854, RFC 855) and the option numbers that the engine knows.
inline constexpr std::uint8_t kIac = 255;
// Walk recognises an option command by the range kWill to kDont, 251 to 254, so these four must
// stay consecutive.
inline constexpr std::uint8_t kDont = 254;
inline constexpr std::uint8_t kDo = 253;
inline constexpr std::uint8_t kWont = 252;
inline constexpr std::uint8_t kWill = 251;
inline constexpr std::uint8_t kSb = 250;
inline constexpr std::uint8_t kGa = 249;
inline constexpr std::uint8_t kEl = 248;
inline constexpr std::uint8_t kEc = 247;
inline constexpr std::uint8_t kAyt = 246;
inline constexpr std::uint8_t kAo = 245;
inline constexpr std::uint8_t kIp = 244;
// Lower end of the range 243 to 248 that IsEditingCommand accepts; kEl is the upper end.
inline constexpr std::uint8_t kBrk = 243;
inline constexpr std::uint8_t kDm = 242;
inline constexpr std::uint8_t kNop = 241;
inline constexpr std::uint8_t kSe = 240;
inline constexpr std::uint8_t kEor = 239;

inline constexpr std::uint8_t kOptBinary = 0;
inline constexpr std::uint8_t kOptEcho = 1;
inline constexpr std::uint8_t kOptSuppressGoAhead = 3;
inline constexpr std::uint8_t kOptTerminalType = 24;
inline constexpr std::uint8_t kOptEndOfRecord = 25;
inline constexpr std::uint8_t kOptTn3270e = 40;

// TERMINAL-TYPE subnegotiation codes (RFC 1091).
inline constexpr std::uint8_t kTerminalTypeIs = 0;
inline constexpr std::uint8_t kTerminalTypeSend = 1;

// TN3270E subnegotiation bytes and function codes (RFC 2355).
inline constexpr std::uint8_t kTn3270eConnect = 1;
inline constexpr std::uint8_t kTn3270eDeviceType = 2;
// Shares the value 3 with kOptSuppressGoAhead; the two are told apart by where the byte stands.
inline constexpr std::uint8_t kTn3270eFunctions = 3;
inline constexpr std::uint8_t kTn3270eIs = 4;
inline constexpr std::uint8_t kTn3270eReason = 5;
inline constexpr std::uint8_t kTn3270eReject = 6;
inline constexpr std::uint8_t kTn3270eRequest = 7;
inline constexpr std::uint8_t kTn3270eSend = 8;

inline constexpr std::uint8_t kFunctionBindImage = 0;
inline constexpr std::uint8_t kFunctionDataStreamCtl = 1;
inline constexpr std::uint8_t kFunctionResponses = 2;
inline constexpr std::uint8_t kFunctionScsCtlCodes = 3;
inline constexpr std::uint8_t kFunctionSysreq = 4;

}  // namespace keswin::telnet
