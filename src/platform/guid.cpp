#include "platform/guid.h"

#include <cstdio>
#include <cstring>
#include <functional>

namespace keswin {

std::string Guid::ToString() const {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", data1, data2,
                  data3, data4[0], data4[1], data4[2], data4[3], data4[4], data4[5], data4[6], data4[7]);
    return buffer;
}

std::size_t GuidHash::operator()(const Guid& g) const noexcept {
    std::uint64_t a =
        (static_cast<std::uint64_t>(g.data1) << 32) | (static_cast<std::uint64_t>(g.data2) << 16) | g.data3;
    std::uint64_t b = 0;
    std::memcpy(&b, g.data4.data(), sizeof b);
    return std::hash<std::uint64_t>{}(a ^ (b * 0x9E3779B97F4A7C15ull));
}

}  // namespace keswin
