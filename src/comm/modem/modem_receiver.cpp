#include "comm/modem/modem_receiver.h"

#include <string_view>

namespace keswin::modem {

namespace {
constexpr std::string_view kConnect = "CONNECT";
constexpr std::string_view kNoCarrier = "NO CARRIER";
constexpr std::uint8_t kCr = '\r', kLf = '\n';
}  // namespace

CModemReceiver::Outcome CModemReceiver::Feed(std::span<const std::uint8_t> bytes) {
    Outcome outcome;
    std::size_t i = 0;
    for (; i < bytes.size() && !connected_; ++i) {
        const std::uint8_t b = bytes[i];
        if (b != kCr && b != kLf) {
            if (line_.size() < kLineLimit) line_.push_back(static_cast<char>(b));
            continue;
        }
        if (line_.empty()) continue;
        connected_ = line_.starts_with(kConnect);
        connect_ended_by_cr_ = connected_ && b == kCr;
        outcome.connected = connected_;
        outcome.result_added = true;
        results_.push_back(std::move(line_));
        line_.clear();
    }
    if (connected_) Data(bytes.subspan(i), outcome);
    return outcome;
}

void CModemReceiver::Data(std::span<const std::uint8_t> bytes, Outcome& outcome) {
    if (connect_ended_by_cr_ && !bytes.empty()) {
        connect_ended_by_cr_ = false;
        if (bytes.front() == kLf) bytes = bytes.subspan(1);
    }
    if (bytes.empty()) return;
    if (sink_) {
        sink_(bytes);
    } else {
        kept_.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    for (const std::uint8_t b : bytes) {
        if (b == kCr || b == kLf) {
            if (data_line_ == kNoCarrier) outcome.carrier_lost = true;
            data_line_.clear();
        } else if (data_line_.size() < kLineLimit) {
            data_line_.push_back(static_cast<char>(b));
        }
    }
}

void CModemReceiver::SetSink(DataSink sink) {
    sink_ = std::move(sink);
    // A call is online once its data has a taker, whatever the modem said.
    if (!connected_) {
        kept_ = std::move(line_);
        line_.clear();
        connected_ = true;
    }
    std::string kept = std::move(kept_);
    kept_.clear();
    if (!kept.empty() && sink_)
        sink_(std::span(reinterpret_cast<const std::uint8_t*>(kept.data()), kept.size()));
}

void CModemReceiver::Reset() {
    *this = CModemReceiver();
}

std::optional<std::string> CModemReceiver::TakeResult() {
    if (results_.empty()) return std::nullopt;
    std::string line = std::move(results_.front());
    results_.pop_front();
    return line;
}

}  // namespace keswin::modem
