#include "framework/emulator/hot_links.h"

#include <algorithm>
#include <cctype>

namespace keswin {

namespace {

constexpr std::size_t kMaxPerRow = 32;
constexpr std::string_view kDelimiters = ",;'\"<>()";

bool IsDelimiter(char c) {
    return std::isspace(static_cast<unsigned char>(c)) || c == '\0' ||
           kDelimiters.find(c) != std::string_view::npos;
}

}  // namespace

std::vector<HotLink> FindLinks(std::string_view row, std::string_view separator, HotLinkKind kind) {
    std::vector<HotLink> out;
    std::size_t first_unscanned = 0, search = 0;
    while (out.size() < kMaxPerRow && search < row.size()) {
        const std::size_t sep = row.find(separator, search);
        if (sep == std::string_view::npos) break;
        const std::size_t after = sep + separator.size();
        if (sep == first_unscanned || IsDelimiter(row[sep - 1]) || after >= row.size() ||
            IsDelimiter(row[after])) {
            search = sep + 1;
            continue;
        }
        std::size_t start = sep;
        while (start > first_unscanned && !IsDelimiter(row[start - 1])) --start;
        std::size_t end = after;
        while (end < row.size() && !IsDelimiter(row[end])) ++end;
        std::size_t last = end - 1;
        if (row[last] == '.' && last > after) --last;
        const std::string text(row.substr(start, last - start + 1));
        first_unscanned = search = last + 2;
        if (kind == HotLinkKind::Email) {
            const auto ats = std::count(text.begin(), text.end(), '@');
            if (ats != 1 || text.find('.') == std::string::npos) continue;
        }
        out.push_back({0, static_cast<int>(start), static_cast<int>(last), kind, text});
    }
    return out;
}

std::vector<HotLink> ScanHotLinks(std::string_view screen, bool urls, bool email) {
    std::vector<HotLink> table;
    int row = 0;
    std::size_t pos = 0;
    while (pos <= screen.size()) {
        std::size_t cr = screen.find('\r', pos);
        const std::string_view line =
            screen.substr(pos, cr == std::string_view::npos ? std::string_view::npos : cr - pos);
        std::vector<HotLink> found_urls, found_mail;
        if (urls) found_urls = FindLinks(line, "://", HotLinkKind::Url);
        if (email) found_mail = FindLinks(line, "@", HotLinkKind::Email);
        for (auto& link : found_urls) {
            link.row = row;
            table.push_back(link);
        }
        for (auto& link : found_mail) {
            bool inside = false;
            for (const auto& url : found_urls)
                inside |= (link.first >= url.first && link.first <= url.last) ||
                          (link.last >= url.first && link.last <= url.last);
            if (inside) continue;
            link.row = row;
            table.push_back(link);
        }
        if (cr == std::string_view::npos) break;
        pos = cr + 2;
        ++row;
    }
    return table;
}

const HotLink* HotLinkAt(const std::vector<HotLink>& links, HotLinkKind kind, int row, int column) {
    for (const auto& link : links) {
        if (link.row > row) break;
        if (link.row == row && link.kind == kind && column >= link.first && column <= link.last) return &link;
    }
    return nullptr;
}

std::optional<std::string> SafeUrl(std::string_view text) {
    const std::size_t sep = text.find("://");
    if (sep == std::string_view::npos || sep == 0 || sep + 3 >= text.size()) return std::nullopt;
    const std::string_view scheme = text.substr(0, sep);
    if (!std::isalpha(static_cast<unsigned char>(scheme[0]))) return std::nullopt;
    for (const char c : scheme)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
            return std::nullopt;
    std::string lower;
    for (const char c : scheme)
        lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    if (lower == "file") return std::nullopt;
    for (const char c : text)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return std::nullopt;
    return std::string(text);
}

std::string PercentEncode(std::string_view text, std::string_view keep) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' ||
            keep.find(ch) != std::string_view::npos) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0F]);
        }
    }
    return out;
}

std::string MailtoUrl(std::string_view address) {
    return "mailto:" + PercentEncode(address, "@+");
}

}  // namespace keswin
