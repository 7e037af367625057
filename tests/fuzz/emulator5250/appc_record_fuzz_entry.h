#pragma once

// The APPC conversation's record framer: the first byte of the input chooses how the rest is cut
// into pieces, and the records found must be the same as when it arrives whole.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "emulator5250/engine/appc_record_framer.h"
#include "support/seed_corpus.h"

namespace keswin::fuzzing {

using AppcRecords = std::vector<std::vector<std::uint8_t>>;

inline AppcRecords FrameAppc(std::span<const std::uint8_t> bytes, std::size_t piece) {
    keswin::tn5250::AppcRecordFramer framer;
    AppcRecords records;
    const auto take = [&records](std::span<const std::uint8_t> record) {
        records.emplace_back(record.begin(), record.end());
        return records.size() % 5 != 0;
    };
    for (std::size_t at = 0; at < bytes.size(); at += piece)
        framer.Feed(bytes.subspan(at, std::min(piece, bytes.size() - at)), take);
    return records;
}

inline void FuzzAppcRecords(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return;
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    const AppcRecords whole = FrameAppc(bytes, bytes.size() + 1);
    Check(FrameAppc(bytes, 1 + data[0] % 17) == whole);
    std::size_t used = 0;
    for (const auto& record : whole) {
        Check(record.size() >= 2);
        Check(record.size() == std::max<std::size_t>(2, (record[0] << 8) | record[1]));
        used += record.size();
    }
    Check(used <= bytes.size());
}

}  // namespace keswin::fuzzing
