/*
 * Converts single characters and whole texts between UTF-8 and the code pages 1252 and 437, and
 * compares, searches and parses byte texts. The string conversions are loops over the
 * single-character functions, with char32_t as the common form between them. Case rules are worked
 * out from 1252 byte values, not from the C locale, and ToUpper1252 is the one folding behind the
 * comparison, the search and the wildcard match. The functions share nothing but constant tables.
 */
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <climits>

namespace keswin::text {

namespace {

// Code page 1252, bytes 0x80 to 0x9F; the rest of the page equals Latin-1.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Code page 437, bytes 0x80 to 0xFF; 0x00 to 0x7F are ASCII.
constexpr std::array<char16_t, 128> kCp437High = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320,
    0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

}  // namespace

// Outside 0x80 to 0x9F the byte value is already the code point; inside, the table decides, so
// 0x80 gives U+20AC.
char32_t Cp1252ToUnicode(std::uint8_t byte) {
    if (byte >= 0x80 && byte < 0xA0) return kCp1252High[byte - 0x80];
    return byte;
}

// The reverse of Cp1252ToUnicode. U+0152 is entry 12 of the table and so becomes 0x8C. U+0080 is
// not passed through as a byte, because 0x80 stands for another character; it gives -1.
int UnicodeToCp1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (std::size_t i = 0; i < kCp1252High.size(); ++i) {
        if (kCp1252High[i] == c) return static_cast<int>(0x80 + i);
    }
    return -1;
}

char32_t Cp437ToUnicode(std::uint8_t byte) {
    if (byte < 0x80) return byte;
    return kCp437High[byte - 0x80];
}

// The table is searched from the start and the index is added to 0x80: U+00C7 is entry 0 and gives
// 0x80, U+00A0 is the last entry and gives 0xFF.
int UnicodeToCp437(char32_t c) {
    if (c < 0x80) return static_cast<int>(c);
    for (std::size_t i = 0; i < kCp437High.size(); ++i) {
        if (kCp437High[i] == c) return static_cast<int>(0x80 + i);
    }
    return -1;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        // Three bytes carry 4, 6 and 6 bits: U+20AC becomes E2 82 AC.
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// The lead byte tells how many continuation bytes follow, and each adds six bits. `pos` must be
// below the size on entry, as the first byte is read unchecked. Each call moves `pos` by at least
// one byte, even on malformed input, so a loop over a text ends.
char32_t NextUtf8(std::string_view s, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(s[i]); };
    const std::uint8_t b0 = byte(pos);
    int extra = 0;
    char32_t c = 0;
    if (b0 < 0x80) {
        ++pos;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        c = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        c = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        c = b0 & 0x07;
    } else {
        ++pos;
        return 0xFFFD;
    }
    for (int i = 1; i <= extra; ++i) {
        if (pos + i >= s.size() || (byte(pos + i) & 0xC0) != 0x80) {
            // Stops on the byte that broke the sequence, not after it, so that byte is decoded by
            // the next call: E2 41 gives U+FFFD and then "A".
            pos += i;
            return 0xFFFD;
        }
        c = (c << 6) | (byte(pos + i) & 0x3F);
    }
    pos += extra + 1;
    return c;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char b : bytes) AppendUtf8(out, Cp1252ToUnicode(static_cast<std::uint8_t>(b)));
    return out;
}

std::string Utf8ToCp1252(std::string_view utf8, char replacement) {
    std::string out;
    out.reserve(utf8.size());
    // The loop has no step of its own, since NextUtf8 advances `pos`.
    for (std::size_t pos = 0; pos < utf8.size();) {
        const int b = UnicodeToCp1252(NextUtf8(utf8, pos));
        // Malformed input ends up as the replacement too, because 1252 has no U+FFFD.
        out.push_back(b < 0 ? replacement : static_cast<char>(b));
    }
    return out;
}

std::string Cp437ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char b : bytes) AppendUtf8(out, Cp437ToUnicode(static_cast<std::uint8_t>(b)));
    return out;
}

char ToUpper1252(char c) {
    const auto b = static_cast<std::uint8_t>(c);
    if (b >= 'a' && b <= 'z') return static_cast<char>(b - 32);
    // Accented letters lie 32 apart like the ASCII ones, so 0xE4 becomes 0xC4. 0xF7 is the
    // division sign, which has no case. The sharp s, 0xDF, lies below the range and stays as it
    // is.
    if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<char>(b - 32);
    if (b == 0x9A || b == 0x9C || b == 0x9E) return static_cast<char>(b - 16);  // š œ ž
    if (b == 0xFF) return static_cast<char>(0x9F);                              // ÿ
    return c;
}

char ToLower1252(char c) {
    const auto b = static_cast<std::uint8_t>(c);
    if (b >= 'A' && b <= 'Z') return static_cast<char>(b + 32);
    // 0xD7 is the multiplication sign, the counterpart of the exception in ToUpper1252.
    if (b >= 0xC0 && b <= 0xDE && b != 0xD7) return static_cast<char>(b + 32);
    if (b == 0x8A || b == 0x8C || b == 0x8E) return static_cast<char>(b + 16);
    if (b == 0x9F) return static_cast<char>(0xFF);
    return c;
}

std::string ToUpper(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), ToUpper1252);
    return out;
}

std::string ToLower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), ToLower1252);
    return out;
}

// Orders by the upper-cased byte values, not by any language's alphabet. The bytes are compared
// unsigned; as signed char, those from 0x80 up would sort before ASCII. When one text is the start
// of the other, the shorter comes first.
int CompareNoCase(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto ca = static_cast<std::uint8_t>(ToUpper1252(a[i]));
        const auto cb = static_cast<std::uint8_t>(ToUpper1252(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool ContainsNoCase(std::string_view haystack, std::string_view needle) {
    // An empty needle is found in any text, an empty one included.
    if (needle.empty()) return true;
    if (needle.size() > haystack.size()) return false;
    for (std::size_t i = 0; i + needle.size() <= haystack.size(); ++i) {
        if (CompareNoCase(haystack.substr(i, needle.size()), needle) == 0) return true;
    }
    return false;
}

bool WildcardMatch(std::string_view pattern, std::string_view name, bool ignore_case) {
    const auto same = [ignore_case](char a, char b) {
        return a == b || (ignore_case && ToUpper1252(a) == ToUpper1252(b));
    };
    // Iterative matching with one back-tracking point: the last "*" retries one character further.
    std::size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || same(pattern[p], name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string_view::npos) {
            // Lets the last star swallow one more character and tries the rest of the pattern
            // again. For "a*c" and "abcc" the star first takes nothing, then "b", then "bc", and
            // the final "c" matches. Earlier stars need no second try.
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // The name is used up and trailing stars have been skipped, so whatever is left of the pattern
    // has no character to match: "ab*" accepts "ab", "ab?" does not.
    return p == pattern.size();
}

// The result points into the caller's text and must not outlive it. A text of blanks alone gives
// an empty view.
std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// Reads up to the first character that is not a digit: "  -12abc" gives -12. Blanks after the sign
// are not skipped, so "- 5" gives 0.
int ParseLeadingInt(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    long long value = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        value = value * 10 + (s[i] - '0');
        // Capping at each digit keeps long inputs from overflowing `value`. The cap is one above
        // INT_MAX so that "-2147483648" still reaches INT_MIN; without the sign, the clamp below
        // lowers it to 2147483647.
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

}  // namespace keswin::text
