#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace keswin::ftp {

/// Cuts received bytes into text lines: LF ends a line, CR is dropped and TAB becomes eight blanks.
/// Bytes may arrive split anywhere; a line of any length arrives whole. The control connection drops
/// a period that begins a line; the data connection keeps it, since it may begin a file name.
class LineAssembler {
public:
    using Handler = std::function<void(std::string_view)>;

    explicit LineAssembler(bool drop_leading_period) : drop_leading_period_(drop_leading_period) {}

    void Feed(std::span<const std::uint8_t> bytes, const Handler& on_line);
    /// Delivers the text after the last LF as a line of its own (the stream has ended).
    void Flush(const Handler& on_line);
    /// Forgets a partly received line.
    void Reset() { line_.clear(); }

private:
    bool drop_leading_period_;
    std::string line_;
};

}  // namespace keswin::ftp
