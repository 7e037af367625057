#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace keswin::tn5250 {

/// Cuts a TN5250 byte stream into records at IAC EOR and undoubles IAC IAC. Bytes may arrive
/// split anywhere. A record may be as long as its 16-bit length allows; anything longer is dropped
/// whole rather than cut, because a cut record would run as if it were complete.
class Tn5250RecordAssembler {
public:
    static constexpr std::size_t kMaxRecord = 65535;
    using Handler = std::function<void(std::span<const std::uint8_t>)>;

    void Feed(std::span<const std::uint8_t> bytes, const Handler& on_record);
    void Reset();

private:
    std::vector<std::uint8_t> record_;
    bool after_iac_ = false;
    bool overflow_ = false;
};

}  // namespace keswin::tn5250
