#pragma once

#include <QString>

#include <cstdint>
#include <string>

namespace keswin::lat {

struct LatVariant;

/// A text of a LAT module in a language, for a control.
QString UiText(const LatVariant& variant, unsigned id, std::uint16_t language);
QString FromText(const std::string& text);
std::string ToText(const QString& text);

}  // namespace keswin::lat
