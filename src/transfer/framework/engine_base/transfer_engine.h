#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "transfer/framework/engine_base/com_link.h"
#include "transfer/framework/engine_base/file_engine.h"
#include "transfer/framework/engine_base/transfer_monitor.h"
#include "transfer/framework/engine_base/transfer_status.h"

namespace keswin::transfer {

/// The base of the transfer protocol engines: it holds the link, the monitor, the file engine and
/// the status record of one transfer and gives the protocols their timed reads and writes, the
/// abort check, status texts, opening of files and the clean-up after a transfer. Input is read
/// from the link by the buffer and handed out by the byte; every wait blocks on the link and ends
/// on the monitor's abort. Used on one thread only.
class TransferEngine {
public:
    /// What `ReadByte` answers when no byte came.
    static constexpr int kReadTimedOut = -1;
    static constexpr int kReadAborted = -2;

    TransferEngine(ComLink& link, TransferMonitor& monitor, FileEngine& files);
    TransferEngine(const TransferEngine&) = delete;
    TransferEngine& operator=(const TransferEngine&) = delete;
    virtual ~TransferEngine() = default;

    const TransferStatus& Status() const { return status_; }

    /// The pause after a failed transfer before the engine returns (one second); tests shorten it.
    void SetFailurePause(std::chrono::milliseconds pause) { failure_pause_ = pause; }

protected:
    /// The next input byte (0..255), waiting at most `timeout`; kReadTimedOut when nothing came
    /// (also when the link is closed), kReadAborted when the transfer was aborted.
    int ReadByte(std::chrono::milliseconds timeout);
    /// Writes a whole buffer within `timeout`; false (status `failure_code` unless aborted) when
    /// it did not complete. With `check_abort` an abort stops it first.
    bool WriteBuffer(std::span<const std::uint8_t> data, bool check_abort, std::chrono::milliseconds timeout,
                     int failure_code);

    /// Reports progress; when the monitor asks to abort, the status becomes its code, "Transfer
    /// aborted..." is reported, the clean-up runs and the answer is true. False when the status is
    /// already a failure.
    bool AbortCheck();
    bool Aborted() const { return status_.status != kTransferOk; }

    /// Hands a status text to the monitor.
    void StatusText(std::string_view text) { monitor_.Message(text); }

    /// Closes the open file; after a failure empties both link directions and pauses.
    void CleanUp();
    /// Sets a failure status (the first one sticks).
    void Fail(int code) {
        if (status_.status == kTransferOk) status_.status = code;
    }

    /// Opens `path` to send; false after a failure (-902 and the clean-up).
    bool OpenSendFile(const std::filesystem::path& path);
    /// Opens a received file; false after a failure (-902 and the clean-up).
    bool OpenReceiveFile(const std::filesystem::path& name);

    /// Reads and drops input until `quiet` passes without a byte (or the transfer is aborted), at
    /// most three times that long.
    void Drain(std::chrono::milliseconds quiet);
    /// Drops input that has been read from the link but not yet used, and the link's own.
    void ClearInput();

    ComLink& link_;
    TransferMonitor& monitor_;
    FileEngine& files_;
    TransferStatus status_;

private:
    // Input is taken from the link this much at a time.
    static constexpr std::size_t kInputBufferSize = 16 * 1024;

    std::vector<std::uint8_t> input_;
    std::size_t input_pos_ = 0;
    std::size_t input_end_ = 0;
    std::chrono::milliseconds failure_pause_{1000};
    bool failure_cleaned_ = false;
};

/// printf-style formatting into a string of any length.
std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace keswin::transfer
