#include "ftp/listing/listing_parser.h"

#include <cctype>
#include <cstddef>
#include <string>
#include <vector>

#include "ftp/listing/host_types.h"

namespace keswin::ftp {

namespace {

constexpr std::size_t kAosLongNameLength = 16;
constexpr std::size_t kMsDosMinFileLine = 20;
constexpr std::size_t kMvsNameColumnGap = 44;
constexpr std::size_t kMvsMaxWords = 50;
constexpr std::size_t kUnixNameToken = 9;  // 1-based

struct Token {
    std::size_t start;
    std::string_view text;
};

bool IsSeparator(char c, bool tabs) {
    return c == ' ' || (tabs && c == '\t');
}

// Words of a line with where each starts, split at runs of blanks (and tabs when asked).
std::vector<Token> Tokens(std::string_view line, bool tabs, std::size_t max_words = SIZE_MAX) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < line.size() && tokens.size() < max_words) {
        while (i < line.size() && IsSeparator(line[i], tabs)) ++i;
        if (i >= line.size()) break;
        std::size_t start = i;
        while (i < line.size() && !IsSeparator(line[i], tabs)) ++i;
        tokens.push_back({start, line.substr(start, i - start)});
    }
    return tokens;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return Lower(a) == Lower(b);
}

std::string_view TrimRight(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsClockTime(std::string_view t) {
    // hh:mm or h:mm
    auto colon = t.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon > 2 || t.size() != colon + 3) return false;
    for (std::size_t i = 0; i < t.size(); ++i)
        if (i != colon && !IsDigit(t[i])) return false;
    return true;
}

bool IsYear(std::string_view t) {
    if (t.size() != 4) return false;
    for (char c : t)
        if (!IsDigit(c)) return false;
    return true;
}

bool ParseUnix(std::string_view line, CFTPListingEntry& entry) {
    if (line.empty() || (line[0] != 'd' && line[0] != '-')) return false;
    auto tokens = Tokens(line, false);
    if (tokens.size() < 2) return false;
    std::size_t name_token;
    if (tokens.size() < kUnixNameToken) {
        name_token = tokens.size() - 1;
    } else {
        name_token = kUnixNameToken - 1;
        const auto& eighth = tokens[kUnixNameToken - 2].text;
        const auto& ninth = tokens[kUnixNameToken - 1].text;
        // The date column normally ends in a time or a year; only when it does not, a time in
        // the ninth column means that the listing has one column more.
        bool date_ends_at_eighth = IsClockTime(eighth) || IsYear(eighth);
        if (!date_ends_at_eighth && ninth.size() >= 3 && ninth[2] == ':' && tokens.size() > kUnixNameToken)
            name_token = kUnixNameToken;
    }
    auto name = TrimRight(line.substr(tokens[name_token].start));
    if (name.empty()) return false;
    entry.name = std::string(name);
    entry.folder = line[0] == 'd';
    return true;
}

bool ParseVms(std::string_view line, CFTPListingEntry& entry) {
    std::string lower = Lower(line);
    auto dir = lower.find(".dir");
    if (dir != std::string::npos) {
        lower.resize(dir);
        entry.folder = true;
    }
    entry.name = lower;
    return true;
}

bool ParseMsDos(std::string_view line, CFTPListingEntry& entry) {
    std::string lower = Lower(line);
    auto dir = lower.find("<dir>");
    if (dir != std::string::npos) {
        std::size_t i = dir + 5 + 1;  // the marker, then one character
        while (i < lower.size() && (lower[i] == ' ' || lower[i] == '\t')) ++i;
        std::size_t start = i;
        while (i < lower.size() && lower[i] != ' ' && lower[i] != '\t') ++i;
        if (start >= lower.size()) return false;
        std::string name = lower.substr(start, i - start);
        if (name == "." || name == "..") return false;
        entry.name = name;
        entry.folder = true;
        return true;
    }
    if (lower.size() > kMsDosMinFileLine && lower[0] == ' ') {
        auto tokens = Tokens(lower, false);
        if (tokens.size() < 2) return false;
        entry.name = std::string(tokens[1].text);
        return true;
    }
    return false;
}

bool ParseNetManage(std::string_view line, CFTPListingEntry& entry) {
    std::string lower = Lower(line);
    auto tokens = Tokens(lower, true);
    if (tokens.empty()) return false;
    bool dir = lower.find("<dir>") != std::string::npos;
    if (dir && tokens[0].text == "<dir>") return false;
    entry.name = std::string(tokens[0].text);
    entry.folder = dir;
    return true;
}

bool ParseOs2(std::string_view line, CFTPListingEntry& entry) {
    auto tokens = Tokens(line, false);
    if (tokens.size() < 5) return false;
    std::string_view name = tokens[4].text;
    if (EqualsNoCase(tokens[1].text, "DIR")) {
        if (name == "." || name == "..") return true;
        entry.folder = true;
    }
    entry.name = std::string(name);
    return true;
}

