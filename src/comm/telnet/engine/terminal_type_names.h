#pragma once

#include <span>
#include <string_view>

namespace keswin::telnet {

/// The terminal-type numbers that sessions and communication methods share, and the
/// names that the Telnet engine sends for them when a host asks for TERMINAL-TYPE.
/// The Telnet engine and the TN3270E negotiation read these tables; nothing writes them.
struct TerminalTypeNames {
    /// The name sent for a terminal type; "UNKNOWN" for a number outside the table.
    static std::string_view NameOf(int terminal_type);

    /// 3270 models, 5250 models and the 3287 printer speak in records (binary, end-of-record).
    static bool IsRecordMode(int terminal_type);

    /// One row of the cycle of names that VT sessions offer, one per TERMINAL-TYPE SEND.
    struct CycleRow {
        std::string_view name;
        int terminal_type;  // 0 ends the table
    };
    static std::span<const CycleRow> VtCycle();
};

}  // namespace keswin::telnet
