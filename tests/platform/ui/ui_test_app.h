#pragma once

#include "platform/message_loop.h"

namespace keswin::testing {

/// The message loop of the test program's UI thread, driven by Qt (off screen).
MessageLoop& UiLoop();

}  // namespace keswin::testing
