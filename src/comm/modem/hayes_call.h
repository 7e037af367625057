#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>

#include "comm/modem/modem_receiver.h"
#include "comm/modem/serial_device.h"
#include "platform/sync.h"

namespace keswin::modem {

/// A call on a Hayes modem: the serial device, and the one thread that reads it. Before the call
/// is connected the thread collects the modem's result lines ("OK", "CONNECT 33600", "BUSY") for
/// the line manager, which waits for them on the UI thread; once connected it hands the host's
/// bytes to the data sink and reports the end of the carrier. The thread blocks in the device
/// while nothing arrives.
class CHayesCall {
public:
    using DataSink = CModemReceiver::DataSink;
    using CarrierLost = std::function<void()>;

    CHayesCall() = default;
    ~CHayesCall();
    CHayesCall(const CHayesCall&) = delete;
    CHayesCall& operator=(const CHayesCall&) = delete;

    /// Opens the device and starts the reader; an errno value or 0.
    int Open(const std::filesystem::path& device, int speed);
    /// Stops the reader, drops DTR and closes the device.
    void Close();
    bool IsOpen() const { return device_.IsOpen(); }

    /// Sends a command line ("ATZ", "ATDT555;"), ended by a carriage return.
    bool Command(std::string_view command);
    /// The next result line, waiting (while the UI keeps running) until one comes, `cancel` is set
    /// or the time passes.
    std::optional<std::string> NextResult(std::chrono::milliseconds timeout, Event* cancel = nullptr);
    /// Forgets result lines that came before.
    void ClearResults();

    /// From now on received bytes go to `sink`; the end of the carrier (the device ending, or the
    /// modem's "NO CARRIER" line) calls `lost` once.
    void EnterDataMode(DataSink sink, CarrierLost lost);
    /// Stops taking bytes while held; the bytes wait in the device.
    void SetHold(bool hold);

    CSerialDevice& Device() { return device_; }

private:
    void ReadLoop(std::stop_token stop);
    void Receive(std::span<const std::uint8_t> bytes);

    CSerialDevice device_;
    std::jthread reader_;
    std::mutex mutex_;
    CModemReceiver receiver_;
    Event result_ready_{Event::Reset::Manual};
    std::atomic<bool> data_mode_{false};
    std::atomic<bool> hold_{false};
    CarrierLost lost_;
    bool lost_reported_ = false;
};

}  // namespace keswin::modem
