#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <span>
#include <string>

namespace keswin::trace {

/// Writes a session's data trace: one block of lines per buffer, with the time, the direction
/// ("->" to the host, "<-" from it), and each 16 bytes as hexadecimal and as text. The file is
/// made readable by its owner only (the data can hold passwords). Safe to call from the two
/// hose threads at once.
class TraceWriter {
public:
    enum class Direction { ToHost, FromHost };

    /// Creates the file (mode 0600, replacing any file of that name); false when it cannot.
    bool Open(const std::filesystem::path& path);
    void Write(Direction direction, std::span<const std::uint8_t> bytes);
    void Close();
    bool IsOpen() const;

    /// The lines of one buffer, without the time stamp (for tests and the writer itself).
    static std::string FormatBlock(Direction direction, std::span<const std::uint8_t> bytes);

private:
    mutable std::mutex mutex_;
    int fd_ = -1;
};

/// A fresh trace file name in `folder`: "trace-YYYYMMDD-HHMMSS.txt", with "-2", "-3", ... when taken.
std::filesystem::path NewTraceFileName(const std::filesystem::path& folder);

}  // namespace keswin::trace
