/*
 * Turns the four logon fields of a host entry into one tagged string and back. Each field is
 * written as its length, a colon and its bytes, so "a:b" becomes "3:a:b" and needs no escaping.
 * Encoder and decoder must list the fields in the same order.
 */
#include "ftp/engine/session/attach_profile.h"

#include <charconv>

namespace keswin::ftp {

namespace {

constexpr std::string_view kTag = "FTPHOST1:";

void Put(std::string& out, const std::string& field) {
    out += std::to_string(field.size());
    out += ':';
    out += field;
}

bool Take(std::string_view& in, std::string& field) {
    const auto colon = in.find(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    std::size_t length = 0;
    const auto [end, error] = std::from_chars(in.data(), in.data() + colon, length);
    // The length must fill everything before the colon and fit what follows it; subtracting from
    // the size avoids an overflow that adding to a huge length could cause.
    if (error != std::errc() || end != in.data() + colon || length > in.size() - colon - 1) return false;
    field.assign(in.substr(colon + 1, length));
    in.remove_prefix(colon + 1 + length);
    return true;
}

}  // namespace

std::string EncodeAttachProfile(const CHostEntry& entry) {
    std::string out(kTag);
    for (const std::string* field : {&entry.host_name, &entry.user_name, &entry.password, &entry.account})
        Put(out, *field);
    return out;
}

std::optional<CHostEntry> DecodeAttachProfile(std::string_view text) {
    if (!text.starts_with(kTag)) return std::nullopt;
    text.remove_prefix(kTag.size());
    CHostEntry entry;
    for (std::string* field : {&entry.host_name, &entry.user_name, &entry.password, &entry.account})
        if (!Take(text, *field)) return std::nullopt;
    // Text left over after the fourth field makes the whole profile invalid.
    if (!text.empty()) return std::nullopt;
    entry.profile_name = entry.host_name;
    return entry;
}

}  // namespace keswin::ftp
