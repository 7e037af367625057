#include "ftp/engine/local_names.h"

namespace keswin::ftp {

namespace {
constexpr std::string_view kReplacedCharacters = "*?[]:<>|+=;,\"";
}

std::optional<std::string> LocalNameFromHost(std::string_view host_name) {
    auto cut = host_name.find_last_of("/\\");
    std::string_view last = cut == std::string_view::npos ? host_name : host_name.substr(cut + 1);
    if (last.empty() || last == "." || last == "..") return std::nullopt;
    std::string name(last);
    for (auto& c : name)
        if (kReplacedCharacters.find(c) != std::string_view::npos) c = '_';
    return name;
}

std::filesystem::path ResolveLocalTarget(const std::filesystem::path& session_folder,
                                         std::string_view target) {
    std::filesystem::path path{std::string(target)};
    if (path.is_absolute()) return path;
    return session_folder / path;
}

}  // namespace keswin::ftp
