#pragma once

#include <QString>

#include <cstdint>

namespace keswin::telnet {

/// A text of the Telnet method in the session's language, for a control.
QString UiText(unsigned id, std::uint16_t language);

}  // namespace keswin::telnet
