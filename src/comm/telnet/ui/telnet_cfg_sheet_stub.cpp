/*
 * Answers 2 (cancelled) without showing a sheet or touching the data.
 */
#include "comm/telnet/ui/telnet_cfg_sheet.h"
namespace keswin::telnet {
int RunTelnetPropertySheet(TelnetSheetData&, std::uint64_t) {
    return 2;
}
}  // namespace keswin::telnet
