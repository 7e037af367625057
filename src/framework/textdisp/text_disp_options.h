#pragma once

#include <cstdint>

namespace keswin {

struct IConfigReadWrite;

/// The display options of a session (sections "Dec" and "ScrollBack") and the cell-size settings of
/// the font cache.
struct CTextDispOptions {
    bool reverse_video = false;
    int border_shading = 1;
    bool show_connect_time = true;
    bool clear_on_width_change = false;
    bool wide_display = false;
    bool separate_last_row = false;
    int page_count = 1;
    bool cursor_enabled = true;
    int cursor_style = 0;  ///< 0 block, 1 underline
    bool scroll_back_enabled = true;
    int scroll_back_size = 64;
    bool copy_clear_screen = true;
    std::uint16_t erase_attributes = 0;  ///< only 0x0600 is used

    // Cell size ("Dec").
    bool use_default_font_size = true;
    bool auto_size_window = false;
    int min_font_width = 5;
    int min_font_height = 6;
    int preferred_width = 8;
    int preferred_height = 16;

    /// Reads or writes the options by the configuration's mode; `exchange_scroll_back_enabled`
    /// false leaves "ScrollBackEnabled" alone.
    void ReadWriteConfig(IConfigReadWrite* config, bool exchange_scroll_back_enabled = true);
};

/// Fits a cell to a window: the cell size that shows `rows` x `columns` cells in the given client
/// size, kept within the height-to-width ratios and raised to the minimums.
void CalcDisplayCellSize(int client_width, int client_height, int rows, int columns, int min_width,
                         int min_height, int* width, int* height);

}  // namespace keswin
