/*
 * Keeps the options last used with each Telnet host as one comma-separated value per host in a
 * section of the host list file. FormatHostEntry and LoadHostEntry are the two directions of that
 * value and must agree on its field order: auto connect, character mode, break mode, port. Load
 * returns the values unparsed, and Save writes them back the same way; only the current host's
 * value is formatted anew.
 */
#include "comm/telnet/host_list.h"

#include <charconv>

#include "interfaces/config.h"
#include "platform/com_creation.h"
#include "platform/text.h"
#include "utility/loc_string.h"

namespace keswin::telnet {

namespace {

constexpr const char* kResourceKey = "CommMethod\\Telnet";

ComPtr<IConfigReadWrite> OpenList(const std::string& file, bool write) {
    auto config = CreateInstance<IConfigReadWrite>(CLSID_ConfigReadWrite);
    if (!config || !config->Open(file.c_str(), write, kResourceKey, kHostListSection)) return nullptr;
    config->SelectSection(kHostListSection);
    return config;
}

int ParseInt(const std::string& text, int fallback) {
    int value = fallback;
    const char* begin = text.data();
    while (begin < text.data() + text.size() && *begin == ' ') ++begin;
    // from_chars does not skip blanks, hence the loop above. It leaves `value` alone when there is
    // no number or the number overflows, so the fallback survives; text after the digits is
    // ignored, and "12x" gives 12.
    std::from_chars(begin, text.data() + text.size(), value);
    return value;
}

}  // namespace

TelnetSessionKind SessionKindFromValue(int session_value) {
    switch (session_value) {
        case 6:
            return TelnetSessionKind::Display3270;
        case 7:
            return TelnetSessionKind::Display5250;
        case 9:
            return TelnetSessionKind::Printer3270;
        default:
            return TelnetSessionKind::Line;
    }
}

std::string FormatHostEntry(const TelnetOptions& options) {
    return std::to_string(options.auto_connect ? 1 : 0) + "," + std::to_string(options.char_mode) + "," +
           std::to_string(options.break_mode) + "," + options.port_number;
}

void LoadHostEntry(const std::optional<std::string>& value, TelnetOptions& options) {
    // No stored value means a host not seen before, which gets the defaults. An empty string is a
    // value and goes through the field parsing below.
    if (!value) {
        options.char_mode = 0;
        options.break_mode = 0;
        options.auto_connect = true;
        options.port_number = "Default";
        return;
    }
    const CLocString fields{*value};
    options.auto_connect = ParseInt(fields.GetToken(',', 1), 1) != 0;
    // Only 1 switches a mode on; any other number becomes 0. "0,2,1,23" loads as no auto connect,
    // character mode 0, break mode 1 and port "23".
    options.char_mode = ParseInt(fields.GetToken(',', 2), 0) == 1 ? 1 : 0;
    options.break_mode = ParseInt(fields.GetToken(',', 3), 0) == 1 ? 1 : 0;
    options.port_number = fields.GetToken(',', 4);
    if (options.port_number.empty()) options.port_number = "Default";
}

std::vector<CTelnetHostList::Entry> CTelnetHostList::Load(const std::string& file) {
    std::vector<Entry> entries;
    auto config = OpenList(file, false);
    if (!config) return entries;
    std::string key;
    std::string value;
    for (int more = config->FirstKeyValue(&key, &value); more; more = config->NextKeyValue(&key, &value)) {
        if (!key.empty()) entries.emplace_back(key, value);
    }
    return entries;
}

bool CTelnetHostList::Save(const std::string& current_host, const TelnetOptions& current,
                           const std::vector<Entry>& others, const std::string& file) {
    auto config = OpenList(file, true);
    if (!config) return false;
    // The whole section goes, so `others` must hold every entry that is to survive. The section is
    // selected again before the new keys are written into it.
    config->DeleteSection();
    config->SelectSection(kHostListSection);
    // The value is taken by copy because a closing NUL is added to it, and the size passed on
    // counts that NUL.
    const auto write = [&](const std::string& host, std::string value) {
        value.push_back('\0');
        config->StringBuf(host.c_str(), value.data(), value.size());
    };
    if (!current_host.empty()) write(current_host, FormatHostEntry(current));
    // Keys are matched without regard to case, as host names are: an older entry of the current host
    // in other letters would overwrite the options just written.
    for (const auto& [host, value] : others) {
        if (!text::EqualsNoCase(host, current_host) && !host.empty()) write(host, value);
    }
    return config->Flush() != 0;
}

}  // namespace keswin::telnet
