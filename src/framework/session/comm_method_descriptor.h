#pragma once

#include <string>

#include "platform/guid.h"

namespace keswin::session {

/// The communication method chosen for a session: the name it was chosen by and what the
/// inventory says of it. Made by the New Session dialog or from the session file; owned by the
/// session document.
struct CCommMethod {
    std::string chosen_name;
    std::string name;
    std::string description;
    std::string other;
    std::string clsid_text;
    std::string module;
    Guid clsid;
};

}  // namespace keswin::session
