#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace keswin::modem {

/// What a Hayes modem sends, read byte by byte: result lines ("OK", "BUSY", "CONNECT 33600") until
/// a "CONNECT" line, then the host's data, which it watches for the modem's "NO CARRIER" line.
/// Bytes may arrive split anywhere, a CR LF after "CONNECT" included. The call's reader thread
/// feeds it, under the call's lock.
class CModemReceiver {
public:
    using DataSink = std::function<void(std::span<const std::uint8_t>)>;

    /// What one piece of bytes brought.
    struct Outcome {
        bool result_added = false;  ///< a result line was completed
        bool connected = false;     ///< that line was "CONNECT": what follows is the host's data
        bool carrier_lost = false;  ///< the host's data held the line "NO CARRIER"
    };

    /// A longer result line, or line of host data watched for "NO CARRIER", is cut to this.
    static constexpr std::size_t kLineLimit = 256;

    Outcome Feed(std::span<const std::uint8_t> bytes);
    /// From now on the host's data goes to `sink`, starting with what was kept since "CONNECT".
    void SetSink(DataSink sink);
    /// Forgets everything, for a new call.
    void Reset();

    bool Connected() const { return connected_; }
    bool HasResults() const { return !results_.empty(); }
    /// The oldest result line not taken yet.
    std::optional<std::string> TakeResult();
    void ClearResults() { results_.clear(); }

private:
    void Data(std::span<const std::uint8_t> bytes, Outcome& outcome);

    std::deque<std::string> results_;
    std::string line_;       // the result line being read
    std::string kept_;       // host data that came before there was a sink
    std::string data_line_;  // the current line of host data
    DataSink sink_;
    bool connected_ = false;
    bool connect_ended_by_cr_ = false;  // an LF that comes next still belongs to the CONNECT line
};

}  // namespace keswin::modem
