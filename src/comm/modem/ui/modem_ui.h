#pragma once

namespace keswin::modem {

/// Puts the modem's windows in place of the method's hooks: the property sheet, the dialing
/// dialog and the connected signal. The module calls it at load and `RemoveModemUi` at unload.
void InstallModemUi();
void RemoveModemUi();

}  // namespace keswin::modem
