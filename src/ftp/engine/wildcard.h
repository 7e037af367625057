#pragma once

#include <string_view>

namespace keswin::ftp {

/// Whether a file name matches a pattern of "*" and "?": "*" and "*.*" match every name, and "*"
/// runs over dots, so "*.gz" matches "x.tar.gz". Case counts, as in the names themselves.
bool WildcardMatch(std::string_view pattern, std::string_view name);

/// Whether a text holds "*" or "?".
inline bool HasWildcard(std::string_view text) {
    return text.find_first_of("*?") != std::string_view::npos;
}

}  // namespace keswin::ftp
