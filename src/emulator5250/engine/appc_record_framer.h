#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace keswin::tn5250 {

/// Cuts the byte stream of an APPC conversation into records by their 2-byte big-endian length
/// (which counts itself). Bytes may arrive split anywhere; a length below 2 ends its record at two
/// bytes, which the data stream then drops as too short.
class AppcRecordFramer {
public:
    /// Processes one record; answers whether it went through without a negative response.
    using Handler = std::function<bool(std::span<const std::uint8_t>)>;

    /// Answers the result of the last record processed, true when none was.
    bool Feed(std::span<const std::uint8_t> bytes, const Handler& on_record);
    void Reset();

private:
    std::vector<std::uint8_t> record_;
    std::size_t expected_ = 0;
};

}  // namespace keswin::tn5250
