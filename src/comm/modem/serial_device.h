#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace keswin::modem {

/// What a read from the device brought.
enum class ReadResult { Data, Woken, Closed, Error };

/// A serial device opened for a modem: raw 8-bit line, modem control lines, break, and a wake-up
/// that ends a blocked read from another thread. The line manager owns it for the length of a call;
/// the reader thread reads it, the send thread writes it.
class CSerialDevice {
public:
    CSerialDevice() = default;
    ~CSerialDevice();
    CSerialDevice(const CSerialDevice&) = delete;
    CSerialDevice& operator=(const CSerialDevice&) = delete;

    /// Opens the device at `speed` bits per second; an errno value or 0.
    int Open(const std::filesystem::path& device, int speed);
    void Close();
    bool IsOpen() const { return fd_ >= 0; }

    /// Blocks until bytes arrive, the device ends, or `Wake` is called; with `want_data` false only a
    /// wake-up ends the wait (a held reader leaves the data in the device).
    ReadResult Read(std::span<std::uint8_t> buffer, std::size_t& count, bool want_data = true,
                    std::optional<std::chrono::milliseconds> timeout = std::nullopt);
    /// Ends a `Read` that blocks now or the next one.
    void Wake();

    /// Writes everything, waiting for room in the output queue; false when the device failed or
    /// `Abort` was called (a disconnect ends the write).
    bool WriteAll(std::span<const std::uint8_t> bytes);
    bool WriteText(std::string_view text);
    /// Ends a write that waits for room.
    void Abort();
    void ClearAbort();

    /// The DTR line; false where the device has no modem control lines (a pseudo-terminal).
    bool SetDtr(bool on);
    /// Holds a break condition for `duration`.
    bool SendBreak(std::chrono::milliseconds duration);
    /// Discards what waits in both directions.
    bool Flush();
    /// Resumes output as if XON had been received.
    bool ResumeOutput();
    /// Carrier loss ends reads from now on (the line is no longer local).
    void WatchCarrier(bool on);

private:
    int fd_ = -1;
    int wake_fd_ = -1;
    int abort_fd_ = -1;
};

}  // namespace keswin::modem
