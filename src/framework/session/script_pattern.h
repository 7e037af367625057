#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace keswin::session {

/// One string that a script wait looks for in host bytes, fed one byte at a time. It finds the
/// string wherever it starts, also when a partial match fails part-way ("aab" in "aaab"): the
/// failure table says how much of the partial match is still good.
class ScriptPattern {
public:
    ScriptPattern(int id, std::string_view text, bool exact);

    /// True when `byte` completes the string.
    bool Feed(std::uint8_t byte);
    int Id() const { return id_; }
    bool Exact() const { return exact_; }

private:
    std::uint8_t Fold(std::uint8_t byte) const;

    int id_;
    bool exact_;
    std::string text_;
    std::vector<std::size_t> failure_;
    std::size_t matched_ = 0;
};

}  // namespace keswin::session
