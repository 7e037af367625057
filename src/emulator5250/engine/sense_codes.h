#pragma once

#include <cstdint>

namespace keswin::tn5250 {

/// Sense codes of the negative responses that the engine sends for malformed host data.
namespace sense {
inline constexpr std::uint32_t kClearUnitAlternateParameter = 0x10030105;
inline constexpr std::uint32_t kResequencingChain = 0x10050103;
inline constexpr std::uint32_t kStructuredFieldLength = 0x10050110;
inline constexpr std::uint32_t kStructuredFieldClass = 0x10050111;
inline constexpr std::uint32_t kQueryTooShort = 0x10050113;
inline constexpr std::uint32_t kTooShort = 0x10050121;
inline constexpr std::uint32_t kRowOrColumn = 0x10050122;
inline constexpr std::uint32_t kAddressBeforeCurrent = 0x10050123;
inline constexpr std::uint32_t kFieldTooShort = 0x10050125;
inline constexpr std::uint32_t kFormatTableFull = 0x10050126;
inline constexpr std::uint32_t kFieldPastEnd = 0x10050128;
inline constexpr std::uint32_t kRollParameters = 0x1005012C;
inline constexpr std::uint32_t kEraseAttributeType = 0x1005012D;
inline constexpr std::uint32_t kInvalidAttribute = 0x10050130;
inline constexpr std::uint32_t kNoEscape = 0x10050131;
inline constexpr std::uint32_t kTransparentPastEnd = 0x10050141;
}  // namespace sense

/// Operator error numbers, shown on the status line as four hexadecimal digits.
namespace operator_error {
inline constexpr int kDataNotAllowed = 0x0004;
inline constexpr int kProtectedArea = 0x0005;
inline constexpr int kKeyNotValidInSystemRequest = 0x0006;
inline constexpr int kMandatoryEntry = 0x0007;
inline constexpr int kAlphabeticOnly = 0x0008;
inline constexpr int kNumericOnly = 0x0009;
inline constexpr int kDigitsOnly = 0x0010;
inline constexpr int kSignPosition = 0x0011;
inline constexpr int kNoRoomToInsert = 0x0012;
inline constexpr int kMustFill = 0x0014;
inline constexpr int kSelfCheck = 0x0015;
inline constexpr int kFieldMinusNotValid = 0x0016;
inline constexpr int kMandatoryFillKey = 0x0017;
inline constexpr int kExitKeyNotValid = 0x0018;
inline constexpr int kDupNotPermitted = 0x0019;
inline constexpr int kDecimalField = 0x0024;
}  // namespace operator_error

/// Indicator numbers of the keyboard and status line.
namespace indicator {
inline constexpr int kOperatorError = 0;
inline constexpr int kInhibited = 1;
inline constexpr int kInhibitedQuiet = 2;
inline constexpr int kSystemWait = 3;
inline constexpr int kKeyboardLocked = 4;
inline constexpr int kInsert = 6;
inline constexpr int kNullHandling = 7;
inline constexpr int kReady = 9;
inline constexpr int kShift = 11;
inline constexpr int kAidSent = 12;
inline constexpr int kSystemAvailable = 13;
inline constexpr int kMessageWaiting = 22;
}  // namespace indicator

}  // namespace keswin::tn5250
