#pragma once

#include <span>

#include "utility/string_tables.h"

namespace keswin::orlisk {

inline constexpr const char* kOrliskResourceKey = "TransferMethod\\IND$FILE";
inline constexpr unsigned kOrliskHelpFile = 5119;

/// The numbers of the IND$FILE method's texts under its resource key.
namespace text {
inline constexpr unsigned kStatusTitle = 115;
inline constexpr unsigned kPropertiesMenu = 2005;
inline constexpr unsigned kSendMenu = 2010;
inline constexpr unsigned kReceiveMenu = 2011;
inline constexpr unsigned kSendTitle = 2012;
inline constexpr unsigned kReceiveTitle = 2013;
inline constexpr unsigned kTso = 2014;
inline constexpr unsigned kCics = 2015;
inline constexpr unsigned kCms = 2016;
inline constexpr unsigned kAscii = 2017;
inline constexpr unsigned kBinary = 2018;
inline constexpr unsigned kRecordDefault = 2019;
inline constexpr unsigned kRecordFixed = 2020;
inline constexpr unsigned kRecordVariable = 2021;
inline constexpr unsigned kRecordUndefined = 2022;
inline constexpr unsigned kUnitNone = 2023;
inline constexpr unsigned kUnitCylinders = 2024;
inline constexpr unsigned kUnitTracks = 2025;
inline constexpr unsigned kUnitBlocks = 2026;
inline constexpr unsigned kAnsi = 2027;
inline constexpr unsigned kReceiveOptions = 2028;
inline constexpr unsigned kSendOptions = 2029;
inline constexpr unsigned kTooManyRetries = 2030;
inline constexpr unsigned kTransferErrorCaption = 2031;
inline constexpr unsigned kUseLocalFileName = 2032;
inline constexpr unsigned kSendPrompt = 2033;
inline constexpr unsigned kReceivePrompt = 2034;
inline constexpr unsigned kMustGiveHostName = 2035;
inline constexpr unsigned kNameTooLong = 2036;
inline constexpr unsigned kNameNotUsable = 2037;
// Dialog labels.
inline constexpr unsigned kPropertiesCaption = 2040;
inline constexpr unsigned kTsoCaption = 2041;
inline constexpr unsigned kHostEnvironmentLabel = 2042;
inline constexpr unsigned kRecordFormatLabel = 2043;
inline constexpr unsigned kLrecLabel = 2044;
inline constexpr unsigned kFileFormatLabel = 2045;
inline constexpr unsigned kEnableCrlf = 2046;
inline constexpr unsigned kOverwrite = 2047;
inline constexpr unsigned kPacketSizeLabel = 2048;
inline constexpr unsigned kStartupLabel = 2049;
inline constexpr unsigned kResponseLabel = 2050;
inline constexpr unsigned kConsecutiveLabel = 2051;
inline constexpr unsigned kMaxRetriesLabel = 2052;
inline constexpr unsigned kAdditionalLabel = 2053;
inline constexpr unsigned kShowCommand = 2054;
inline constexpr unsigned kTsoButton = 2055;
inline constexpr unsigned kBlockSizeLabel = 2056;
inline constexpr unsigned kUnitsLabel = 2057;
inline constexpr unsigned kPrimaryLabel = 2058;
inline constexpr unsigned kSecondaryLabel = 2059;
inline constexpr unsigned kAverageBlockLabel = 2060;
inline constexpr unsigned kHostFileGroup = 2061;
inline constexpr unsigned kHostNameLabel = 2062;
inline constexpr unsigned kPasswordLabel = 2063;
inline constexpr unsigned kHostCommandLabel = 2064;
inline constexpr unsigned kKilobytes = 2065;
inline constexpr unsigned kSeconds = 2066;
inline constexpr unsigned kBytes = 2067;
inline constexpr unsigned kValueRange = 2068;
}  // namespace text

/// The English texts of the IND$FILE method.
std::span<const StringEntry> OrliskStringTable();

}  // namespace keswin::orlisk
