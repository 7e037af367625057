#pragma once

#include <QString>

#include <cstdint>
#include <string>

namespace keswin::modem {

/// A text of the modem method in a language, for a control.
QString UiText(unsigned id, std::uint16_t language);
/// Code page 1252 bytes to and from the Qt edge.
QString FromText(const std::string& text);
std::string ToText(const QString& text);

}  // namespace keswin::modem
