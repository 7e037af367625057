#pragma once

#include "interfaces/script_object_owner.h"

namespace keswin::xfer {

/// Makes the sink that an automation object of a transfer method hands to scripts: a dispatch
/// object that passes every call on to the object it is attached to, and fails the calls while it
/// is attached to none.
ComPtr<IScriptSink> CreateScriptSink();

}  // namespace keswin::xfer
