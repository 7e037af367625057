#pragma once

namespace keswin::orlisk {

/// Makes the framework's and the IND$FILE method's dialogs the ones that the method shows.
void InstallOrliskUi();
void RemoveOrliskUi();

}  // namespace keswin::orlisk
