#pragma once

#include <cstdint>

#include "framework/textdisp/text_disp_cell.h"
#include "framework/textdisp/text_disp_colors.h"

namespace keswin {

/// What the display output asks of the display buffer: colours and screen size.
class CDisplayOutputSite {
public:
    virtual ~CDisplayOutputSite() = default;
    virtual int GetColors(const std::uint16_t* attributes, ColorRef* foreground, ColorRef* background,
                          int screen_row) {
        return 0;
    }
    virtual int GetColumns() { return 0; }
    virtual int GetRows() { return 0; }
};

/// The 28-byte cell report of the outside drawing interface.
struct CellReport {
    std::uint8_t character = 0;
    std::uint8_t character_set = 0;
    std::uint8_t attributes = 0;
    std::uint8_t row_flag = 0;
    ColorRef foreground = 0;
    ColorRef background = 0;
    std::uint16_t row = 0;
    std::uint16_t column = 0;
    std::int32_t flag = 0;
    std::uint16_t first_column = 0;
    std::uint16_t last_column = 0;
    std::uint16_t last_row = 0;
    std::uint16_t top_row = 0;
};
static_assert(sizeof(CellReport) == 28);

/// A client that draws the session itself (outside this suite): the operations that the display
/// output calls, by the interface's numbers.
class OutsideDrawing {
public:
    virtual ~OutsideDrawing() = default;
    virtual void SetSize(std::int32_t handle, int rows, int columns, std::uint32_t blank, int a,
                         int b) = 0;                                                        // 11
    virtual void ReportCell(std::int32_t handle, const CellReport& report) = 0;             // 12
    virtual void SetCursorPos(std::int32_t handle, int row, int column) = 0;                // 14
    virtual void SetCursorShape(std::int32_t handle, bool shows, bool block, int one) = 0;  // 16
    virtual void EndBatch(std::int32_t handle) = 0;                                         // 18
    virtual void Beep(std::int32_t handle, int value) = 0;                                  // 20
};

/// Receives every change that the display buffer makes to the screen. The plain output does
/// nothing; the adapter passes the changes to an outside drawing interface.
class CDisplayOutput {
public:
    explicit CDisplayOutput(CDisplayOutputSite* site) : site_(site) {}
    virtual ~CDisplayOutput() = default;

    virtual void SetSize(int columns, int rows, const CTextDispCell& blank, bool extra_row, int a, int b) {}
    virtual void ReportCell(const CTextDispPos& position, const CTextDispCell& cell,
                            const CTextDispRegion* region, int flag, std::int64_t foreground,
                            std::int64_t background) {}
    virtual void EndBatch() {}
    virtual void SetCursorPos(const CTextDispPos& position) {}
    virtual void SetCursorShape(bool shows, bool block) {}
    virtual void Beep(int value) {}
    virtual void ScrollNotify(int zero, int lines, const CTextDispRegion* region, int one, int zero2) {}
    virtual bool IsExternal() const { return false; }

protected:
    CDisplayOutputSite* site_;
};

/// The output byte of a cell's attribute word for the outside interface.
std::uint8_t OutputAttributes(std::uint16_t attributes);
/// A cell packed into 32 bits: character, set, output attributes.
std::uint32_t PackCell(const CTextDispCell& cell);

/// Passes the display's changes to an outside drawing interface, cells packed and colours resolved.
class CDisplayOutputAdapter final : public CDisplayOutput {
public:
    CDisplayOutputAdapter(CDisplayOutputSite* site, OutsideDrawing* drawing, std::int32_t handle)
        : CDisplayOutput(site), drawing_(drawing), handle_(handle) {}

    void SetSize(int columns, int rows, const CTextDispCell& blank, bool extra_row, int a, int b) override;
    void ReportCell(const CTextDispPos& position, const CTextDispCell& cell, const CTextDispRegion* region,
                    int flag, std::int64_t foreground, std::int64_t background) override;
    void EndBatch() override;
    void SetCursorPos(const CTextDispPos& position) override;
    void SetCursorShape(bool shows, bool block) override;
    void Beep(int value) override;
    bool IsExternal() const override { return true; }

private:
    OutsideDrawing* drawing_;
    std::int32_t handle_;
};

/// Answers a glyph request's size questions; false for an unknown character set or a cell size
/// that is not positive or too large.
struct GlyphRequestSize {
    int bytes_per_row = 0;
    int glyph_count = 0;
    std::size_t buffer_size = 0;
};
bool MeasureGlyphRequest(int character_set, int width, int height, GlyphRequestSize* out);
/// The end code (exclusive) of the glyphs of a character set's font, 0 for an unknown set.
int GlyphEndCode(int character_set);

}  // namespace keswin
