#pragma once

#include <span>

#include "utility/string_tables.h"

namespace keswin::telnet {

inline constexpr const char* kTelnetResourceKey = "CommMethod\\Telnet";

/// The numbers of the Telnet method's texts under its resource key.
namespace strings {
inline constexpr unsigned kHostPage = 3;
inline constexpr unsigned kOptionsPage = 4;
inline constexpr unsigned kSheetCaption = 5;
inline constexpr unsigned kTitle = 6;
inline constexpr unsigned kPropertiesMenu = 555;
inline constexpr unsigned kFieldEmpty = 556;
inline constexpr unsigned kHelpFile = 5119;
// Texts of the Host page's controls.
inline constexpr unsigned kHostLabel = 13000;
inline constexpr unsigned kDeleteButton = 13001;
// Texts of the Options page's controls.
inline constexpr unsigned kPortLabel = 13200;
inline constexpr unsigned kBreakGroup = 13201;
inline constexpr unsigned kSendBreak = 13202;
inline constexpr unsigned kSendInterrupt = 13203;
inline constexpr unsigned kCharModeGroup = 13204;
inline constexpr unsigned kAscii = 13205;
inline constexpr unsigned kBinary = 13206;
inline constexpr unsigned kAutoConnect = 13207;
inline constexpr unsigned kLuNameLabel = 13208;
inline constexpr unsigned kAttempt3270E = 13209;
inline constexpr unsigned kAutoReconnect = 13210;
inline constexpr unsigned kOk = 13211;
inline constexpr unsigned kCancel = 13212;
}  // namespace strings

/// The English texts of the Telnet method (the TN3270E refusal texts included).
std::span<const StringEntry> TelnetStringTable();

}  // namespace keswin::telnet
