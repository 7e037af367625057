#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace keswin {

/// A 128-bit class or interface identifier, in the registry's text form
/// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" on the outside.
struct Guid {
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::array<std::uint8_t, 8> data4{};

    friend constexpr bool operator==(const Guid&, const Guid&) = default;
    friend constexpr auto operator<=>(const Guid&, const Guid&) = default;

    constexpr bool IsNull() const { return *this == Guid{}; }

    /// Parses the text form, with or without braces, hex digits in either case.
    static constexpr std::optional<Guid> Parse(std::string_view text);

    /// The registry text form with braces and upper-case digits.
    std::string ToString() const;
};

namespace guid_detail {

constexpr int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

constexpr std::optional<std::uint64_t> ReadHex(std::string_view text, std::size_t pos, std::size_t digits) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        const int v = HexValue(text[pos + i]);
        if (v < 0) return std::nullopt;
        value = value * 16 + static_cast<std::uint64_t>(v);
    }
    return value;
}

}  // namespace guid_detail

constexpr std::optional<Guid> Guid::Parse(std::string_view text) {
    if (text.size() == 38) {
        if (text.front() != '{' || text.back() != '}') return std::nullopt;
        text = text.substr(1, 36);
    }
    if (text.size() != 36) return std::nullopt;
    if (text[8] != '-' || text[13] != '-' || text[18] != '-' || text[23] != '-') return std::nullopt;
    Guid g;
    const auto d1 = guid_detail::ReadHex(text, 0, 8);
    const auto d2 = guid_detail::ReadHex(text, 9, 4);
    const auto d3 = guid_detail::ReadHex(text, 14, 4);
    if (!d1 || !d2 || !d3) return std::nullopt;
    g.data1 = static_cast<std::uint32_t>(*d1);
    g.data2 = static_cast<std::uint16_t>(*d2);
    g.data3 = static_cast<std::uint16_t>(*d3);
    constexpr std::size_t kBytePos[8] = {19, 21, 24, 26, 28, 30, 32, 34};
    for (std::size_t i = 0; i < 8; ++i) {
        const auto b = guid_detail::ReadHex(text, kBytePos[i], 2);
        if (!b) return std::nullopt;
        g.data4[i] = static_cast<std::uint8_t>(*b);
    }
    return g;
}

/// A identifier written in source, checked while compiling: `constexpr Guid kX = MakeGuid("{...}");`
consteval Guid MakeGuid(std::string_view text) {
    const auto g = Guid::Parse(text);
    if (!g) throw "malformed identifier";
    return *g;
}

struct GuidHash {
    std::size_t operator()(const Guid& g) const noexcept;
};

}  // namespace keswin
