#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace keswin::telnet {

/// The options of a Telnet connection that the Options page edits and the host list remembers
/// per host.
struct TelnetOptions {
    std::string port_number = "Default";
    int char_mode = 0;   ///< 0 ASCII, 1 binary
    int break_mode = 0;  ///< 0 send break, 1 send interrupt
    bool auto_connect = true;
    std::string lu_name;
    bool attempt_3270e = false;
    bool auto_reconnect = false;

    friend bool operator==(const TelnetOptions&, const TelnetOptions&) = default;
};

/// The kind of session a Telnet method serves, which decides what the Options page offers.
enum class TelnetSessionKind { Line, Display3270, Display5250, Printer3270 };

/// What the property sheet works on: the method's values going in, the accepted ones coming out.
struct TelnetSheetData {
    std::string host_name;
    TelnetOptions options;
    bool connected = false;
    TelnetSessionKind kind = TelnetSessionKind::Line;
    std::uint16_t language = 0;
};

/// The session kind for the value a session passes to the method (6 3270, 7 5250, 9 3270 printer).
TelnetSessionKind SessionKindFromValue(int session_value);

/// "%d,%d,%d,%s": auto-connect, character mode, break mode and port, as the host list stores them.
std::string FormatHostEntry(const TelnetOptions& options);
/// Fills the four listed options from a stored value, or the defaults for a host that is not listed.
/// The other options are left as they are.
void LoadHostEntry(const std::optional<std::string>& value, TelnetOptions& options);

}  // namespace keswin::telnet

namespace keswin::telnet {

/// Shows the Telnet property sheet over `data` for the session's view; 1 when accepted (`data`
/// then holds the accepted values), 2 when cancelled. The module installs the Qt sheet at load;
/// without one, `ShowProperties` answers 2.
using TelnetPropertiesRunner = int (*)(TelnetSheetData& data, std::uint64_t view);
void SetTelnetPropertiesRunner(TelnetPropertiesRunner runner);
TelnetPropertiesRunner GetTelnetPropertiesRunner();

}  // namespace keswin::telnet
