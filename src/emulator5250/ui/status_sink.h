#pragma once

#include <cstdint>

namespace keswin::tn5250 {

/// What the 5250 host stream tells the session's operator information line: the indicators, the
/// operator error number, the cursor position, the colours of the line and the display's cell size.
class C5250StatusSink {
public:
    virtual ~C5250StatusSink() = default;
    virtual void SetIndicator(int indicator, bool on) = 0;
    /// Row and column from 0.
    virtual void SetCursorPosition(int row, int column) = 0;
    /// 0 clears the number.
    virtual void SetErrorNumber(int code) = 0;
    /// Foreground and background as 0x00BBGGRR.
    virtual void SetColors(std::uint32_t foreground, std::uint32_t background) = 0;
    /// The text display's cell size changed: the line follows the display font; true when it did.
    virtual bool SizedText(int cell_width, int cell_height) { return false; }
};

}  // namespace keswin::tn5250
