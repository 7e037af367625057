#pragma once

namespace keswin::lat {

/// Puts the LAT windows in place of the method's hooks: the settings sheet and the password
/// dialog. A module calls it at load.
void InstallLatUi();

}  // namespace keswin::lat
