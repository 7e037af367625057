#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace keswin::tn3270 {

/// Reads host bytes one at a time and cannot run past the end of what it was given.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool AtEnd() const { return position_ >= bytes_.size(); }
    std::size_t Remaining() const { return bytes_.size() - position_; }
    std::size_t Position() const { return position_; }

    std::optional<std::uint8_t> Next() {
        if (AtEnd()) return std::nullopt;
        return bytes_[position_++];
    }
    std::optional<std::uint8_t> Peek() const {
        if (AtEnd()) return std::nullopt;
        return bytes_[position_];
    }
    /// Two bytes big-endian.
    std::optional<int> NextWord() {
        if (Remaining() < 2) return std::nullopt;
        const int value = (bytes_[position_] << 8) | bytes_[position_ + 1];
        position_ += 2;
        return value;
    }
    std::span<const std::uint8_t> Rest() const { return bytes_.subspan(position_); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

}  // namespace keswin::tn3270
