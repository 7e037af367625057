#pragma once

#include <cstdint>

// The RUI interface of an SNA client library, as the RUI method uses it: LUA verbs on a dependent
// LU, completed by a call back. A simulated library in the tests implements it; a real client is a
// library of the same entry points.
extern "C" {

/// One LUA verb. The fields are those of the LUA verb record that the method sets or reads.
struct LuaVerb {
    std::uint16_t verb_code;  ///< 0x52: RUI
    std::uint16_t verb_length;
    std::uint16_t primary_rc;
    std::uint32_t secondary_rc;
    std::uint16_t opcode;
    char lu_name[8];  ///< blank padded
    std::uint32_t session_id;
    std::uint16_t max_length;
    std::uint16_t data_length;
    std::uint8_t* data;
    std::uint8_t th[6];  ///< flags, reserved, DAF, OAF, sequence number (2 bytes)
    std::uint8_t rh[3];
    std::uint8_t flow;  ///< flow selection (the `kFlow` bits)
    std::uint8_t message_type;
    std::uint8_t flag2;
    std::uint8_t init_flag;  ///< RUI_INIT: 1
};

/// Completion of a verb: called once per verb, from any thread.
using RuiCompletion = void (*)(void* context, LuaVerb* verb);
/// A change of an LU's state (status 17 waiting for the LU, 18 the LU is active).
using RuiStatusNotice = void (*)(void* context, std::uint32_t status);

/// Starts the interface for the process (version 1); 0 on success.
using RuiStartupFunction = int(std::uint16_t version);
/// Issues a verb; the completion is called when it ends (at once when it can).
using RuiVerbFunction = void(LuaVerb* verb, RuiCompletion done, void* context);
/// The last status of an LU session; with a notice, later changes are told to it.
using RuiLastInitStatusFunction = std::uint32_t(std::uint32_t session_id, RuiStatusNotice notice,
                                                void* context);
}

namespace keswin::rui {

inline constexpr const char* kRuiStartup = "RuiStartup";
inline constexpr const char* kRuiVerb = "RuiVerb";
inline constexpr const char* kRuiLastInitStatus = "RuiGetLastInitStatus";

inline constexpr std::uint16_t kVerbRui = 0x52;
inline constexpr std::uint16_t kVerbLength = 204;
enum Opcode : std::uint16_t { kRuiInit = 0x8001, kRuiTerm = 0x8002, kRuiRead = 0x8003, kRuiWrite = 0x8004 };

enum MessageType : std::uint8_t {
    kLuData = 1,
    kResponse = 2,
    kSscpData = 17,
    kBind = 49,
    kUnbind = 50,
    kSdt = 160,
    kRqr = 163,
    kBid = 200,
    kSignal = 201,
};

enum Flow : std::uint8_t {
    kFlowLuNormal = 0x01,
    kFlowLuExpedited = 0x02,
    kFlowSscpNormal = 0x04,
    kFlowSscpExpedited = 0x08,
    kFlowAll = 0x0F,
};

enum PrimaryRc : std::uint16_t {
    kRcOk = 0x0000,
    kRcSessionFailure = 0x0F00,
    kRcUnsuccessful = 0x1400,
    kRcCancelled = 0x2100,
    kRcInProgress = 0x3000,
};

inline constexpr std::uint32_t kStatusWaiting = 17;
inline constexpr std::uint32_t kStatusActive = 18;

// Request/response header bits.
inline constexpr std::uint8_t kRhResponse = 0x80;  // byte 0
inline constexpr std::uint8_t kRhCategoryMask = 0x60;
inline constexpr std::uint8_t kRhCategoryDfc = 0x40;
inline constexpr std::uint8_t kRhFormat = 0x08;
inline constexpr std::uint8_t kRhSenseIncluded = 0x04;
inline constexpr std::uint8_t kRhBeginChain = 0x02;
inline constexpr std::uint8_t kRhEndChain = 0x01;
inline constexpr std::uint8_t kRhDr1 = 0x80;  // byte 1
inline constexpr std::uint8_t kRhDr2 = 0x20;
inline constexpr std::uint8_t kRhException = 0x10;     // a request's ERI, a response's RTI
inline constexpr std::uint8_t kRhBeginBracket = 0x80;  // byte 2
inline constexpr std::uint8_t kRhEndBracket = 0x40;
inline constexpr std::uint8_t kRhChangeDirection = 0x20;

}  // namespace keswin::rui
