/*
 * Exchanges display options with a configuration object and works out the font cell for a window.
 * The configuration decides the direction, so the same calls serve reading and writing, and a
 * value it leaves alone keeps what the struct had. The cell calculation uses only its arguments.
 */
#include "framework/textdisp/text_disp_options.h"

#include <algorithm>

#include "interfaces/config.h"

namespace keswin {

namespace {
// The configuration takes an int, so the flag goes out as 0 or 1 and any nonzero value comes back
// as true.
void ExchangeBool(IConfigReadWrite* config, const char* key, bool* flag) {
    int value = *flag ? 1 : 0;
    config->Bool(key, &value);
    *flag = value != 0;
}
}  // namespace

void CTextDispOptions::ReadWriteConfig(IConfigReadWrite* config, bool exchange_scroll_back_enabled) {
    if (!config) return;
    config->SelectSection("ScrollBack");
    if (exchange_scroll_back_enabled) ExchangeBool(config, "ScrollBackEnabled", &scroll_back_enabled);
    ExchangeBool(config, "CopyClearScreen", &copy_clear_screen);
    config->Int("ScrollBackSize", &scroll_back_size);
    config->SelectSection("Dec");
    config->Int("CursorStyle", &cursor_style);
    config->Int("BorderShading", &border_shading);
    int reverse = reverse_video ? 1 : 0;
    config->Int("ReverseVideo", &reverse);
    reverse_video = reverse != 0;
    ExchangeBool(config, "ShowConnectTime", &show_connect_time);
    ExchangeBool(config, "UseDefaultFontSize", &use_default_font_size);
    ExchangeBool(config, "AutoSizeWindow", &auto_size_window);
    config->Int("MinFontWidth", &min_font_width);
    config->Int("MinFontHeight", &min_font_height);
    config->Int("UserPreferredFontHeight", &preferred_height);
    config->Int("UserPreferredFontWidth", &preferred_width);
}

void CalcDisplayCellSize(int client_width, int client_height, int rows, int columns, int min_width,
                         int min_height, int* width, int* height) {
    rows = std::max(rows, 1);
    columns = std::max(columns, 1);
    int h = std::max(client_height, 0) / rows;
    int w = std::max(client_width, 0) / columns;
    min_width = std::max(min_width, 1);
    min_height = std::max(min_height, 1);
    w = std::max(min_width, w);
    h = std::max(min_height, h);
    const int limit = columns < 91 ? 240 : 350;
    // Height in percent of width: 800 x 600 with 24 rows and 80 columns gives 10 x 25, ratio 250,
    // so the height drops to 24. A 20 x 24 cell has ratio 120 and narrows to 15. The minimums
    // applied afterwards win over the ratio.
    const int ratio = h * 100 / std::max(w, 1);
    if (ratio >= 160 && ratio > limit)
        h = limit * w / 100;
    else if (ratio < 160)
        w = h * 100 / 160;
    if (w == 0) w = 1;
    if (h == 0) h = 1;
    *width = std::max(min_width, w);
    *height = std::max(min_height, h);
}

}  // namespace keswin
