#pragma once

namespace keswin::kermit {

/// Installs the Kermit command window and Properties dialog as the method's windows (a process
/// with Qt widgets calls it when the module loads; `RemoveKermitDialogs` at unload).
void InstallKermitDialogs();
void RemoveKermitDialogs();

}  // namespace keswin::kermit
