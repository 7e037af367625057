#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace keswin::textxr {

/// End-of-line choices of a text capture, in the order of the Capture page's list.
enum class CaptureEndOfLine : int { NoSpecial = 0, SaveCr = 1, SaveCrLf = 2, SaveLf = 3, Default = 4 };
/// End-of-line choices of a paste, in the order of the Paste page's list.
enum class PasteEndOfLine : int { NoSpecial = 0, SendCr = 1, SendCrLf = 2, SendLf = 3 };

/// Turns host data into the text of a "Text Only" capture: printable characters and tabs stay,
/// other control characters go, and each line end (CR, LF or CR LF, also split over two buffers)
/// is written as the chosen end of line ("no special handling" keeps CR and LF as they come).
class CaptureTextFilter {
public:
    explicit CaptureTextFilter(int end_of_line) : end_of_line_(end_of_line) {}
    std::string Filter(std::span<const std::uint8_t> bytes);

private:
    int end_of_line_;
    bool after_cr_ = false;
};

/// The text of a paste as it goes to the session: each line end (CR, LF or CR LF) becomes the
/// chosen one, and a blank line becomes `blank_line_text` when that is not empty. "No special
/// handling" leaves the line ends as they are.
std::string PrepareTextForPaste(std::string_view text, int end_of_line, std::string_view blank_line_text);

/// Splits a paste file list ("a|b|") into its paths; empty entries are skipped.
std::vector<std::string> SplitFileList(std::string_view list);

}  // namespace keswin::textxr
