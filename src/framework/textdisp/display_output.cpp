/*
 * Passes the display's changes on to an outside drawing interface and sizes the glyph buffers of
 * character-set fonts. The adapter turns a cell's attribute word into one output byte, which
 * travels packed in the blank cell of a resize or as a field of a cell report. Colours and screen
 * size for a report come from the site, unless the caller overrides the colours. The drawing
 * pointer must be valid whenever one of these methods runs.
 */
#include "framework/textdisp/display_output.h"

#include <array>

namespace keswin {

namespace {

// Glyph end codes of the character-set font table.
constexpr std::array<int, 30> kGlyphEnd = {256, 127, 127, 127, 129, 127, 127, 127, 256, 127,
                                           57,  127, 127, 96,  128, 128, 128, 128, 128, 128,
                                           128, 128, 128, 128, 128, 128, 128, 127, 113, 179};
constexpr int kFirstGlyph = 32;
constexpr int kMaxGlyphCell = 1024;
constexpr std::uint8_t kSeparateRowFlag = 0x44;

}  // namespace

std::uint8_t OutputAttributes(std::uint16_t a) {
    std::uint8_t out = 0;
    if (a & cellattr::Underline) out |= 0x08;
    if (a & cellattr::Inverse) out |= 0x10;
    // Inverse wins over blink: a cell with both gives 0x10, not 0x12.
    if ((a & cellattr::Blink) && !(a & cellattr::Inverse)) out |= 0x02;
    if (a & cellattr::OutsideFlag) out |= 0x20;
    if (a & cellattr::InternetLink) out |= 0x40;
    if (a & cellattr::EmailLink) out |= 0x80;
    return out;
}

// The character starts at bit 0, the set at bit 8 and the attributes at bit 16: 0x41 in set 1,
// underlined only, gives 0x080141.
std::uint32_t PackCell(const CTextDispCell& cell) {
    return static_cast<std::uint32_t>(cell.character) |
           (static_cast<std::uint32_t>(cell.character_set) << 8) |
           (static_cast<std::uint32_t>(OutputAttributes(cell.attributes)) << 16);
}

void CDisplayOutputAdapter::SetSize(int columns, int rows, const CTextDispCell& blank, bool extra_row, int a,
                                    int b) {
    drawing_->SetSize(handle_, extra_row ? rows + 1 : rows, columns, PackCell(blank), a, b);
}

void CDisplayOutputAdapter::ReportCell(const CTextDispPos& position, const CTextDispCell& cell,
                                       const CTextDispRegion* region, int flag, std::int64_t foreground,
                                       std::int64_t background) {
    CellReport report;
    report.character = cell.character;
    report.character_set = cell.character_set;
    report.attributes = OutputAttributes(cell.attributes);
    const int columns = site_ ? site_->GetColumns() : 0;
    const int rows = site_ ? site_->GetRows() : 0;
    if (site_) site_->GetColors(&cell.attributes, &report.foreground, &report.background, position.row);
    report.row = static_cast<std::uint16_t>(position.row);
    report.column = static_cast<std::uint16_t>(position.column);
    report.flag = flag;
    if (region && region->first_column != -1) {
        report.first_column = static_cast<std::uint16_t>(region->first_column);
        // End bounds are exclusive in the region but inclusive in the report: an end column of 200
        // on an 80-column screen gives 79.
        report.last_column =
            static_cast<std::uint16_t>((region->end_column < columns ? region->end_column : columns) - 1);
        report.last_row = static_cast<std::uint16_t>(region->end_row - 1);
        report.top_row = static_cast<std::uint16_t>(region->top_row);
    } else {
        report.first_column = 0;
        report.last_column = static_cast<std::uint16_t>(columns - 1);
        report.last_row = static_cast<std::uint16_t>(rows - 1);
        report.top_row = 0;
    }
    // Rows count from 0, so this matches the extra row below the screen: row 24 when there are 24.
    if (position.row == rows) report.row_flag = kSeparateRowFlag;
    // Must follow the site's colours, which it replaces. The 64-bit parameter keeps -1, meaning no
    // override, apart from every 32-bit colour.
    if (foreground != -1) report.foreground = static_cast<ColorRef>(foreground);
    if (background != -1) report.background = static_cast<ColorRef>(background);
    drawing_->ReportCell(handle_, report);
}

void CDisplayOutputAdapter::EndBatch() {
    drawing_->EndBatch(handle_);
}
void CDisplayOutputAdapter::SetCursorPos(const CTextDispPos& p) {
    drawing_->SetCursorPos(handle_, p.row, p.column);
}
void CDisplayOutputAdapter::SetCursorShape(bool shows, bool block) {
    drawing_->SetCursorShape(handle_, shows, block, 1);
}
void CDisplayOutputAdapter::Beep(int value) {
    drawing_->Beep(handle_, value);
}

int GlyphEndCode(int character_set) {
    if (character_set < 0 || character_set >= static_cast<int>(kGlyphEnd.size())) return 0;
    return kGlyphEnd[static_cast<std::size_t>(character_set)];
}

bool MeasureGlyphRequest(int character_set, int width, int height, GlyphRequestSize* out) {
    // Sets 0 and 8 have no font of their own.
    if (character_set == 0 || character_set == 8) return false;
    const int end = GlyphEndCode(character_set);
    // An unknown set has end code 0 and fails the first test; on failure the caller's structure
    // stays untouched.
    if (end <= kFirstGlyph || width <= 0 || height <= 0 || width > kMaxGlyphCell || height > kMaxGlyphCell)
        return false;
    // Rounds up to whole bytes, then to an even count: width 9 gives 2, width 17 gives 4. Set 1 at
    // 9 by 16 has 95 glyphs of 32 bytes, 3040 in all.
    out->bytes_per_row = (((width + 7) / 8) + 1) & ~1;
    out->glyph_count = end - kFirstGlyph;
    out->buffer_size = static_cast<std::size_t>(out->glyph_count) * static_cast<std::size_t>(height) *
                       static_cast<std::size_t>(out->bytes_per_row);
    return true;
}

}  // namespace keswin
