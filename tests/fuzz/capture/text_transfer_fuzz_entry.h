#pragma once

// Host data into a text capture, and a text file as a paste: shared by the libFuzzer target and
// the seed replay test.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "components/capture/text_lines.h"
#include "support/seed_corpus.h"

namespace keswin::fuzzing {

inline std::string WithoutLineEnds(std::string_view text) {
    std::string out;
    std::copy_if(text.begin(), text.end(), std::back_inserter(out),
                 [](char c) { return c != '\r' && c != '\n'; });
    return out;
}

/// The first byte chooses the end-of-line choices, the blank-line text and how the host's bytes
/// are cut; the rest is captured as host data, pasted as a file's text and read as a file list.
inline void FuzzTextTransfer(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return;
    const std::uint8_t choice = data[0];
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());

    // A capture writes the same text however the host's bytes arrive.
    const int capture_end = choice % 5;
    textxr::CaptureTextFilter whole(capture_end);
    const std::string captured = whole.Filter(bytes);
    textxr::CaptureTextFilter pieces(capture_end);
    std::string in_pieces;
    const std::size_t piece = 1 + (choice >> 3) % 7;
    for (std::size_t at = 0; at < bytes.size(); at += piece)
        in_pieces += pieces.Filter(bytes.subspan(at, std::min(piece, bytes.size() - at)));
    Check(in_pieces == captured);
    for (const char c : captured) {
        const auto b = static_cast<std::uint8_t>(c);
        Check(b == '\t' || b == '\r' || b == '\n' || (b >= 0x20 && b != 0x7F));
    }

    // A paste changes line ends and blank lines, and nothing else.
    const int paste_end = (choice >> 3) % 4;
    const std::string_view blank = (choice & 0x80) ? "<blank>" : "";
    const std::string pasted = textxr::PrepareTextForPaste(text, paste_end, blank);
    if (blank.empty()) {
        if (paste_end == static_cast<int>(textxr::PasteEndOfLine::NoSpecial)) Check(pasted == text);
        Check(WithoutLineEnds(pasted) == WithoutLineEnds(text));
    }

    std::string joined;
    for (const auto& path : textxr::SplitFileList(text)) {
        Check(!path.empty() && path.find('|') == std::string::npos);
        joined += path;
    }
    std::string without_bars(text);
    std::erase(without_bars, '|');
    Check(joined == without_bars);
}

}  // namespace keswin::fuzzing