bool ParseWindowsNt(std::string_view line, CFTPListingEntry& entry) {
    constexpr std::string_view kUnixModeLetters = "drwx-";
    if (line.size() >= 3 && kUnixModeLetters.find(line[0]) != std::string_view::npos &&
        kUnixModeLetters.find(line[1]) != std::string_view::npos &&
        kUnixModeLetters.find(line[2]) != std::string_view::npos)
        return false;
    auto tokens = Tokens(line, false, 4);
    if (tokens.size() < 4) return false;
    std::string_view size = tokens[2].text;
    std::string_view rest = TrimRight(line.substr(tokens[3].start));
    if (EqualsNoCase(size, "<DIR>")) {
        if (rest == "." || rest == "..") return true;
        entry.name = std::string(rest);
        entry.folder = true;
        return true;
    }
    constexpr std::string_view kSizeCharacters = "0123456789,KMkm";
    for (char c : size)
        if (kSizeCharacters.find(c) == std::string_view::npos) return false;
    entry.name = std::string(rest);
    return true;
}

bool ParseMvs(std::string_view line, CFTPListingEntry& entry) {
    auto tokens = Tokens(line, false, kMvsMaxWords);
    if (tokens.empty()) return false;
    if (tokens.size() == 1) {
        entry.name = std::string(tokens[0].text);
        return true;
    }
    if (tokens.size() == 2) {
        entry.name = std::string(tokens[1].text);
        return true;
    }
    std::size_t name_index = tokens.size() - 1;
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        if (tokens[i + 1].start - tokens[i].start > kMvsNameColumnGap) {
            name_index = i;
            break;
        }
    }
    std::string_view organisation;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (i == name_index) continue;
        auto t = tokens[i].text;
        if (t == "PS" || t == "PO" || t == "VS") {
            organisation = t;
            break;
        }
    }
    if (!organisation.empty()) {
        entry.name = std::string(tokens[name_index].text);
        entry.folder = organisation == "PO";
        return true;
    }
    constexpr std::size_t kMemberMinWords = 7;
    if (tokens.size() >= kMemberMinWords) {
        for (std::size_t i = 1; i < kMemberMinWords; ++i)
            if (!IsDigit(tokens[i].text[0])) return false;
        entry.name = std::string(tokens[0].text);
        return true;
    }
    return false;
}

bool ParseVm(std::string_view line, CFTPListingEntry& entry) {
    auto tokens = Tokens(line, false, 2);
    if (tokens.size() < 2) return false;
    entry.name = std::string(tokens[0].text) + "." + std::string(tokens[1].text);
    return true;
}

bool ParseOs400(std::string_view line, CFTPListingEntry& entry) {
    auto star = line.find('*');
    if (star == std::string_view::npos || line.substr(star, 4) != "*MEM") return false;
    auto rest = line.substr(star + 4);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    rest = TrimRight(rest);
    entry.name = std::string(rest);
    return true;
}

}  // namespace

bool ListingParser::ParseAosMv(std::string_view line, CFTPListingEntry& entry) {
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    if (line.empty() || line.find("Directory") != std::string_view::npos) return false;
    std::string lower = Lower(line);
    auto first_word = [&]() -> std::optional<std::string> {
        auto space = lower.find(' ');
        if (space == std::string::npos) return std::nullopt;
        return lower.substr(0, space);
    };
    if (lower.find(" dir ") != std::string::npos || lower.find(" cpd ") != std::string::npos) {
        auto word = first_word();
        if (!word) return false;
        entry.name = *word;
        entry.folder = true;
        after_long_name_ = false;
        return true;
    }
    if (after_long_name_) {
        after_long_name_ = false;
        entry.folder = false;
        return true;
    }
    if (lower.size() > kAosLongNameLength && lower.find(' ') == std::string::npos) {
        entry.name = lower;
        after_long_name_ = true;
        return true;
    }
    auto word = first_word();
    if (!word) return false;
    entry.name = *word;
    return true;
}

bool ListingParser::ParseListingLine(std::string_view line, CFTPListingEntry& entry) {
    entry = CFTPListingEntry{};
    entry.display_text = std::string(line);
    switch (kind_) {
        case kParserUnknown:
            entry.name = std::string(line);
            return true;
        case kParserAosMv:
        case kParserAosMvCc:
            return ParseAosMv(line, entry);
        case kParserMsDos:
            return ParseMsDos(line, entry);
        case kParserNetManage:
            return ParseNetManage(line, entry);
        case kParserOs2:
            return ParseOs2(line, entry);
        case kParserMvs:
            return ParseMvs(line, entry);
        case kParserUnix:
            return ParseUnix(line, entry);
        case kParserVms:
            return ParseVms(line, entry);
        case kParserWindowsNt:
            if (ParseWindowsNt(line, entry)) return true;
            entry.name.clear();
            entry.folder = false;
            return ParseUnix(line, entry);
        case kParserVm:
            return ParseVm(line, entry);
        case kParserOs400:
            return ParseOs400(line, entry);
        default:
            return false;
    }
}

}  // namespace keswin::ftp
