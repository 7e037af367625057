/*
 * Reduces a file name from the other side to its last path component, then accepts or refuses it
 * as a whole; no character is replaced.
 */
#include "transfer/kermit/engine/received_name.h"

namespace keswin::kermit {

std::optional<std::string> SafeReceivedName(std::string_view host_name) {
    // "C:\docs\a.txt" leaves "a.txt", while "docs/" leaves nothing and is refused below.
    const std::size_t cut = host_name.find_last_of("/\\:");
    const std::string_view name = cut == std::string_view::npos ? host_name : host_name.substr(cut + 1);
    if (name.empty() || name == "." || name == ".." || name.size() > kMaxReceivedNameLength)
        return std::nullopt;
    for (const char c : name) {
        // Without the cast, bytes from 128 up could be negative where char is signed and fail the
        // test for control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 32 || byte == 127) return std::nullopt;
    }
    return std::string(name);
}

}  // namespace keswin::kermit
