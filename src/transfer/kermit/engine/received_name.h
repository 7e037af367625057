#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace keswin::kermit {

/// The longest file name that a received file may get.
inline constexpr std::size_t kMaxReceivedNameLength = 255;

/// The local name for a file name that the other side sent (already decoded): what follows its
/// last "/", "\" or ":". Empty, ".", "..", names with control characters and names longer than
/// `kMaxReceivedNameLength` are refused (nullopt), so a host cannot place a file outside the
/// chosen folder.
std::optional<std::string> SafeReceivedName(std::string_view host_name);

}  // namespace keswin::kermit
