#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "framework/textdisp/display_output.h"
#include "framework/textdisp/display_surface.h"
#include "framework/textdisp/terminal_model.h"
#include "framework/textdisp/text_disp_cell.h"
#include "framework/textdisp/text_disp_colors.h"
#include "framework/textdisp/text_disp_options.h"
#include "framework/textdisp/text_disp_page.h"

namespace keswin {

class CTranslationTables;
class CTextDispSelection;

/// Timer identifiers of the session view.
namespace viewtimer {
inline constexpr int Blink = 7, CursorMove = 6, AutoScroll = 17;
}  // namespace viewtimer

/// How the line under a run of cells is drawn, when it has one.
enum class RunLineStyle { Solid, Dashed, Dotted };

/// The run attributes that decide how a run of cells is painted.
struct RunColours {
    ColorRef foreground = 0;
    ColorRef background = 0;
    bool underline = false;
    RunLineStyle line_style = RunLineStyle::Solid;
    bool hidden = false;  ///< drawn in the background colour (concealed, or blink off phase)
};

/// The text screen of one session: up to five pages of cells, the first with scroll-back history;
/// the caret, the blink state, the selection of each page, the colour block and the display
/// options. The engines write through it; it collects every change in a dirty rectangle of the view
/// and reports it to the display output. Owned by the terminal host object; the text display view
/// paints it.
class CTextDispBuffer {
public:
    CTextDispBuffer(DisplaySurface* surface, CDisplayOutput* output, CTranslationTables* tables,
                    DisplayBufferSite* site, const ColourPersonality& colours = Colours3270());
    virtual ~CTextDispBuffer();

    // Model and size.
    void SetTerminalModel(const TerminalModel& model);
    /// 0 when refused or unchanged; else the previous row count when the rows changed, else 0.
    int SetScreenSize(int rows, int columns);
    void LayoutPage();
    void ApplyOptions();
    int visible_rows() const { return visible_rows_; }
    int visible_columns() const { return visible_columns_; }
    int max_rows() const { return max_rows_; }
    int max_columns() const { return max_columns_; }
    const TerminalModel* model() const { return model_; }

    // Cells. Positions are screen positions unless named absolute.
    virtual bool PutCell(const CTextDispPos& position, const CTextDispCell& cell, bool respect_protection);
    /// Stores a cell as it is, for an engine's display glue that keeps its own blink registration:
    /// no comparison, no selection removal, no blink counting.
    bool StoreCell(const CTextDispPos& position, const CTextDispCell& cell);
    /// Registers or unregisters a blinking cell with its row and the page (the timer follows).
    void AddBlinkingCell(const CTextDispPos& position);
    void RemoveBlinkingCell(const CTextDispPos& position);
    /// Writes a run of cells of a screen row as an engine's display glue reports them: changed
    /// cells (all with `force`) are stored, their blinking counted, invalidated and reported to the
    /// display output. A selection on the page goes first. Answers the number of cells written.
    int WriteCells(int screen_row, int first_column, std::span<const CTextDispCell> cells,
                   bool force = false);
    /// An engine's batch of writes is complete: repaints what changed and closes the output's batch.
    void EndCellUpdate();
    /// Keeps the screen in the history when the page has history and the screen holds text; with
    /// `skip_duplicate` a screen equal to the last screenful of history is not kept twice. A
    /// selection on the screen moves with it; the history copy is never selected.
    void CaptureScreenToHistory(bool skip_duplicate);
    void WriteCharacter(CTextDispPos& position, const CTextDispCell& cell, bool respect_protection);
    bool InsertCells(const CTextDispPos& position, int end_column, int count, bool defer_repaint);
    void FillRegion(const CTextDispPos& start, const CTextDispPos& end, bool only_unprotected,
                    const CTextDispRegion* region, const CTextDispCell* cell, bool character_only);
    void ClearScreen();
    void CopyScreenToScrollBack();
    void SaveScreenToScrollBack(bool stop_blink);
    void SetScreenTop(int absolute_row);
    void SwapRows(int absolute_a, int absolute_b);
    void ScrollRegion(const CTextDispRegion& region, int lines);
    void SetFixedRow(int screen_row, bool fixed);

    /// The cell at a screen position, or null outside the screen.
    const CTextDispCell* CellAt(int screen_row, int column) const;
    const CTextDispCell* CellAtAbsolute(int absolute_row, int column) const;
    CTextDispRow* RowAtAbsolute(int absolute_row) { return page().Row(absolute_row); }
    const CTextDispRow* RowAtAbsolute(int absolute_row) const { return page().Row(absolute_row); }

    // Pages.
    CTextDispPage& page() { return *pages_[static_cast<std::size_t>(current_page_)]; }
    const CTextDispPage& page() const { return *pages_[static_cast<std::size_t>(current_page_)]; }
    CTextDispPage* PageAt(int index);
    int current_page() const { return current_page_; }
    int page_count() const { return page_count_; }
    bool SelectPage(int index);
    bool NextPage() { return SelectPage(current_page_ + 1); }
    bool PrevPage() { return current_page_ > 0 && SelectPage(current_page_ - 1); }
    CTextDispSelection& GetSelection();

