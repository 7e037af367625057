#pragma once

#include <cstdint>

// The APPC interface of an SNA client library, as the APPC method uses it: verb control blocks
// issued synchronously, or asynchronously with a completion call back. A simulated library in the
// tests implements it; a real client is a library of the same entry points.
extern "C" {

/// One APPC verb; each verb uses the fields it needs.
struct AppcVcb {
    std::uint16_t opcode;
    std::uint16_t primary_rc;
    std::uint32_t secondary_rc;
    std::uint8_t tp_id[8];
    std::uint32_t conv_id;
    char lu_alias[8];               ///< ASCII, blank padded: the local LU (TP_STARTED, GET_TP_PROPERTIES)
    std::uint8_t tp_name[64];       ///< EBCDIC: the local TP (TP_STARTED) or the remote TP (ALLOCATE)
    std::uint8_t mode_name[8];      ///< EBCDIC
    char partner_alias[8];          ///< ASCII, blank padded
    std::uint8_t partner_name[17];  ///< EBCDIC, NETID.LUNAME
    std::uint8_t user_id[10];       ///< EBCDIC
    std::uint8_t password[10];      ///< EBCDIC
    std::uint8_t security;          ///< ALLOCATE: 1 program security
    std::uint16_t max_length;       ///< RECEIVE
    std::uint16_t data_length;
    std::uint8_t* data;
    std::uint16_t what_received;
    std::uint8_t rts_received;
    std::uint8_t send_type;         ///< SEND_DATA: 0 buffer, 3 flush and turn to receive
    std::uint16_t error_values[2];  ///< SEND_ERROR
};

using AppcCompletion = void (*)(void* context, AppcVcb* vcb);
using AppcStartupFunction = int(std::uint16_t version);
/// A synchronous verb: returns when it is done.
using AppcVerbFunction = void(AppcVcb* vcb);
/// An asynchronous verb (ALLOCATE, RECEIVE_AND_WAIT, TEST_RTS that waits for the partner): the
/// completion is called once when it is done or cancelled.
using AppcAsyncVerbFunction = void(AppcVcb* vcb, AppcCompletion done, void* context);
using AppcCancelFunction = void(AppcVcb* vcb);
}

namespace keswin::appc {

inline constexpr const char* kAppcStartup = "AppcStartup";
inline constexpr const char* kAppcVerb = "AppcVerb";
inline constexpr const char* kAppcAsyncVerb = "AppcAsyncVerb";
inline constexpr const char* kAppcCancel = "AppcCancel";

enum Verb : std::uint16_t {
    kAllocate = 1,
    kConfirmed = 4,
    kDeallocate = 5,
    kGetAttributes = 7,
    kPrepareToReceive = 10,
    kReceiveImmediate = 12,
    kReceiveAndWait = 13,
    kRequestToSend = 14,
    kSendData = 15,
    kSendError = 16,
    kTestRts = 18,
    kTpEnded = 19,
    kTpStarted = 20,
    kGetTpProperties = 23,
};

// What RECEIVE found.
inline constexpr std::uint16_t kWhatSend = 1;
inline constexpr std::uint16_t kWhatConfirm = 2;
inline constexpr std::uint16_t kWhatConfirmSend = 3;
inline constexpr std::uint16_t kWhatConfirmDeallocate = 4;
inline constexpr std::uint16_t kWhatDataComplete = 0x0200;
inline constexpr std::uint16_t kWhatDataIncomplete = 0x0400;

inline constexpr std::uint16_t kRcOk = 0;
inline constexpr std::uint16_t kRcStateCheck = 0x0200;
inline constexpr std::uint16_t kRcDeallocNormal = 0x0900;
inline constexpr std::uint16_t kRcDeallocAbend = 0x0500;
inline constexpr std::uint16_t kRcProgramError = 0x0E00;
inline constexpr std::uint16_t kRcUnsuccessful = 0x1400;
inline constexpr std::uint16_t kRcCancelled = 0x2100;
inline constexpr std::uint32_t kSecondaryNotSendState = 0xF2000000;

}  // namespace keswin::appc
