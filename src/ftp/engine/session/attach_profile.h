#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ftp/engine/host_list.h"

namespace keswin::ftp {

/// The host profile that a transfer object hands, through the host program, to the FTP session it
/// opens: host name, user name, password and account as length-prefixed fields, so that any text
/// (a comma or a blank in a password) arrives unchanged. It stays in memory and is never stored.
std::string EncodeAttachProfile(const CHostEntry& entry);
/// The profile of `text`; nullopt when it is not one.
std::optional<CHostEntry> DecodeAttachProfile(std::string_view text);

}  // namespace keswin::ftp
