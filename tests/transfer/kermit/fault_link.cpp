/*
 * Passes reads and writes on to the inner link and applies the listed faults on the way. Positions
 * count dropped data too, so losing one packet does not shift the places of later faults.
 */
#include "fault_link.h"

#include <thread>

namespace keswin::testing {

using transfer::LinkResult;
using transfer::LinkStatus;

LinkResult FaultLink::Read(std::span<std::uint8_t> buffer, std::chrono::milliseconds timeout,
                           std::stop_token stop) {
    LinkResult result = inner_.Read(buffer, timeout, stop);
    if (result.status != LinkStatus::Ok) return result;
    const std::size_t begin = read_offset_;
    read_offset_ += result.count;
    std::size_t kept = result.count;
    for (const Fault& fault : faults_) {
        if (fault.outgoing || fault.index < begin || fault.index >= begin + result.count) continue;
        ++applied_;
        // With begin 10 and a count of 5, a fault at 12 gives position 2; a drop there keeps 2
        // bytes and loses 3.
        const std::size_t at = fault.index - begin;
        if (fault.kind == Kind::Damage) buffer[at] ^= 0x01;
        if (fault.kind == Kind::Drop) kept = at;  // the rest of this read is lost
    }
    result.count = kept;
    // A read that lost all its bytes must not look like a successful one, so it is reported as a
    // time-out.
    if (kept == 0) result.status = LinkStatus::TimedOut;
    return result;
}

LinkResult FaultLink::Write(std::span<const std::uint8_t> data, std::chrono::milliseconds timeout,
                            std::stop_token stop) {
    const std::size_t number = writes_++;
    for (const Fault& fault : faults_) {
        if (!fault.outgoing || fault.index != number) continue;
        ++applied_;
        switch (fault.kind) {
            case Kind::Drop:
                // Reports every byte as sent, so the caller cannot tell from the result that the
                // packet was lost.
                return {LinkStatus::Ok, data.size()};
            case Kind::Damage: {
                std::vector<std::uint8_t> copy(data.begin(), data.end());
                copy[copy.size() / 2] ^= 0x01;
                return inner_.Write(copy, timeout, stop);
            }
            case Kind::Delay:
                std::this_thread::sleep_for(fault.delay);
                // Leaves only the switch, so a later fault in the list can still hit the same
                // write.
                break;
        }
    }
    return inner_.Write(data, timeout, stop);
}

}  // namespace keswin::testing
