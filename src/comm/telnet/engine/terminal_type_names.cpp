/*
 * Answers questions about a terminal-type number from constant tables: its Telnet name, whether
 * its traffic runs in records, and which names a VT session offers in turn. The number is the
 * index into kNames, so inserting or moving a name there also shifts the ranges in IsRecordMode
 * and the numbers in kVtCycle.
 */
#include "comm/telnet/engine/terminal_type_names.h"

#include <array>

namespace keswin::telnet {

namespace {

constexpr std::array<std::string_view, 51> kNames = {
    "UNKNOWN",      "DEC-VT420",    "DEC-VT320",    "DEC-VT220",    "DEC-VT100",    "DEC-VT52",
    "ANSI",         "DG470",        "DG461",        "DG460",        "DG450",        "DG411",
    "DG410",        "DG400",        "DG220",        "DG215",        "DG214",        "DG211",
    "DG210",        "DG200",        "DG100",        "IBM-3278-2",   "IBM-3278-3",   "IBM-3278-4",
    "IBM-3278-5",   "IBM-3279-2",   "IBM-3279-3",   "IBM-3279-4",   "IBM-3279-5",   "IBM-3278-2-E",
    "IBM-3278-3-E", "IBM-3278-4-E", "IBM-3278-5-E", "IBM-3279-2-E", "IBM-3279-3-E", "IBM-3279-4-E",
    "IBM-3279-5-E", "IBM-5555-C01", "IBM-5555-B01", "IBM-3477-FC",  "IBM-3477-FG",  "IBM-3180-2",
    "IBM-3179-2",   "IBM-3196-A1",  "IBM-5292",     "IBM-5291-1",   "IBM-5251-11",  "TEKTRONIX-4014",
    "WYSE-50",      "WYSE-60",      "IBM-3287-1",
};

// DEC-VT100 stands twice before the end row: in the TERMINAL-TYPE exchange, the same name sent
// twice running tells the host that the list is over.
constexpr std::array<TerminalTypeNames::CycleRow, 10> kVtCycle = {{
    {"VT420", 1},
    {"DEC-VT420", 1},
    {"VT320", 2},
    {"DEC-VT320", 2},
    {"VT220", 3},
    {"DEC-VT220", 3},
    {"VT100", 4},
    {"DEC-VT100", 4},
    {"DEC-VT100", 4},
    {"", 0},
}};

}  // namespace

std::string_view TerminalTypeNames::NameOf(int terminal_type) {
    if (terminal_type < 0 || terminal_type >= static_cast<int>(kNames.size())) return kNames[0];
    return kNames[static_cast<std::size_t>(terminal_type)];
}

bool TerminalTypeNames::IsRecordMode(int terminal_type) {
    // 21 to 36 run from IBM-3278-2 to IBM-3279-5-E, 37 to 46 from IBM-5555-C01 to IBM-5251-11, and
    // 50 is IBM-3287-1.
    return (terminal_type >= 21 && terminal_type <= 36) || (terminal_type >= 37 && terminal_type <= 46) ||
           terminal_type == 50;
}

std::span<const TerminalTypeNames::CycleRow> TerminalTypeNames::VtCycle() {
    return kVtCycle;
}

}  // namespace keswin::telnet
