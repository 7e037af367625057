/*
 * Converts text between the host's line ends and the ones chosen for a capture or a paste, and
 * splits the paste file list. The capture filter works buffer by buffer and remembers a trailing
 * CR between calls, so one filter must see a capture's data in order. The paste functions take
 * their whole input at once and keep no state.
 */
#include "components/capture/text_lines.h"

namespace keswin::textxr {

namespace {

std::string_view CaptureLineEnd(int end_of_line) {
    switch (static_cast<CaptureEndOfLine>(end_of_line)) {
        case CaptureEndOfLine::SaveCr:
            return "\r";
        case CaptureEndOfLine::SaveLf:
            return "\n";
        // Covers SaveCrLf, Default and unknown numbers. Filter does not use the result for
        // NoSpecial.
        default:
            return "\r\n";
    }
}

std::string_view PasteLineEnd(int end_of_line) {
    switch (static_cast<PasteEndOfLine>(end_of_line)) {
        case PasteEndOfLine::SendLf:
            return "\n";
        case PasteEndOfLine::SendCrLf:
            return "\r\n";
        // Covers SendCr and unknown numbers; NoSpecial keeps its own line ends instead.
        default:
            return "\r";
    }
}

}  // namespace

std::string CaptureTextFilter::Filter(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve(bytes.size());
    const bool keep_as_is = end_of_line_ == static_cast<int>(CaptureEndOfLine::NoSpecial);
    const std::string_view line_end = CaptureLineEnd(end_of_line_);
    for (const std::uint8_t b : bytes) {
        if (b == '\r' || b == '\n') {
            if (keep_as_is) {
                out += static_cast<char>(b);
            } else if (b == '\n' && after_cr_) {
                // The LF of a CR LF: the line end was written with the CR.
            } else {
                out += line_end;
            }
            // Only a CR directly before the LF counts: "\r\n\n" is two line ends.
            after_cr_ = b == '\r';
            continue;
        }
        after_cr_ = false;
        // Bytes from 0x80 up are kept as characters; DEL (0x7F) is dropped with the control
        // characters.
        if (b == '\t' || (b >= 0x20 && b != 0x7F)) out += static_cast<char>(b);
    }
    return out;
}

std::string PrepareTextForPaste(std::string_view text, int end_of_line, std::string_view blank_line_text) {
    const bool keep_ends = end_of_line == static_cast<int>(PasteEndOfLine::NoSpecial);
    const std::string_view line_end = PasteLineEnd(end_of_line);
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find_first_of("\r\n", at);
        const std::string_view line = text.substr(at, end == std::string_view::npos ? end : end - at);
        if (end == std::string_view::npos) {
            // A last line without a line end gets none added, and the blank line text is not used
            // for it.
            out += line;
            break;
        }
        std::size_t next = end + 1;
        // CR LF is taken as one line end, otherwise its LF would count as a blank line. With
        // SendCr and "-" for blank lines, "a\r\n\r\nb" becomes "a\r-\rb".
        if (text[end] == '\r' && next < text.size() && text[next] == '\n') ++next;
        out += line.empty() && !blank_line_text.empty() ? blank_line_text : line;
        out += keep_ends ? text.substr(end, next - end) : line_end;
        at = next;
    }
    return out;
}

std::vector<std::string> SplitFileList(std::string_view list) {
    std::vector<std::string> paths;
    while (!list.empty()) {
        const std::size_t bar = list.find('|');
        const std::string_view path = list.substr(0, bar);
        if (!path.empty()) paths.emplace_back(path);
        // The last path needs no bar after it: "a||b" gives "a" and "b".
        if (bar == std::string_view::npos) break;
        list.remove_prefix(bar + 1);
    }
    return paths;
}

}  // namespace keswin::textxr
