#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace keswin {

/// Reads host bytes in order and cannot run past the end of what it was given. Every order and
/// command handler of the 3270 and 5250 data streams takes its parameters through one of these.
class HostBytes {
public:
    explicit HostBytes(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool AtEnd() const { return position_ >= bytes_.size(); }
    std::size_t Remaining() const { return bytes_.size() - position_; }
    std::size_t Position() const { return position_; }

    std::optional<std::uint8_t> Next() {
        if (AtEnd()) return std::nullopt;
        return bytes_[position_++];
    }
    std::optional<std::uint8_t> Peek(std::size_t ahead = 0) const {
        if (position_ + ahead >= bytes_.size()) return std::nullopt;
        return bytes_[position_ + ahead];
    }
    /// Two bytes, big-endian.
    std::optional<int> NextWord() {
        if (Remaining() < 2) return std::nullopt;
        const int value = (bytes_[position_] << 8) | bytes_[position_ + 1];
        position_ += 2;
        return value;
    }
    std::optional<std::span<const std::uint8_t>> Take(std::size_t count) {
        if (Remaining() < count) return std::nullopt;
        auto part = bytes_.subspan(position_, count);
        position_ += count;
        return part;
    }
    void Skip(std::size_t count) { position_ = count > Remaining() ? bytes_.size() : position_ + count; }
    std::span<const std::uint8_t> Rest() const { return bytes_.subspan(position_); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

}  // namespace keswin
