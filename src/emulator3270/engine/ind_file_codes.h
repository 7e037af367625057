/*
 * Holds constants for building and recognising the messages of the exchange, and one helper that
 * appends a buffer address. The reply arrays are complete messages or fixed heads to which the
 * sender adds the variable part, so their length bytes must agree with what follows them.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "emulator3270/engine/buffer_address.h"

// The codes, sizes and times of the IND$FILE exchange, shared by its start and end, its DFT half
// and its CUT half. Only the C3270IndFile sources include this header.
namespace keswin::tn3270::ind_file_codes {

inline constexpr std::uint8_t kSba = 0x11;
// Screen cells are compared in EBCDIC, without conversion. The blank also serves as a lower bound:
// smaller codes, such as nulls, are treated as empty.
inline constexpr std::uint8_t kEbcdicBlank = 0x40;
inline constexpr std::uint8_t kEbcdicAsterisk = 0x5C;
inline constexpr std::uint8_t kEbcdicX = 0xE7;
inline constexpr std::uint8_t kEbcdicDollar = 0x5B;
inline constexpr std::uint8_t kEbcdicZero = 0xF0;
inline constexpr std::uint8_t kEbcdicNine = 0xF9;
// Counted from 0, so the dollar sign is the fourth byte of the command.
inline constexpr int kDollarInVerb = 3;      // "IND$FILE"
inline constexpr int kEventReplyComing = 2;  // the EventWait object's event before a reply
inline constexpr int kCutCodeBase = 0x40;    // the first code of the decode tables
inline constexpr int kCutColumns = 4;
// The same 7 seconds as kAbortResponseSeconds, in milliseconds for the deadline; the other value
// replaces the limit in the request.
inline constexpr long kAbortGraceMs = 7000;
inline constexpr int kAbortResponseSeconds = 7;
inline constexpr long kProtocolErrorGraceMs = 12000;
inline constexpr int kKilobyte = 1024;
inline constexpr int kDftHeaderRoom = 64;
inline constexpr int kCutFrameRoom = 20;
inline constexpr int kCutFrameAddress = 2;
inline constexpr int kCutFrameHeader = 5;
inline constexpr std::size_t kCompletionTextLimit = 260;

// DFT request types and qualifiers (the two bytes after the 0xD0 identifier).
inline constexpr std::uint8_t kDftOpen = 0x00;
inline constexpr std::uint8_t kDftClose = 0x41;
inline constexpr std::uint8_t kDftSetCursor = 0x45;
inline constexpr std::uint8_t kDftGet = 0x46;
inline constexpr std::uint8_t kDftInsert = 0x47;
inline constexpr std::uint8_t kQualifierOpenClose = 0x12;
inline constexpr std::uint8_t kQualifierRequest = 0x11;
inline constexpr std::uint8_t kQualifierData = 0x04;
inline constexpr std::size_t kOpenDirectionAt = 11;
inline constexpr std::size_t kInsertDataAt = 7;
inline constexpr std::uint8_t kOpenHostReads = 0x01;
inline constexpr std::uint8_t kOpenHostWrites = 0x00;

// After the AID byte 0x88 come two length bytes that count themselves and the rest, but not the
// AID. Here 00 05 covers 00 05 D0 00 09.
inline constexpr std::uint8_t kOpenReply[] = {0x88, 0x00, 0x05, 0xD0, 0x00, 0x09};
inline constexpr std::uint8_t kCloseReply[] = {0x88, 0x00, 0x05, 0xD0, 0x41, 0x09};
// Differs from kGetFailed only in the byte before the last, 0x22 against 0x01.
inline constexpr std::uint8_t kGetEndOfFile[] = {0x88, 0x00, 0x09, 0xD0, 0x46, 0x08, 0x69, 0x04, 0x22, 0x00};
inline constexpr std::uint8_t kGetFailed[] = {0x88, 0x00, 0x09, 0xD0, 0x46, 0x08, 0x69, 0x04, 0x01, 0x00};
inline constexpr std::uint8_t kInsertCancel[] = {0x88, 0x00, 0x09, 0xD0, 0x47, 0x08, 0x69, 0x04, 0x00, 0x00};
// The length of 11 covers the 7 bytes shown after the AID and 4 more, which the sender must
// append.
inline constexpr std::uint8_t kInsertAckHead[] = {0x88, 0x00, 0x0B, 0xD0, 0x47, 0x05, 0x63, 0x06};
// AID and length are left out because the length depends on the amount of data.
inline constexpr std::uint8_t kGetDataHead[] = {0xD0, 0x46, 0x05, 0x63, 0x06};
inline constexpr std::uint8_t kGetDataMark[] = {0xC0, 0x80, 0x61};
inline constexpr std::uint8_t kSfAid = 0x88;

// CUT frame types (cell 0).
inline constexpr std::uint8_t kCutHostData = 0xC1;
inline constexpr std::uint8_t kCutRequest = 0xC2;
inline constexpr std::uint8_t kCutRequestAlt = 0x4C;
inline constexpr std::uint8_t kCutCompletion = 0xC3;
inline constexpr std::uint8_t kCutFiller = 0x81;  // "a"
inline constexpr int kCutStatusStart = 0;
inline constexpr int kCutStatusCompletion = 8;
inline constexpr int kCutStatusRetries = 10;
inline constexpr int kCutStatusOption = 12;
inline constexpr int kCutStatusProtocol = 16;
inline constexpr int kMessageComplete = 3;
inline constexpr int kMessageWarning = 4;
inline constexpr int kCutSequences = 64;

inline constexpr std::string_view kTransWord = "TRANS";

// Appends exactly two bytes, in the order the encoder returns them. TypeOrliskCommand wraps its
// cursor address to the screen size before calling this.
inline void PutAddress(std::vector<std::uint8_t>& out, int address) {
    const auto [b1, b2] = EncodeBufferAddress(address);
    out.push_back(b1);
    out.push_back(b2);
}

}  // namespace keswin::tn3270::ind_file_codes
