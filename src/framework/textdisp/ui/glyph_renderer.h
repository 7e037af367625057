#pragma once

#include "framework/emulator/ui/all_em_view.h"
#include "framework/textdisp/ui/cell_painter.h"

namespace keswin::ui {

/// Answers an outside drawing client's glyph request with the screen face at the requested cell
/// size: the layout, and one monochrome glyph for each code of the set from 32 on. 0 done; 1 for
/// no request, a set without a font or a cell size that is not positive or too large.
int RenderGlyphRequest(CellPainter& painter, int line_mode_row_offset, GlyphRequest* request);

}  // namespace keswin::ui
