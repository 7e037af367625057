#include "comm/lat/ui/ui_text.h"

#include "comm/lat/lat_settings.h"
#include "platform/text.h"
#include "utility/loc_string.h"

namespace keswin::lat {

QString UiText(const LatVariant& variant, unsigned id, std::uint16_t language) {
    CLocString holder;
    LoadString(holder, id, variant.resource_key, language);
    return FromText(holder.Text());
}

QString FromText(const std::string& text) {
    return QString::fromStdString(text::Cp1252ToUtf8(text));
}

std::string ToText(const QString& text) {
    return text::Utf8ToCp1252(text.toStdString());
}

}  // namespace keswin::lat
