#pragma once

#include <span>

#include "utility/string_tables.h"

namespace keswin::lat {

inline constexpr const char* kPlatResourceKey = "CommMethod\\Plat";
inline constexpr const char* kSlatResourceKey = "CommMethod\\Slat";

/// The numbers of the LAT methods' texts; both modules carry them under their own key.
namespace strings {
inline constexpr unsigned kPlatMenu = 501;
inline constexpr unsigned kPlatTitle = 502;
inline constexpr unsigned kPlatCaption = 503;
inline constexpr unsigned kWindows95Only = 504;
inline constexpr unsigned kInstallCheckFailed = 505;
inline constexpr unsigned kSelectFailed = 508;
inline constexpr unsigned kCannotAllocate = 510;
inline constexpr unsigned kSearchError = 511;
inline constexpr unsigned kSlatMenu = 555;
inline constexpr unsigned kSlatTitle = 556;
inline constexpr unsigned kSlatNotLoaded = 557;
inline constexpr unsigned kSlatCaption = 558;
inline constexpr unsigned kConnect = 559;
inline constexpr unsigned kTooManySessions = 560;
inline constexpr unsigned kPasswordFor = 561;
inline constexpr unsigned kIncorrectPassword = 562;
inline constexpr unsigned kSlatHelpFile = 5119;
inline constexpr unsigned kPlatHelpFile = 5120;
inline constexpr unsigned kServicesPage = 15000;
inline constexpr unsigned kOptionsPage = 15001;
inline constexpr unsigned kServicesLabel = 15002;
inline constexpr unsigned kRefresh = 15003;
inline constexpr unsigned kPasswordLabel = 15004;
inline constexpr unsigned kSavePassword = 15005;
inline constexpr unsigned kAutoConnect = 15006;
inline constexpr unsigned kPasswordCaption = 15007;
inline constexpr unsigned kOk = 15008;
inline constexpr unsigned kCancel = 15009;
}  // namespace strings

std::span<const StringEntry> PlatStringTable();
std::span<const StringEntry> SlatStringTable();

}  // namespace keswin::lat
