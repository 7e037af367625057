#pragma once

#include "framework/textdisp/text_disp_buffer.h"

namespace keswin::tn5250 {

/// The text screen of a 5250 session. It draws two attribute bits of the 5250 engine its own way:
/// a run with the underscore (0x0002) or the column separator (0x1000) gets a line under its cells,
/// solid for underscore alone, dashed for both and dotted for column separators alone. Fonts are
/// never underlined. The 5250 host stream makes it; the session view paints it.
class C5250DisplayBuffer final : public CTextDispBuffer {
public:
    using CTextDispBuffer::CTextDispBuffer;

    static constexpr std::uint16_t kUnderscore = 0x0002;
    static constexpr std::uint16_t kColumnSeparator = 0x1000;

    RunColours GetCellColors(std::uint16_t attributes, std::uint8_t colour_pair,
                             std::uint8_t explicit_colours, int absolute_row,
                             bool redirected = false) const override;
};

}  // namespace keswin::tn5250
