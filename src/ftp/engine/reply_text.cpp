/*
 * Pulls byte counts and folder names out of the free text of server replies, keeping no state
 * between calls. The byte counters search leftwards from the end of the line, so the last suitable
 * number wins. Folder reading is driven by one table of separator characters per parser kind:
 * GuessKindFrom257 tests a line against it to choose a kind, and FolderOf257 uses the row of a
 * known kind to find the path and cut off its last component.
 */
#include "ftp/engine/reply_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

#include "ftp/listing/host_types.h"

namespace keswin::ftp {

namespace {

// Limits AnnouncedByteCount, GuessKindFrom257 and FolderOf257 to the start of a line;
// ExplicitByteCount searches the whole line.
constexpr std::size_t kExaminedLength = 255;

bool AllDigits(std::string_view s) {
    // The empty test is needed because all_of is true for an empty range.
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Splits at blanks and tabs. The pieces are views into the text of s, which must outlive them.
std::vector<std::string_view> Pieces(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        std::size_t start = i;
        while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
        // Trailing blanks leave start at the end of the text; without this test they would add an
        // empty piece.
        if (i > start) out.push_back(s.substr(start, i - start));
    }
    return out;
}

std::int64_t ToNumber(std::string_view digits) {
    std::int64_t value = 0;
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Digits beyond the 64-bit range make from_chars fail, and the number then counts as 0.
    if (ec != std::errc{}) return 0;
    return value;
}

struct FolderSyntax {
    int kind;
    char open;
    char separator;
    char close;
};

// A blank as open or close means that the kind has no brackets of its own. The last row only marks
// the end; its negative kind is what FolderOf257 refuses.
constexpr std::array<FolderSyntax, 13> kFolderSyntax{{
    {kParserUnknown, ' ', '/', ' '},
    {kParserUnix, ' ', '/', ' '},
    {kParserOs400, ' ', '/', ' '},
    {kParserAosMv, ' ', ':', ' '},
    {kParserAosMvCc, ' ', ':', ' '},
    {kParserMvs, '\'', '.', '\''},
    {kParserVms, '[', '.', ']'},
    {kParserMsDos, ' ', '\\', ' '},
    {kParserNetManage, ' ', '\\', ' '},
    {kParserOs2, ' ', '\\', ' '},
    {kParserWindowsNt, ' ', '\\', ' '},
    {kParserVm, ' ', '.', ' '},
    {-1, 0, 0, 0},
}};

const FolderSyntax* SyntaxOf(int kind) {
    for (const auto& row : kFolderSyntax)
        if (row.kind == kind) return &row;
    return nullptr;
}

bool HasSetCharacter(std::string_view s, const FolderSyntax& syntax) {
    return s.find(syntax.open) != std::string_view::npos ||
           s.find(syntax.separator) != std::string_view::npos ||
           s.find(syntax.close) != std::string_view::npos;
}

// The text between the first and the last double quote, when there are two.
std::optional<std::string_view> Quoted(std::string_view line) {
    // With a single quote mark both searches give the same position, which counts as no quoted
    // text. An empty pair gives an empty view, not nullopt.
    auto first = line.find('"');
    auto last = line.rfind('"');
    if (first == std::string_view::npos || last == first) return std::nullopt;
    return line.substr(first + 1, last - first - 1);
}

bool KindMatches(std::string_view line, const FolderSyntax& syntax) {
    if (auto quoted = Quoted(line); quoted && HasSetCharacter(*quoted, syntax)) return true;
    auto pieces = Pieces(line);
    // Starts at 1 to pass over the reply code. Pieces hold no blanks, so a blank in the syntax row
    // can match only inside quoted text.
    for (std::size_t i = 1; i < pieces.size(); ++i)
        if (HasSetCharacter(pieces[i], syntax)) return true;
    return false;
}

bool IsBackslashKind(int kind) {
    return kind == kParserMsDos || kind == kParserNetManage || kind == kParserOs2 || kind == kParserWindowsNt;
}

}  // namespace

std::int64_t AnnouncedByteCount(std::string_view first_line) {
    std::string_view text = first_line.substr(0, std::min(first_line.size(), kExaminedLength));
    std::string_view rest = text;
    while (true) {
        // Each round cuts the text at the last ")" and looks back to the nearest "(". In "150
        // a.txt (1234 bytes) (ok)" the group "ok" has no number, so rest shrinks to the text
        // before it and the next round finds 1234.
        auto close = rest.rfind(')');
        if (close == std::string_view::npos) break;
        rest = rest.substr(0, close);
        auto open = rest.rfind('(');
        if (open == std::string_view::npos) break;
        std::string_view found;
        for (auto piece : Pieces(rest.substr(open + 1)))
            if (AllDigits(piece)) found = piece;
        if (!found.empty()) return ToNumber(found);
        rest = rest.substr(0, open);
    }
    // Falls back to the whole examined text, not the shortened rest: "150 Sending 2048 now" gives
    // 2048, and piece 0, the code, is never taken for a count.
    auto pieces = Pieces(text);
    std::string_view found;
    for (std::size_t i = 1; i < pieces.size(); ++i)
        if (AllDigits(pieces[i])) found = pieces[i];
    return found.empty() ? 0 : ToNumber(found);
}

std::optional<std::int64_t> ExplicitByteCount(std::string_view first_line) {
    constexpr std::string_view kUnit = " bytes)";
    auto at = first_line.rfind(kUnit);
    while (at != std::string_view::npos) {
        // Everything between "(" and the unit must be digits, so "(1234 bytes)" gives 1234 while
        // "(about 1234 bytes)" is passed over and the search goes on to the left.
        auto open = first_line.rfind('(', at);
        if (open != std::string_view::npos && AllDigits(first_line.substr(open + 1, at - open - 1)))
            return ToNumber(first_line.substr(open + 1, at - open - 1));
        // Position 0 leaves nothing further left, and at - 1 would wrap round to a search of the
        // whole line.
        if (at == 0) break;
        at = first_line.rfind(kUnit, at - 1);
    }
    return std::nullopt;
}

std::optional<int> GuessKindFrom257(std::string_view first_line) {
    std::string_view line = first_line.substr(0, std::min(first_line.size(), kExaminedLength));
    std::optional<int> found;
    // The loop does not stop at a match, so the order of the kinds decides between several. Each
    // of the three has a table row, so SyntaxOf cannot return null here.
    for (int kind : {kParserAosMv, kParserUnix, kParserMvs})
        if (KindMatches(line, *SyntaxOf(kind))) found = kind;
    return found;
}

std::optional<ReplyFolder> FolderOf257(std::string_view first_line, int parser_kind) {
    const FolderSyntax* syntax = SyntaxOf(parser_kind);
    if (!syntax || syntax->kind < 0) return std::nullopt;
    // A copy of its own, because the slashes may be rewritten below and the quoted view must point
    // into the rewritten text.
    std::string line(first_line.substr(0, std::min(first_line.size(), kExaminedLength)));
    if (parser_kind == kParserWindowsNt) std::replace(line.begin(), line.end(), '/', '\\');

    std::string path;
    if (auto quoted = Quoted(line)) {
        path = std::string(*quoted);
    } else {
        // Without quotes, the first word after the code that holds one of the kind's characters is
        // the path.
        auto pieces = Pieces(line);
        for (std::size_t i = 1; i < pieces.size() && path.empty(); ++i)
            if (HasSetCharacter(pieces[i], *syntax)) path = std::string(pieces[i]);
        if (path.empty()) return std::nullopt;
    }

    // From here on only text is trimmed to find the name; path is returned with its brackets and
    // quotes as read.
    std::string text = path;
    if (parser_kind == kParserVms) {
        // "DISK:[SMITH.WORK]" becomes "SMITH.WORK", which gives the name "WORK". If the closing
        // bracket is missing, the rest of the text is taken.
        if (auto open = text.find('['); open != std::string::npos) {
            auto close = text.rfind(']');
            text = close != std::string::npos && close > open ? text.substr(open + 1, close - open - 1)
                                                              : text.substr(open + 1);
        }
    } else if (parser_kind == kParserMvs && !text.empty() && text.front() == '\'') {
        // The front character is itself a quote, so close is 0 when there is no second one.
        auto close = text.rfind('\'');
        text = close > 0 ? text.substr(1, close - 1) : text.substr(1);
    }
    const bool backslash_kind = IsBackslashKind(parser_kind);
    // Longer than 3 spares a drive root: "C:\WORK\" loses its last backslash and is named "WORK",
    // while "C:\" stays whole and is named by itself below.
    if (backslash_kind && text.size() > 3 && text.back() == syntax->separator) text.pop_back();
    if (parser_kind == kParserMvs && text.size() > 1 && text.back() == syntax->separator) text.pop_back();

    std::string name;
    if (backslash_kind && text.size() == 3 && text[1] == ':') {
        name = text;
    } else {
        auto sep = text.rfind(syntax->separator);
        name = sep == std::string::npos ? text : text.substr(sep + 1);
    }
    // The root ("/") has nothing after its separator: it is named by itself, as a drive root is.
    if (name.empty()) name = text;
    return ReplyFolder{path, name};
}

// "NEW" in "DISK:[SMITH]" gives "DISK:[SMITH.NEW]". A name that already has a "]" is taken as a
// full folder, and without a "]" in the current folder there is nowhere to insert, so both return
// the name unchanged.
std::string VmsFolderName(std::string_view name, std::string_view current_folder) {
    if (name.find(']') != std::string_view::npos) return std::string(name);
    auto close = current_folder.rfind(']');
    if (close == std::string_view::npos) return std::string(name);
    std::string out(current_folder.substr(0, close));
    out += ".";
    out += name;
    out += "]";
    return out;
}

}  // namespace keswin::ftp
