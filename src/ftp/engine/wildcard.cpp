#include "ftp/engine/wildcard.h"

#include <algorithm>
#include <vector>

namespace keswin::ftp {

namespace {

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsSeparator(char c) {
    return c == ' ' || c == ',';
}

/// One normalised pattern against a name, by dynamic programming over (pattern, name) positions,
/// so that a pattern of many stars costs no more than its length times the name's.
bool MatchOne(std::string_view pattern, std::string_view name) {
    const std::size_t p_size = pattern.size(), n_size = name.size();
    // reach[n]: the name's first n characters are matched by the pattern's first p.
    std::vector<char> reach(n_size + 1, 0), next(n_size + 1, 0);
    reach[0] = 1;
    for (std::size_t p = 0; p < p_size; ++p) {
        const char c = pattern[p];
        // The rest of the pattern is ".*": a name that ends here matches too.
        if (pattern.substr(p) == ".*" && reach[n_size]) return true;
        std::fill(next.begin(), next.end(), 0);
        for (std::size_t n = 0; n <= n_size; ++n) {
            if (c == '*') {
                // Any run of characters: what is reached at n is reached at every later position.
                if (reach[n] || (n > 0 && next[n - 1])) next[n] = 1;
                continue;
            }
            if (!reach[n]) continue;
            if (c == '?') {
                if (n < n_size) next[n + 1] = 1;
                if (n == n_size || name[n] == '.') next[n] = 1;
            } else if (n < n_size && Upper(name[n]) == c) {
                next[n + 1] = 1;
            }
        }
        reach.swap(next);
    }
    return reach[n_size] != 0;
}

}  // namespace

std::string NormalizePatternList(std::string_view text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsSeparator(text[i])) ++i;
        if (i == text.size()) break;
        std::string token;
        // What follows a star stays: "*tmp*" is the names that hold "tmp", never every name, which
        // a wildcard delete would take.
        while (i < text.size() && !IsSeparator(text[i])) token += Upper(text[i++]);
        if (token.front() == '.') token.insert(token.begin(), '*');
        if (token.size() > 1 && token.back() == '.') token.pop_back();
        if (token.find('.') == std::string::npos) token += ".*";
        out += token;
        out += ' ';
    }
    return out;
}

bool MatchPatternList(std::string_view patterns, std::string_view name) {
    if (name.empty()) return false;
    std::size_t i = 0;
    while (i < patterns.size()) {
        const std::size_t end = std::min(patterns.find(' ', i), patterns.size());
        if (end > i && MatchOne(patterns.substr(i, end - i), name)) return true;
        i = end + 1;
    }
    return false;
}

}  // namespace keswin::ftp
