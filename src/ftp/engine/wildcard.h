#pragma once

#include <string>
#include <string_view>

namespace keswin::ftp {

// Name patterns of the local file list and of command mode's wildcard commands. A pattern list is
// one or more patterns separated by blanks or commas; names match without regard to case.

/// The pattern list in its matching form: each pattern upper-cased, "*" put before a leading '.', a
/// trailing '.' dropped, ".*" added to a pattern without '.', and every pattern followed by one
/// blank. "*.c x" gives "*.C X.* ".
std::string NormalizePatternList(std::string_view text);

/// Whether `name` matches one of the patterns of a normalised list. '*' runs over any characters,
/// dots included, so that "*.GZ" matches "x.tar.gz" and "*.*" every name; '?' takes one character,
/// or none at the end of the name or before a '.'; a final ".*" also matches a name without
/// extension. An empty name never matches.
bool MatchPatternList(std::string_view patterns, std::string_view name);

/// Whether a text holds "*" or "?".
inline bool HasWildcard(std::string_view text) {
    return text.find_first_of("*?") != std::string_view::npos;
}

}  // namespace keswin::ftp
