#pragma once

// The LU configuration record that the SNA client's data library hands over, as the SNA methods
// read it. Shared by the libFuzzer target and the seed replay test.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "comm/snaludata/lu_data.h"
#include "support/seed_corpus.h"

namespace keswin::fuzzing {

inline void CheckLuEntries(std::span<const std::uint8_t> record) {
    const auto entries = snaludata::ReadLuEntries(record);
    std::size_t lus = 0;
    bool pools_begun = false;
    for (const auto& entry : entries) {
        Check(entry.name.size() <= 9 && entry.name.find('\0') == std::string::npos);
        pools_begun |= entry.pool;
        Check(entry.pool == pools_begun);  // LUs first, then pools
        lus += entry.pool ? 0 : 1;
    }
    Check(lus <= 10);
    // Every entry lies in the record: 15 bytes each, the pools from offset 226.
    Check(entries.size() - lus <= (record.size() > 226 ? (record.size() - 226) / 15 : 0));
}

/// The bytes as a record of any length, and as the whole record the library fills (the rest zero).
inline void FuzzLuData(const std::uint8_t* data, std::size_t size) {
    CheckLuEntries(std::span(data, size));
    std::vector<std::uint8_t> record(snaludata::kRecordSize, 0);
    std::copy_n(data, std::min(size, record.size()), record.begin());
    CheckLuEntries(record);
}

}  // namespace keswin::fuzzing
