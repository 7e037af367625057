/*
 * Formats each traced buffer as a time-stamped hexadecimal block and appends it to the trace file
 * through a plain descriptor. The descriptor is the shared state: -1 means closed, and Open,
 * Write, Close and IsOpen touch it under the mutex. Write builds its text before taking the lock,
 * so the two directions hold each other up just for the output, and their blocks do not mix in the
 * file.
 */
#include "components/trace/trace_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>

namespace keswin::trace {

namespace {

constexpr std::size_t kBytesPerLine = 16;

std::string LocalTime(const char* format, bool milliseconds) {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[64];
    std::size_t length = std::strftime(text, sizeof text, format, &local);
    if (milliseconds) {
        // The clock is read once, so the seconds and the milliseconds belong together: 61234 ms
        // since the epoch gives 61234 % 1000 = 234, written as ".234".
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
        length += static_cast<std::size_t>(
            std::snprintf(text + length, sizeof text - length, ".%03d", static_cast<int>(ms)));
    }
    return std::string(text, length);
}

bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    // One write may take just part of the text; `done` moves on by what it took and the rest is
    // tried again.
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool TraceWriter::Open(const std::filesystem::path& path) {
    std::lock_guard lock(mutex_);
    if (fd_ >= 0) return false;
    // O_NOFOLLOW: a link planted in the trace folder cannot redirect the trace elsewhere.
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) return false;
    // An existing file keeps its mode through O_CREAT: set it.
    if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
        ::close(fd);
        return false;
    }
    // Stored after the mode is set, so no data goes into a file that others might still read.
    fd_ = fd;
    return true;
}

bool TraceWriter::IsOpen() const {
    std::lock_guard lock(mutex_);
    return fd_ >= 0;
}

std::string TraceWriter::FormatBlock(Direction direction, std::span<const std::uint8_t> bytes) {
    std::string out;
    const char* arrow = direction == Direction::ToHost ? "->" : "<-";
    char line[128];
    // Twenty bytes give two lines: offset 0000 with 16 bytes, then offset 0010 with four bytes and
    // twelve three-space gaps, which keep the text column aligned.
    for (std::size_t offset = 0; offset < bytes.size(); offset += kBytesPerLine) {
        const std::size_t count = std::min(kBytesPerLine, bytes.size() - offset);
        int at = std::snprintf(line, sizeof line, "%s %04zX ", arrow, offset);
        for (std::size_t i = 0; i < kBytesPerLine; ++i) {
            at += i < count ? std::snprintf(line + at, sizeof line - at, " %02X", bytes[offset + i])
                            : std::snprintf(line + at, sizeof line - at, "   ");
        }
        at += std::snprintf(line + at, sizeof line - at, "  ");
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint8_t b = bytes[offset + i];
            // Bytes outside 0x20 to 0x7E become dots, so a control code in the data cannot break
            // the line.
            line[at++] = b >= 0x20 && b < 0x7F ? static_cast<char>(b) : '.';
        }
        out.append(line, static_cast<std::size_t>(at));
        out += '\n';
    }
    return out;
}

void TraceWriter::Write(Direction direction, std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return;
    const std::string text = LocalTime("%H:%M:%S", true) + " " +
                             (direction == Direction::ToHost ? "to host" : "from host") + ", " +
                             std::to_string(bytes.size()) + " bytes\n" + FormatBlock(direction, bytes);
    std::lock_guard lock(mutex_);
    // A buffer that arrives after Close finds -1 and is dropped.
    if (fd_ >= 0) WriteAll(fd_, text);
}

void TraceWriter::Close() {
    std::lock_guard lock(mutex_);
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

std::filesystem::path NewTraceFileName(const std::filesystem::path& folder) {
    const std::string stem = "trace-" + LocalTime("%Y%m%d-%H%M%S", false);
    std::filesystem::path path = folder / (stem + ".txt");
    // Names go by the second, so two traces begun in the same second would otherwise share one,
    // and Open would truncate the first.
    for (int n = 2; std::filesystem::exists(path) && n < 1000; ++n)
        path = folder / (stem + "-" + std::to_string(n) + ".txt");
    return path;
}

}  // namespace keswin::trace
