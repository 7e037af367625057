#include "ftp/engine/wildcard.h"

#include "platform/text.h"

namespace keswin::ftp {

bool WildcardMatch(std::string_view pattern, std::string_view name) {
    if (pattern == "*" || pattern == "*.*") return true;
    return text::WildcardMatch(pattern, name);
}

}  // namespace keswin::ftp
