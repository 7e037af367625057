#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace keswin::testing {

/// A file that holds every byte value, runs of equal bytes around the repeat limits (prefix
/// characters, control characters and 8-bit bytes among them) and a stretch of noise.
inline std::string AllBytesContent() {
    std::string data;
    for (int pass = 0; pass < 2; ++pass)
        for (int b = 0; b < 256; ++b) data += static_cast<char>(b);
    const unsigned char run_bytes[] = {'A', '#', '~', '&', 0, 1, 13, 0x7F, 0x80, 0x8D, 0xA3, 0xFE, 0xFF, ' '};
    const int run_lengths[] = {1, 2, 3, 4, 93, 94, 95, 96, 188, 189, 300, 1000, 5000};
    for (const unsigned char b : run_bytes)
        for (const int n : run_lengths) {
            data.append(static_cast<std::size_t>(n), static_cast<char>(b));
            data += static_cast<char>(b ^ 0x55);
        }
    std::uint32_t x = 12345;
    for (int i = 0; i < 40000; ++i) {
        x = x * 1103515245u + 12345u;
        data += static_cast<char>(x >> 24);
    }
    return data;
}

inline void WriteContent(const std::filesystem::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

inline std::string ReadContent(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace keswin::testing
