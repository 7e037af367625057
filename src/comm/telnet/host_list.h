#pragma once

#include <string>
#include <utility>
#include <vector>

#include "comm/telnet/telnet_settings.h"

namespace keswin::telnet {

inline constexpr const char* kHostListFile = "VLHOST32.INI";
inline constexpr const char* kHostListSection = "Telnet Communication Hosts";

/// The list of known Telnet hosts that all Telnet sessions share: one key per host name or
/// address, its value the options last used with it ("1,0,0,Default"). It lives in one section of
/// a file that the FTP client's host list shares; only this section is ever rewritten. Read by the
/// Host page when it opens and saved when the property sheet is accepted.
class CTelnetHostList {
public:
    using Entry = std::pair<std::string, std::string>;  ///< host, stored value

    /// The entries in file order; empty when the file cannot be read.
    static std::vector<Entry> Load(const std::string& file = kHostListFile);
    /// Rewrites the section: the current host first with its options, then every other entry (an
    /// older entry of the current host is left out). False when the file could not be written.
    static bool Save(const std::string& current_host, const TelnetOptions& current,
                     const std::vector<Entry>& others, const std::string& file = kHostListFile);
};

}  // namespace keswin::telnet
