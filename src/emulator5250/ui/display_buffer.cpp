#include "emulator5250/ui/display_buffer.h"

namespace keswin::tn5250 {

RunColours C5250DisplayBuffer::GetCellColors(std::uint16_t attributes, std::uint8_t colour_pair,
                                             std::uint8_t explicit_colours, int absolute_row,
                                             bool redirected) const {
    // The 5250 bit 0x1000 is no outside-drawing flag here, and the underscore is drawn below.
    const std::uint16_t lines = attributes & (kUnderscore | kColumnSeparator);
    RunColours out = CTextDispBuffer::GetCellColors(static_cast<std::uint16_t>(attributes & ~lines),
                                                    colour_pair, explicit_colours, absolute_row, redirected);
    if (lines == 0) return out;
    out.underline = true;
    if (lines == kUnderscore)
        out.line_style = RunLineStyle::Solid;
    else if (lines == kColumnSeparator)
        out.line_style = RunLineStyle::Dotted;
    else
        out.line_style = RunLineStyle::Dashed;
    return out;
}

}  // namespace keswin::tn5250
