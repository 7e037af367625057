#pragma once

#include "framework/session/personality.h"

namespace keswin::ftp {

/// The FTP personality: its registration record and document template (sessions in the program's
/// MDI area).
extern const session::Personality kFtpPersonality;
/// The same personality with the template of a session in a window of its own.
extern const session::Personality kFtpSdiPersonality;

}  // namespace keswin::ftp
