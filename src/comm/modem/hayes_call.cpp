#include "comm/modem/hayes_call.h"

#include <array>

#include "utility/pumping_wait.h"

namespace keswin::modem {

namespace {
constexpr std::string_view kNoCarrier = "NO CARRIER";
constexpr std::size_t kLineLimit = 256;
}  // namespace

CHayesCall::~CHayesCall() {
    Close();
}

int CHayesCall::Open(const std::filesystem::path& device, int speed) {
    Close();
    if (const int error = device_.Open(device, speed)) return error;
    {
        std::lock_guard lock(mutex_);
        results_.clear();
        partial_.clear();
        data_line_.clear();
        lost_reported_ = false;
        sink_ = nullptr;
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
            if (!results_.empty()) {
                std::string line = std::move(results_.front());
                results_.pop_front();
                if (results_.empty()) result_ready_.ResetEvent();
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
    results_.clear();
    result_ready_.ResetEvent();
}

void CHayesCall::EnterDataMode(DataSink sink, CarrierLost lost) {
    {
        std::lock_guard lock(mutex_);
        sink_ = std::move(sink);
        lost_ = std::move(lost);
        // What came after the CONNECT line is the host's first text.
        std::string rest = std::move(partial_);
        partial_.clear();
        data_mode_ = true;
        if (!rest.empty() && sink_) {
            sink_(std::span(reinterpret_cast<const std::uint8_t*>(rest.data()), rest.size()));
        }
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
        const std::span bytes(buffer.data(), count);
        if (data_mode_) {
            DataBytes(bytes);
        } else {
            CommandBytes(bytes);
        }
    }
}

void CHayesCall::CommandBytes(std::span<const std::uint8_t> bytes) {
    std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = static_cast<char>(bytes[i]);
        if (c == '\r' || c == '\n') {
            if (!partial_.empty()) {
                const bool connect = partial_.rfind("CONNECT", 0) == 0;
                results_.push_back(std::move(partial_));
                partial_.clear();
                result_ready_.Set();
                if (connect) {
                    // The host's text may follow at once; it belongs to the data that the call
                    // hands over, not to the result lines.
                    std::size_t next = i + 1;
                    if (next < bytes.size() && bytes[next] == '\n' && c == '\r') ++next;
                    partial_.assign(reinterpret_cast<const char*>(bytes.data() + next), bytes.size() - next);
                    data_mode_ = true;
                    return;
                }
            }
        } else if (partial_.size() < kLineLimit) {
            partial_.push_back(c);
        }
    }
}

void CHayesCall::DataBytes(std::span<const std::uint8_t> bytes) {
    std::lock_guard lock(mutex_);
    if (sink_) {
        sink_(bytes);
    } else {
        partial_.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    bool lost = false;
    for (const std::uint8_t byte : bytes) {
        const char c = static_cast<char>(byte);
        if (c == '\r' || c == '\n') {
            if (data_line_ == kNoCarrier) lost = true;
            data_line_.clear();
        } else if (data_line_.size() < kLineLimit) {
            data_line_.push_back(c);
        }
    }
    if (lost && lost_ && !lost_reported_) {
        lost_reported_ = true;
        lost_();
    }
}

}  // namespace keswin::modem
