#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace keswin::ftp {

/// Listing-parser kinds: how a host's folder listings and paths are written. 0 is not yet known.
enum ParserKind : int {
    kParserUnknown = 0,
    kParserAosMv = 1,
    kParserAosMvCc = 2,
    kParserMsDos = 3,
    kParserNetManage = 4,
    kParserOs2 = 6,
    kParserMvs = 7,
    kParserUnix = 8,
    kParserVms = 11,
    kParserWindowsNt = 12,
    kParserVm = 13,
    kParserOs400 = 14,
};

/// One row of the host-type table: the name shown in the Host Properties list and the parser kind.
struct HostType {
    std::string_view name;
    int parser_kind;
};

/// The host types in table order; the index is what profiles store.
inline constexpr std::array<HostType, 15> kHostTypes{{
    {"<unknown>", kParserUnknown},
    {"AOS/MV", kParserAosMv},
    {"AOS/MV + C&C", kParserAosMvCc},
    {"MS-DOS", kParserMsDos},
    {"MS-DOS (NetManage)", kParserNetManage},
    {"MS-DOS (Varnel)", kParserMsDos},
    {"OS/2", kParserOs2},
    {"OS/MVS", kParserMvs},
    {"Unix", kParserUnix},
    {"Unix (Netware)", kParserUnix},
    {"Unix (DG/UX)", kParserUnix},
    {"VAX VMS", kParserVms},
    {"Windows NT", kParserWindowsNt},
    {"IBM VM", kParserVm},
    {"OS/400", kParserOs400},
}};

/// The host-type index named by a welcome or system reply, or nullopt. Patterns are tried in their
/// table order (not by where they stand in the text), case-sensitively; the first match wins.
std::optional<int> MatchHostType(std::string_view reply_text);

/// The display name of a host-type index ("<unknown>" for an index out of range).
std::string_view HostTypeName(int index);
/// The parser kind of a host-type index (0 for an index out of range).
int ParserKindOf(int index);

/// The host type and parser kind that one connection uses; the engine keeps one.
class HostTypeState {
public:
    /// Stores the index and takes the parser kind from the table.
    void SetHostType(int index);
    /// Nothing when the parser kind is known; otherwise applies the first matching pattern.
    void DetectHostType(std::string_view reply_text);
    /// Back to unknown (a new connection detects again).
    void Clear() { SetHostType(0); }

    int Index() const { return index_; }
    int Kind() const { return kind_; }

private:
    int index_ = 0;
    int kind_ = kParserUnknown;
};

}  // namespace keswin::ftp
