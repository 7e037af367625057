#pragma once

#include <cstddef>
#include <string_view>

namespace keswin::script {

/// Reads macro source byte by byte; every read past the end gives 0 and stays at the end, so the
/// lexer cannot run off its input. Counts lines from 1.
class SourceReader {
public:
    explicit SourceReader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek(std::size_t ahead = 0) const {
        return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
    }
    char Next() {
        if (AtEnd()) return '\0';
        const char c = text_[pos_++];
        if (c == '\n') ++line_;
        return c;
    }
    int Line() const { return line_; }
    std::size_t Position() const { return pos_; }
    std::string_view Slice(std::size_t from) const { return text_.substr(from, pos_ - from); }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

}  // namespace keswin::script
