#pragma once

#include "framework/session/personality.h"

namespace keswin::ftp {

/// The FTP personality: its registration record and document template.
extern const session::Personality kFtpPersonality;

}  // namespace keswin::ftp
