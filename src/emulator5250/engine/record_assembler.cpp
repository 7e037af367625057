#include "emulator5250/engine/record_assembler.h"

namespace keswin::tn5250 {

namespace {
constexpr std::uint8_t kIac = 0xFF;
constexpr std::uint8_t kEor = 0xEF;
}  // namespace

void Tn5250RecordAssembler::Feed(std::span<const std::uint8_t> bytes, const Handler& on_record) {
    for (const std::uint8_t b : bytes) {
        if (!after_iac_ && b == kIac) {
            after_iac_ = true;
            continue;
        }
        if (after_iac_) {
            after_iac_ = false;
            if (b == kEor) {
                if (!overflow_ && record_.size() > 1) on_record(record_);
                record_.clear();
                overflow_ = false;
                continue;
            }
            // IAC IAC is one data byte 0xFF; after any other byte the IAC is dropped and the
            // byte taken as data.
        }
        if (record_.size() < kMaxRecord)
            record_.push_back(b);
        else
            overflow_ = true;
    }
}

void Tn5250RecordAssembler::Reset() {
    record_.clear();
    after_iac_ = false;
    overflow_ = false;
}

}  // namespace keswin::tn5250
