#include "framework/textdisp/print_settings.h"

#include "interfaces/config.h"

namespace keswin {

namespace {
void ExchangeFont(IConfigReadWrite* config, CPrintFontInfo& font) {
    config->Int("UseDefaultFont", &font.use_default_font);
    config->String("FaceName", &font.face_name);
    config->Int("PointSize", &font.point_size);
    config->String("FontType", &font.style_name);
}
}  // namespace

int CTextDispPrintSettings::ReadWriteConfig(IConfigReadWrite* config) {
    if (!config) return 1;
    config->SelectSection("Printer132");
    ExchangeFont(config, alternate_font);
    config->SelectSection("Printer80");
    ExchangeFont(config, normal_font);
    config->Int("PrintFormFeed", &form_feed);
    return 1;
}

}  // namespace keswin
