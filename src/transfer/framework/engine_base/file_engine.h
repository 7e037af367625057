#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace keswin::transfer {

/// Which way a file buffer goes when it is translated.
enum class TranslateDirection : int {
    IntoFile = 0,  ///< received data, before it is written
    FromFile = 1,  ///< file data, after it was read, before it goes to the host
};

/// Result of a file read: bytes read (0 at the end of the file), or a failure.
struct FileRead {
    std::size_t count = 0;
    bool ok = true;
};

/// The local files of a transfer, as a protocol engine sees them: the batch to send, the file that
/// is open, reads and writes by the buffer, and the date of a received file. Every buffer passes
/// the translation callback (the session's character translation) on its way.
class FileEngine {
public:
    using Translation = std::function<void(std::span<std::uint8_t> buffer, TranslateDirection direction)>;

    FileEngine() = default;
    FileEngine(const FileEngine&) = delete;
    FileEngine& operator=(const FileEngine&) = delete;
    virtual ~FileEngine() = default;

    void SetTranslation(Translation translation) { translation_ = std::move(translation); }

    /// The files to send, in order.
    virtual void SetSendList(std::vector<std::filesystem::path> files) = 0;
    /// The next file of the batch that exists as a regular file, or nullopt when none remains.
    virtual std::optional<std::filesystem::path> NextFile() = 0;

    /// Opens a file to send; false when it cannot be opened. `size` gets its length.
    virtual bool OpenForRead(const std::filesystem::path& path, std::int64_t* size) = 0;
    /// Opens a received file under `name` (a bare name or a local path); the path that was opened,
    /// or nullopt when it cannot be.
    virtual std::optional<std::filesystem::path> OpenForWrite(const std::filesystem::path& name) = 0;

    /// Reads the next buffer of the open file and translates it.
    FileRead Read(std::span<std::uint8_t> buffer);
    /// Translates `buffer` in place and writes it to the open file; false on a write error.
    bool Write(std::span<std::uint8_t> buffer);

    /// The time stamp that a received file gets when it is closed (seconds since the epoch).
    virtual void SetDate(std::int64_t seconds) = 0;
    /// Closes the open file (if any); false when flushing or closing failed.
    virtual bool Close() = 0;
    virtual bool IsOpen() const = 0;

protected:
    virtual FileRead DoRead(std::span<std::uint8_t> buffer) = 0;
    virtual bool DoWrite(std::span<const std::uint8_t> buffer) = 0;

private:
    Translation translation_;
};

}  // namespace keswin::transfer
