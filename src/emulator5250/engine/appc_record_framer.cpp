#include "emulator5250/engine/appc_record_framer.h"

#include <algorithm>

namespace keswin::tn5250 {

bool AppcRecordFramer::Feed(std::span<const std::uint8_t> bytes, const Handler& on_record) {
    bool result = true;
    for (const std::uint8_t b : bytes) {
        record_.push_back(b);
        if (record_.size() == 2) expected_ = std::max<std::size_t>(2, (record_[0] << 8) | record_[1]);
        if (record_.size() >= 2 && record_.size() == expected_) {
            result = on_record(record_);
            Reset();
        }
    }
    return result;
}

void AppcRecordFramer::Reset() {
    record_.clear();
    expected_ = 0;
}

}  // namespace keswin::tn5250
