#pragma once

#include <string>
#include <string_view>

namespace keswin::ftp {

// The macro lines that a recorded FTP session replays through the transfer object's members.

/// A name as one word of a command line: grouped in double quotes (or apostrophes when it holds a
/// double quote) when it holds a blank or a quote, else unchanged.
std::string CommandWord(std::string_view name);

/// A local name as the local commands record it: in apostrophes, or grouped as `CommandWord` does
/// when it holds an apostrophe itself.
std::string LocalWord(std::string_view name);

/// "    Transfer.Command \"<command>\"\r\n", with every double quote of the command doubled so that
/// the script reads it back unchanged.
std::string CommandLine(std::string_view command);

/// "    <property> = \"<value>\"\r\n", the value escaped the same way.
std::string PropertyLine(std::string_view property, std::string_view value);

/// Whether a raw command carries a secret (a password or account) and must not be recorded.
bool IsSecretCommand(std::string_view raw);

}  // namespace keswin::ftp
