#include "comm/modem/hayes_call.h"

#include <array>

#include "utility/pumping_wait.h"

namespace keswin::modem {

CHayesCall::~CHayesCall() {
    Close();
}

int CHayesCall::Open(const std::filesystem::path& device, int speed) {
    Close();
    if (const int error = device_.Open(device, speed)) return error;
    {
        std::lock_guard lock(mutex_);
        receiver_.Reset();
        lost_reported_ = false;
        lost_ = nullptr;
    }
    data_mode_ = false;
    hold_ = false;
    result_ready_.ResetEvent();
    reader_ = std::jthread([this](std::stop_token stop) { ReadLoop(stop); });
    return 0;
}

void CHayesCall::Close() {
    if (reader_.joinable()) {
        reader_.request_stop();
        device_.Wake();
        device_.Abort();
        reader_.join();
    }
    if (device_.IsOpen()) {
        device_.SetDtr(false);
        device_.Close();
    }
}

bool CHayesCall::Command(std::string_view command) {
    std::string line(command);
    line += '\r';
    return device_.WriteText(line);
}

std::optional<std::string> CHayesCall::NextResult(std::chrono::milliseconds timeout, Event* cancel) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (auto line = receiver_.TakeResult()) {
                if (!receiver_.HasResults()) result_ready_.ResetEvent();
                return line;
            }
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        Waitable* objects[2] = {&result_ready_, cancel};
        const int which = PumpingWait(std::span(objects, cancel ? 2 : 1), left);
        if (which == 1 || which == kWaitCancelled) return std::nullopt;
        if (!device_.IsOpen()) return std::nullopt;
    }
}

void CHayesCall::ClearResults() {
    std::lock_guard lock(mutex_);
    receiver_.ClearResults();
    result_ready_.ResetEvent();
}

void CHayesCall::EnterDataMode(DataSink sink, CarrierLost lost) {
    {
        std::lock_guard lock(mutex_);
        lost_ = std::move(lost);
        // What came after the CONNECT line is the host's first text.
        receiver_.SetSink(std::move(sink));
        data_mode_ = true;
    }
    device_.WatchCarrier(true);
    device_.Wake();
}

void CHayesCall::SetHold(bool hold) {
    hold_ = hold;
    device_.Wake();
}

void CHayesCall::ReadLoop(std::stop_token stop) {
    std::array<std::uint8_t, 1024> buffer{};
    while (!stop.stop_requested()) {
        std::size_t count = 0;
        const bool want = !(data_mode_.load() && hold_.load());
        const ReadResult result = device_.Read(buffer, count, want);
        if (stop.stop_requested()) break;
        if (result == ReadResult::Woken) continue;
        if (result != ReadResult::Data) {
            std::lock_guard lock(mutex_);
            if (data_mode_ && lost_ && !lost_reported_) {
                lost_reported_ = true;
                lost_();
            }
            // A device that ended wakes a waiting dial, which then finds no result.
            result_ready_.Set();
            break;
        }
        Receive(std::span(buffer.data(), count));
    }
}

void CHayesCall::Receive(std::span<const std::uint8_t> bytes) {
    std::lock_guard lock(mutex_);
    const auto outcome = receiver_.Feed(bytes);
    if (outcome.connected) data_mode_ = true;
    if (outcome.result_added) result_ready_.Set();
    if (outcome.carrier_lost && lost_ && !lost_reported_) {
        lost_reported_ = true;
        lost_();
    }
}

}  // namespace keswin::modem
