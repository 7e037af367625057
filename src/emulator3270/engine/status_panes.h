#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace keswin::tn3270 {

/// Indicator numbers of the operator information area.
namespace indicator {
inline constexpr int kNotInField = 0;
inline constexpr int kNoRoom = 1;
inline constexpr int kNumeric = 2;
inline constexpr int kSystemLock = 3;
inline constexpr int kKeyboardLocked = 4;
inline constexpr int kInsertMode = 6;
inline constexpr int kNullHandling = 7;
inline constexpr int kSystemAvailable = 9;
inline constexpr int kConnected = 13;
inline constexpr int kSystemLockMask = 12;
inline constexpr int kAttributeSelect = 16;
inline constexpr int kColourSelect = 17;
inline constexpr int kWordWrap = 18;
inline constexpr int kColumnTab = 19;
inline constexpr int kEnterAsNewLine = 20;
inline constexpr int kTypeAhead = 21;
inline constexpr int kCount = 22;
}  // namespace indicator

/// Texts of the status line that come from the module's string table.
namespace status_text {
inline constexpr int kProg = 12731;     // "PROG"
inline constexpr int kNumeric = 12739;  // "NUM"
}  // namespace status_text

inline constexpr int kStatusPanes = 7;
inline constexpr int kAllPanes = 99;
inline constexpr int kCursorPane = 6;
inline constexpr int kErrorPane = 1;

/// The seven pane texts of the 3270 operator information area. The engine sets and clears
/// numbered indicators, program-check numbers and the cursor position here; the status line
/// window draws the texts (glyph bytes of the symbol font) and repaints the pane that each
/// call names.
class C3270StatusPanes {
public:
    /// Loads a text by its string number; the default gives the English texts.
    using TextLoader = std::function<std::string(int id)>;

    C3270StatusPanes();
    void SetTextLoader(TextLoader loader) { loader_ = std::move(loader); }

    /// Answers the pane that changed, or -1 when the indicator has no place on the line.
    int SetIndicator(int number, bool on);
    int SetErrorNumber(int number);
    int SetCursorPosition(int row, int column);

    const std::string& Pane(int pane) const { return panes_[pane]; }
    static int Weight(int pane);
    /// Where a pane starts on a status row of the display that is `columns` wide.
    static int StartColumn(int pane, int columns);

private:
    std::string Text(int id) const;

    std::array<std::string, kStatusPanes> panes_;
    TextLoader loader_;
};

}  // namespace keswin::tn3270
