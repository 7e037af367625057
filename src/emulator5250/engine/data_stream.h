#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "framework/ibmhost/host_bytes.h"

namespace keswin::tn5250 {

class C5250Engine;

/// Flags of the GDS record header.
namespace gds_flag {
inline constexpr std::uint16_t kError = 0x8000;
inline constexpr std::uint16_t kAttention = 0x4000;
inline constexpr std::uint16_t kSystemRequest = 0x0400;
inline constexpr std::uint16_t kHelp = 0x0100;
inline constexpr std::uint16_t kReplyExtension = 0x0080;
}  // namespace gds_flag

/// Operation codes of the GDS record header.
namespace operation {
inline constexpr std::uint8_t kNoOperation = 0;
inline constexpr std::uint8_t kInvite = 1;
inline constexpr std::uint8_t kOutputOnly = 2;
inline constexpr std::uint8_t kPutGet = 3;
inline constexpr std::uint8_t kSaveScreen = 4;
inline constexpr std::uint8_t kRestoreScreen = 5;
inline constexpr std::uint8_t kReadImmediate = 6;
inline constexpr std::uint8_t kReadScreen = 8;
inline constexpr std::uint8_t kCancelInvite = 10;
inline constexpr std::uint8_t kMessageLightOn = 11;
inline constexpr std::uint8_t kMessageLightOff = 12;
}  // namespace operation

/// Commands of the 5250 data stream (the byte after the escape 0x04).
namespace command {
inline constexpr std::uint8_t kEscape = 0x04;
inline constexpr std::uint8_t kSaveScreen = 0x02;
inline constexpr std::uint8_t kSavePartialScreen = 0x03;
inline constexpr std::uint8_t kWriteToDisplay = 0x11;
inline constexpr std::uint8_t kRestoreScreen = 0x12;
inline constexpr std::uint8_t kRestorePartialScreen = 0x13;
inline constexpr std::uint8_t kClearUnitAlternate = 0x20;
inline constexpr std::uint8_t kWriteErrorCode = 0x21;
inline constexpr std::uint8_t kRoll = 0x23;
inline constexpr std::uint8_t kClearUnit = 0x40;
inline constexpr std::uint8_t kReadInputFields = 0x42;
inline constexpr std::uint8_t kClearFormatTable = 0x50;
inline constexpr std::uint8_t kReadMdtFields = 0x52;
inline constexpr std::uint8_t kReadScreenImmediate = 0x62;
inline constexpr std::uint8_t kReadScreenExtended = 0x64;
inline constexpr std::uint8_t kReadImmediate = 0x72;
inline constexpr std::uint8_t kReadMdtFieldsAlternate = 0x82;
inline constexpr std::uint8_t kReadImmediateAlternate = 0x83;
inline constexpr std::uint8_t kWriteStructuredField = 0xF3;
}  // namespace command

/// Orders inside Write To Display and Write Error Code.
namespace order {
inline constexpr std::uint8_t kStartOfHeader = 0x01;
inline constexpr std::uint8_t kRepeatToAddress = 0x02;
inline constexpr std::uint8_t kEraseToAddress = 0x03;
inline constexpr std::uint8_t kTransparentData = 0x10;
inline constexpr std::uint8_t kSetBufferAddress = 0x11;
inline constexpr std::uint8_t kWriteExtendedAttribute = 0x12;
inline constexpr std::uint8_t kInsertCursor = 0x13;
inline constexpr std::uint8_t kMoveCursor = 0x14;
inline constexpr std::uint8_t kStartField = 0x1D;
}  // namespace order

/// AIDs with a meaning of their own to the reply builder.
namespace aid {
inline constexpr std::uint8_t kNone = 0x00;
inline constexpr std::uint8_t kAutoEnter = 0x50;
inline constexpr std::uint8_t kClear = 0xBD;
inline constexpr std::uint8_t kEnter = 0xF1;
inline constexpr std::uint8_t kHelp = 0xF3;
inline constexpr std::uint8_t kRollDown = 0xF4;
inline constexpr std::uint8_t kRollUp = 0xF5;
inline constexpr std::uint8_t kPrint = 0xF6;
inline constexpr std::uint8_t kRecordBackspace = 0xF8;
inline constexpr std::uint8_t kQueryReply = 0x88;
}  // namespace aid

inline constexpr std::uint32_t kSaveImageMagic = 0x0000EEDD;
inline constexpr std::size_t kSaveImageHeader = 86;
inline constexpr std::size_t kGdsHeader = 10;
inline constexpr std::size_t kMaxRecordLength = 65535;

/// What a read reply carries.
struct ReadReplyOptions {
    bool include_fields = false;
    bool all_fields = false;
    bool immediate = false;
    bool keep_nulls = false;
};

/// Whether an AID key's reply carries field data, given the data-included mask of Start Of Header.
bool AidIncludesData(std::uint8_t aid, const std::array<std::uint8_t, 3>& data_included);

/// The 5250 data stream of one engine: takes complete GDS records apart, runs their commands and
/// orders against the presentation space, and builds every outgoing record (read replies, the
/// save-screen image, the query reply, negative responses). The engine owns it and hands it
/// records; the keyboard calls it for AID replies and for the records of Attention, Help and
/// System Request.
class C5250DataStream {
public:
    explicit C5250DataStream(C5250Engine& engine) : engine_(engine) {}

    /// One complete record. Answers 0, or -1 when a negative response was sent for it.
    int ProcessGdsRecord(std::span<const std::uint8_t> record);
    void ProcessCommands(std::uint8_t operation_code, std::span<const std::uint8_t> data);

    void SendGdsRecord(std::uint16_t flags, std::uint8_t operation_code, std::span<const std::uint8_t> data,
                       bool carries_cursor = false, std::uint8_t row = 0, std::uint8_t column = 0,
                       std::uint8_t aid = 0, bool keep_operation_code = false);
    void SendNegativeResponse(std::uint32_t sense_code);
    void BuildReadReply(std::uint8_t operation_code, std::uint16_t flags, std::uint8_t aid,
                        const ReadReplyOptions& options);
    std::vector<std::uint8_t> BuildSaveImage() const;
    /// The fields in the order a read reply returns them: table order, or the resequencing chain.
    std::vector<int> ReadOrder() const;

private:
    struct Step {
        std::size_t consumed = 0;
        bool ok = true;
    };

    Step RunCommand(std::uint8_t operation_code, std::span<const std::uint8_t> from_command);
    Step WriteToDisplay(std::span<const std::uint8_t> from_command);
    Step WriteErrorCode(std::span<const std::uint8_t> from_command);
    Step RestoreScreen(std::span<const std::uint8_t> from_command);
    Step Roll(std::span<const std::uint8_t> from_command);
    Step ClearUnitAlternate(std::span<const std::uint8_t> from_command);
    Step WriteStructuredField(std::span<const std::uint8_t> from_command);
    Step Fail(std::uint32_t sense_code, std::size_t consumed = 0);

    /// Runs orders and data until an escape or the end; false after a negative response.
    bool ProcessOrders(HostBytes& in, bool error_code);
    bool StartField(HostBytes& in);
    void ApplyControlCharacter1(std::uint8_t cc1);
    void ApplyControlCharacter2(std::uint8_t cc2);
    bool ResequencingChainValid() const;
    void AppendFieldData(std::vector<std::uint8_t>& out, int index, const ReadReplyOptions& options) const;
    void SendQueryReply();
    void SendEmptyRecord(std::uint8_t operation_code);

    C5250Engine& engine_;
    int negative_responses_ = 0;
    std::size_t failed_at_ = 0;
};

}  // namespace keswin::tn5250
