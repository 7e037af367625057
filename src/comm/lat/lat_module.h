#pragma once

#include "comm/lat/comm_lat.h"
#include "comm/lat/ui/lat_ui.h"
#include "utility/module_frame.h"

namespace keswin::lat {

/// The start and end of either LAT module: its windows take the method's hooks.
inline bool AttachLatModule(ModuleInstance*) {
    InstallLatUi();
    return true;
}

inline void DetachLatModule() {
    SetLatUi(nullptr, nullptr);
}

}  // namespace keswin::lat
