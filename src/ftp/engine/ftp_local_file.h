#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace keswin {
struct IEventManager;
}

namespace keswin::ftp {

/// Windows error numbers that the session shows texts for; local file errors travel as these.
enum LocalFileError : int {
    kFileOk = 0,
    kFileNotFound = 2,
    kPathNotFound = 3,
    kTooManyOpenFiles = 4,
    kAccessDenied = 5,
    kFileExists = 80,
    kDiskFull = 112,
    kInvalidFile = 1006,
};

/// The Windows error number for an errno value.
int LocalFileErrorOf(int errno_value);

/// Text test of auto-sense: 1 when every byte is printable ASCII or white space (TAB, LF, VT, FF, CR),
/// else 2. An empty buffer is text.
int IsTextBuffer(std::span<const std::uint8_t> data);

/// 1 when the first 2048 bytes of a local file are text, else 2 (also when it cannot be read).
int SenseLocalFileType(const std::filesystem::path& path);

/// The local end of one file transfer. The data connection holds one: it creates a download's file
/// with the first data (or empty at the host's positive final reply), turns bare LF into CR LF for a
/// download sensed as text, offers every buffer to the session's character translation, and deletes an
/// incomplete download.
class CFTPLocalFile {
public:
    CFTPLocalFile() = default;
    ~CFTPLocalFile();
    CFTPLocalFile(const CFTPLocalFile&) = delete;
    CFTPLocalFile& operator=(const CFTPLocalFile&) = delete;

    /// Opens for reading, or creates (emptying an old file) for writing. Returns a local file error.
    int Open(const std::filesystem::path& path, bool for_writing);
    /// The file that the next write creates; nothing is created yet.
    void SetPendingName(const std::filesystem::path& path);
    /// Creates the pending file, empty, when no data has created it yet.
    int CreatePending();
    /// Closes the file and deletes it when asked; clears text mode and the pending name.
    void Close(bool remove);

    /// Reads up to `buffer.size()` bytes; `count` receives the number read (0 at the end).
    int Read(std::span<std::uint8_t> buffer, std::size_t& count);
    /// Writes a block (creating the pending file first), with CR LF conversion in text mode.
    int Write(std::span<const std::uint8_t> data);

    bool IsOpen() const { return fd_ >= 0; }
    bool HasPendingName() const { return !pending_.empty(); }
    const std::filesystem::path& PendingName() const { return pending_; }
    bool EndOfFile() const { return end_of_file_; }
    std::int64_t Size() const;
    const std::filesystem::path& Path() const { return path_; }

    void SetTextMode(bool on) { text_mode_ = on; }
    bool TextMode() const { return text_mode_; }
    void SetTranslate(bool on) { translate_ = on; }
    void SetEventManager(IEventManager* manager) { event_manager_ = manager; }

    /// Offers a buffer to the session's character translation ("XlateBufferEvent"); direction 0 for
    /// bytes from the host, 1 for bytes to it.
    void Translate(std::span<std::uint8_t> data, int direction);

private:
    int fd_ = -1;
    std::filesystem::path path_;
    std::filesystem::path pending_;
    bool end_of_file_ = false;
    bool text_mode_ = false;
    bool translate_ = false;
    // The last byte written in text mode, so that a CR at the end of one block still counts for an
    // LF at the start of the next.
    std::uint8_t last_byte_ = 0;
    IEventManager* event_manager_ = nullptr;
    std::vector<std::uint8_t> converted_;
};

}  // namespace keswin::ftp
