#pragma once

#include <cstdint>
#include <span>

#include "framework/ibmhost/host_bytes.h"

namespace keswin::tn3270 {

class C3270Engine;

/// The largest record the engine takes in; a longer one is refused as a whole.
inline constexpr std::size_t kMaxRecordBytes = 65536 + 64;

/// Commands of the outbound stream, in both code sets.
namespace command {
inline constexpr std::uint8_t kWrite = 0x01, kWriteEbcdic = 0xF1;
inline constexpr std::uint8_t kEraseWrite = 0x05, kEraseWriteEbcdic = 0xF5;
inline constexpr std::uint8_t kEraseWriteAlternate = 0x0D, kEraseWriteAlternateEbcdic = 0x7E;
inline constexpr std::uint8_t kEraseAllUnprotected = 0x0F, kEraseAllUnprotectedEbcdic = 0x6F;
inline constexpr std::uint8_t kReadBuffer = 0x02, kReadBufferEbcdic = 0xF2;
inline constexpr std::uint8_t kReadModified = 0x06, kReadModifiedEbcdic = 0xF6;
inline constexpr std::uint8_t kReadModifiedAll = 0x6E;
inline constexpr std::uint8_t kWriteStructuredField = 0x11, kWriteStructuredFieldEbcdic = 0xF3;
inline constexpr std::uint8_t kNoOperation = 0x03;
}  // namespace command

/// Orders inside the write commands.
namespace order {
inline constexpr std::uint8_t kSetBufferAddress = 0x11;
inline constexpr std::uint8_t kStartField = 0x1D;
inline constexpr std::uint8_t kStartFieldExtended = 0x29;
inline constexpr std::uint8_t kModifyField = 0x2C;
inline constexpr std::uint8_t kSetAttribute = 0x28;
inline constexpr std::uint8_t kInsertCursor = 0x13;
inline constexpr std::uint8_t kProgramTab = 0x05;
inline constexpr std::uint8_t kEraseUnprotectedToAddress = 0x12;
inline constexpr std::uint8_t kRepeatToAddress = 0x3C;
inline constexpr std::uint8_t kGraphicEscape = 0x08;
}  // namespace order

/// Bits of the write control character.
namespace wcc {
inline constexpr std::uint8_t kResetMdt = 0x01;
inline constexpr std::uint8_t kRestore = 0x02;
inline constexpr std::uint8_t kAlarm = 0x04;
inline constexpr std::uint8_t kResetAndRestore = 0x40;
}  // namespace wcc

/// Interprets the outbound 3270 data stream: it assembles TN3270 records, dispatches each
/// record's command, applies the write control character and runs the write orders
/// against the presentation space. The engine hands it records; it reports errors as
/// sense pairs through the engine's program check.
class C3270DataStream {
public:
    explicit C3270DataStream(C3270Engine& engine) : engine_(engine) {}

    /// TN3270 records: bytes in chunks of any size, records ended by IAC EOR.
    void AssembleTn3270Record(std::span<const std::uint8_t> bytes);
    std::int32_t ProcessCommand(std::span<const std::uint8_t> record);
    std::int32_t ProcessOrders(std::span<const std::uint8_t> data);
    std::int32_t WriteSscpLuText(std::span<const std::uint8_t> text);
    /// How deeply Outbound 3270DS fields are nested in the command being run.
    int nesting = 0;

private:
    std::int32_t Write(std::span<const std::uint8_t> record);
    std::int32_t EraseWrite(std::span<const std::uint8_t> record, bool alternate);
    std::int32_t EraseAllUnprotected(std::span<const std::uint8_t> record);
    void ApplyWccBefore(std::uint8_t wcc);
    void ApplyWccAfter(std::uint8_t wcc);
    std::int32_t ProgramTab();
    void StoreRecordByte(std::uint8_t byte);

    C3270Engine& engine_;
};

}  // namespace keswin::tn3270
