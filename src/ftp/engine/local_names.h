#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace keswin::ftp {

/// The local file name for a name that the host supplied (a listing entry, a wildcard match): only
/// its last component over both "/" and "\", with the characters that other systems refuse in names
/// replaced by "_". nullopt for "", "." and "..", so that a host can never name a file outside the
/// session's local folder.
std::optional<std::string> LocalNameFromHost(std::string_view host_name);

/// A local target that the user, a script or the viewer gave: a full path is used as it is, anything
/// else lies in the session's own folder.
std::filesystem::path ResolveLocalTarget(const std::filesystem::path& session_folder,
                                         std::string_view target);

}  // namespace keswin::ftp
