#pragma once

// A display buffer without a window: a surface that records what the buffer asks of its view.

#include <map>
#include <string>

#include "framework/emulator/translation_tables.h"
#include "framework/textdisp/text_disp_buffer.h"

namespace keswin::test {

class RecordingSurface : public DisplaySurface {
public:
    PixelRect ClientRect() override { return client; }
    void Invalidate(const PixelRect& rect) override { invalid.Unite(rect); }
    void InvalidateAll() override { whole_invalidations++; }
    bool StartTimer(int id, int ms) override {
        timers[id] = ms;
        return true;
    }
    void StopTimer(int id) override { timers.erase(id); }

    PixelRect client{0, 0, 800, 480};  // 10 x 20 cells for 80 x 24
    PixelRect invalid;
    int whole_invalidations = 0;
    std::map<int, int> timers;
};

class RecordingSite : public DisplayBufferSite {
public:
    void OnHoldState(bool hold) override { held = hold; }
    void OnScreenSizeChanged() override { ++size_changes; }
    bool held = false;
    int size_changes = 0;
};

/// The characters of a screen row of a display, trailing blanks removed.
inline std::string RowText(const CTextDispBuffer& buffer, int row) {
    std::string out;
    for (int c = 0; c < buffer.visible_columns(); ++c)
        if (const CTextDispCell* cell = buffer.CellAt(row, c))
            out.push_back(static_cast<char>(cell->character));
    return out.substr(0, out.find_last_not_of(' ') + 1);
}

/// A display for one terminal model, laid out.
struct Display {
    explicit Display(int model = 21, bool history = true) : buffer(&surface, &output, &tables, &site) {
        buffer.options().scroll_back_enabled = history;
        buffer.SetTerminalModel(FindTerminalModel(model));
        buffer.LayoutPage();
    }
    /// Writes a text at a screen position in set 1.
    void Put(int row, int column, const std::string& text, std::uint16_t attributes = 0) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            CTextDispCell cell;
            cell.character = static_cast<std::uint8_t>(text[i]);
            cell.attributes = attributes;
            buffer.PutCell({row, column + static_cast<int>(i), 0}, cell, false);
        }
    }
    /// The characters of a screen row, trailing blanks removed.
    std::string Row(int row) const { return RowText(buffer, row); }
    /// The centre of a screen cell in pixels.
    std::pair<int, int> Point(int screen_row, int column) const {
        const auto [x, y] = buffer.CellToPoint(buffer.page().top + screen_row, column);
        return {x + buffer.cell_width() / 2, y + buffer.cell_height() / 2};
    }

    RecordingSurface surface;
    CDisplayOutput output{nullptr};
    CTranslationTables tables;
    RecordingSite site;
    CTextDispBuffer buffer;
};

}  // namespace keswin::test
