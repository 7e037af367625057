#pragma once

namespace keswin::appc {

inline constexpr const char* kAppcUiKey = "CommMethod\\MSAPPC";

/// The numbers of the APPC settings' texts.
namespace texts {
inline constexpr unsigned kSheetCaption = 529, kHelpFile = 5119, kRemoteLu = 16100, kRemoteDefault = 16101,
                          kRemoteAlias = 16102, kRemoteName = 16103, kLocalLu = 16104, kLocalDefault = 16105,
                          kLocalAlias = 16106, kUser = 16107, kUserId = 16108, kPassword = 16109,
                          kAutoConnect = 16110, kConnectionPage = 16111, kOptionsPage = 16112;
}  // namespace texts

}  // namespace keswin::appc
