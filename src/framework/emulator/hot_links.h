#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace keswin {

/// Kinds of hot links on a screen.
enum class HotLinkKind : int { None = 0, Url = 1, Email = 2 };

/// One link found on the screen: its screen row, first and last column and its text.
struct HotLink {
    int row = 0;
    int first = 0;
    int last = 0;
    HotLinkKind kind = HotLinkKind::None;
    std::string text;
    friend bool operator==(const HotLink&, const HotLink&) = default;
};

/// Finds links in one row of screen text: words around "://" (URLs) or around an at sign with at
/// least one dot and no second at sign (e-mail addresses). At most 32 of each kind per row.
std::vector<HotLink> FindLinks(std::string_view row, std::string_view separator, HotLinkKind kind);

/// Scans a screen's text (rows separated by CR LF) for links: the URLs of each row, then its
/// e-mail addresses that do not lie inside a URL. Every link found is kept; the table grows.
std::vector<HotLink> ScanHotLinks(std::string_view screen, bool urls, bool email);

/// The link under a cell, if any.
const HotLink* HotLinkAt(const std::vector<HotLink>& links, HotLinkKind kind, int row, int column);

/// What a hot link hands to the desktop: a well-formed "scheme://..." URL (letters first, then
/// letters, digits, "+", "-" or "."; never the local "file" scheme), or nothing. Host text thus
/// cannot name a program or smuggle in options.
std::optional<std::string> SafeUrl(std::string_view text);
/// A "mailto:" URL for an address, the address percent-encoded so that it cannot add fields.
std::string MailtoUrl(std::string_view address);
/// Percent-encoding of a text for a URL (unreserved characters stay).
std::string PercentEncode(std::string_view text, std::string_view keep = "");

}  // namespace keswin