    // Scroll-back.
    static int HistoryRows(int size, int max_columns, int visible_rows);
    void SetScrollBackSize(int size);
    void ApplyScrollBack();
    void ClearHistory();
    void UpdateScrollBars();
    int OnVScroll(int code, int value);
    int OnHScroll(int code, int value);
    void SetVScrollPos(int position);
    void SetHScrollPos(int position);

    // Caret.
    bool MoveCursor(int row, int column, bool reposition = true);
    CTextDispPos cursor() const { return {page().caret.row, page().caret.column, page().caret.flags}; }
    void UpdateCaret();
    void RepositionCaret();
    void ShowCaret();
    void HideCaret();
    /// The operator's other cursor shape: underline for a block and block for an underline,
    /// while `on`. The stored cursor style stays as it is.
    void SetAlternateCursor(bool on);
    bool alternate_cursor() const { return alternate_cursor_; }
    void RequestCursorInView() { cursor_into_view_ = true; }

    // Blink.
    bool OnTimer(int id);
    int blink_phase() const { return page().blink.phase; }
    bool blink_timer_running() const { return page().blink.timer != 0; }
    int blinking_cells() const { return page().blink.total; }

    // Hot links.
    int MarkHotLinks(int kind, int row, int first, int last);
    /// The kind of the marked link under a point (1 Internet, 2 e-mail), with its screen cell.
    int HotLinkAt(int x, int y, int* row, int* column) const;

    // Geometry and painting.
    void RecalcLayout(bool force);
    void RequestFullRelayout() { full_relayout_ = true; }
    int cell_width() const { return cell_width_; }
    int cell_height() const { return cell_height_; }
    /// The row offset of line mode that an outside drawing client is told with its glyphs.
    int line_mode_row_offset() const { return line_mode_row_offset_; }
    const PixelRect& text_rect() const { return text_rect_; }
    CTextDispPos PointToCell(int x, int y, bool page_relative) const;
    CTextDispPos PointToScreenCell(int x, int y) const;
    std::pair<int, int> CellToPoint(int absolute_row, int column) const;
    void InvalidateCells(int absolute_row, int first, int last, bool send);
    void UpdateView(bool whole, bool resend);
    void RedrawCells(int screen_row, int first, int last);
    const PixelRect& dirty_rect() const { return dirty_; }
    /// Foreground, background and flags for painting a run of cells with these attributes. A
    /// personality's buffer may draw some of its attribute bits its own way.
    virtual RunColours GetCellColors(std::uint16_t attributes, std::uint8_t colour_pair,
                                     std::uint8_t explicit_colours, int absolute_row,
                                     bool redirected = false) const;
    void ShowScreen(bool shown);
    bool screen_shown() const { return screen_shown_; }
    void ToggleWideDisplay();

    CTextDispOptions& options() { return options_; }
    CTextDispColors& colors() { return colors_; }
    const CTextDispColors& colors() const { return colors_; }
    CTranslationTables* translation_tables() const { return tables_; }
    CDisplayOutput* output() const { return output_; }
    DisplaySurface* surface() const { return surface_; }
    DisplayBufferSite* site() const { return site_; }
    int ReadWriteConfig(IConfigReadWrite* config);

    /// The erase cell: a blank with the erase attributes.
    CTextDispCell EraseCell() const;

private:
    void EnsurePages();
    void AllocateRing(CTextDispPage& page, int history_rows);
    void StartBlink(CTextDispPage& page);
    void StopBlink(CTextDispPage& page);
    void ChangeBlinkCount(CTextDispRow& row, int delta);
    void ReportRow(int absolute_row, int first, int last);
    void ClampCursor();
    int RetainedRows(const CTextDispPage& page) const;

    DisplaySurface* surface_;
    CDisplayOutput* output_;
    CTranslationTables* tables_;
    DisplayBufferSite* site_;
    CTextDispColors colors_;
    CTextDispOptions options_;

    PixelRect text_rect_;
    PixelRect last_client_;
    PixelRect dirty_;
    int page_count_ = 1;
    int current_page_ = 0;
    std::array<std::unique_ptr<CTextDispPage>, 5> pages_;
    int hot_link_marks_ = 0;
    int visible_rows_ = 0, visible_columns_ = 0;
    int max_rows_ = 0, max_columns_ = 0;
    bool size_set_ = false;
    bool cursor_into_view_ = false;
    bool insert_ = false;
    bool screen_shown_ = true;
    bool alternate_cursor_ = false;
    bool relayout_ = false;
    bool full_relayout_ = false;
    const TerminalModel* model_ = nullptr;
    int cell_width_ = 8, cell_height_ = 16;
    int line_mode_row_offset_ = 0;
    CTextDispRow spare_;
};

}  // namespace keswin
