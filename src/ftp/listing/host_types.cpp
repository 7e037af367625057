#include "ftp/listing/host_types.h"

namespace keswin::ftp {

namespace {

struct DetectionPattern {
    std::string_view text;
    int host_type;
};

constexpr std::array<DetectionPattern, 13> kDetectionPatterns{{
    {"Varnel", 5},
    {"DG/UX", 10},
    {"(NetWare v", 9},
    {"(NEWT v", 4},
    {"UNIX", 8},
    {"VMS", 11},
    {"MSDOS", 3},
    {"_NT", 12},
    {"AOS/VS", 2},
    {"OS/2", 6},
    {"OS/MVS", 7},
    {"VM", 13},
    {"OS/400", 14},
}};

}  // namespace

std::optional<int> MatchHostType(std::string_view reply_text) {
    for (const auto& pattern : kDetectionPatterns)
        if (reply_text.find(pattern.text) != std::string_view::npos) return pattern.host_type;
    return std::nullopt;
}

std::string_view HostTypeName(int index) {
    if (index < 0 || index >= static_cast<int>(kHostTypes.size())) return kHostTypes[0].name;
    return kHostTypes[static_cast<std::size_t>(index)].name;
}

int ParserKindOf(int index) {
    if (index < 0 || index >= static_cast<int>(kHostTypes.size())) return kParserUnknown;
    return kHostTypes[static_cast<std::size_t>(index)].parser_kind;
}

void HostTypeState::SetHostType(int index) {
    if (index < 0 || index >= static_cast<int>(kHostTypes.size())) index = 0;
    index_ = index;
    kind_ = ParserKindOf(index);
}

void HostTypeState::DetectHostType(std::string_view reply_text) {
    if (kind_ != kParserUnknown) return;
    if (auto type = MatchHostType(reply_text)) SetHostType(*type);
}

}  // namespace keswin::ftp
