#include "framework/textdisp/print_settings.h"

#include "interfaces/config.h"

namespace keswin {

namespace {
void ExchangeFont(IConfigReadWrite* config, CPrintFontInfo& font) {
    config->Int("UseDefaultFont", &font.use_default_font);
    config->String("FaceName", &font.face_name);
    config->Int("PointSize", &font.point_size);
    config->String("FontType", &font.style_name);
    config->Int("Height", &font.height);
    config->Int("Weight", &font.weight);
    // These are single bytes of the font description.
    const auto exchange_byte = [config](const char* key, int* value) {
        config->Int(key, value);
        *value &= 0xFF;
    };
    exchange_byte("Italic", &font.italic);
    exchange_byte("CharSet", &font.char_set);
    exchange_byte("OutPrecis", &font.out_precision);
    exchange_byte("ClipPrecis", &font.clip_precision);
    exchange_byte("Quality", &font.quality);
    exchange_byte("PitchAndFamily", &font.pitch_and_family);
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
