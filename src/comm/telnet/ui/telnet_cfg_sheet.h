#pragma once

#include <cstdint>

#include "comm/telnet/telnet_settings.h"

namespace keswin::telnet {

/// Shows the Telnet property sheet ("Host" and "Options") modally and fills `data` with the
/// accepted values. 1 when accepted, 2 when cancelled or when no window system is running.
int RunTelnetPropertySheet(TelnetSheetData& data, std::uint64_t view);

}  // namespace keswin::telnet
