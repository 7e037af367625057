/*
 * Finds one string in a stream of bytes with the Knuth-Morris-Pratt method, keeping its progress
 * in matched_ between calls.
 */
#include "framework/session/script_pattern.h"

#include "platform/text.h"

namespace keswin::session {

ScriptPattern::ScriptPattern(int id, std::string_view text, bool exact) : id_(id), exact_(exact) {
    text_.reserve(text.size());
    for (const char c : text) text_.push_back(static_cast<char>(Fold(static_cast<std::uint8_t>(c))));
    // Each entry is the length of the longest proper prefix that also ends there: "aab" gives 0,
    // 1, 0.
    failure_.assign(text_.size(), 0);
    std::size_t k = 0;
    for (std::size_t i = 1; i < text_.size(); ++i) {
        while (k > 0 && text_[i] != text_[k]) k = failure_[k - 1];
        if (text_[i] == text_[k]) ++k;
        failure_[i] = k;
    }
}

std::uint8_t ScriptPattern::Fold(std::uint8_t byte) const {
    return exact_ ? byte : static_cast<std::uint8_t>(text::ToUpper1252(static_cast<char>(byte)));
}

bool ScriptPattern::Feed(std::uint8_t byte) {
    // Also protects the indexing below, which needs at least one character.
    if (text_.empty()) return false;
    const char c = static_cast<char>(Fold(byte));
    while (matched_ > 0 && text_[matched_] != c) matched_ = failure_[matched_ - 1];
    if (text_[matched_] == c) ++matched_;
    if (matched_ < text_.size()) return false;
    // Keeps the overlap for the next match: "abab" is found twice in "ababab".
    matched_ = failure_[matched_ - 1];
    return true;
}

}  // namespace keswin::session
