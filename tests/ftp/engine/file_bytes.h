#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace keswin::ftp::testing {

/// A file's bytes, as the tests compare them.
inline std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void WriteAll(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace keswin::ftp::testing
