#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The SNA client's LU configuration, read once per process from its data library (SNADMOD) and
// handed to the SNA methods. Without the library the record stays unloaded and the methods see no
// LU and no pool.
extern "C" {
/// Loads the record unless it is loaded already.
void EISInitialize();
/// The record when it is loaded, otherwise null.
const std::uint8_t* GetYarvik();
}

namespace keswin::snaludata {

/// The size of the record.
inline constexpr std::size_t kRecordSize = 3892;

/// One LU or pool entry of the record.
struct LuEntry {
    std::string name;
    std::uint16_t kind = 0;  ///< 4: a printer LU
    bool pool = false;
};

/// The entries of a record, with counts and names held to the record's bounds: at most 10 LU
/// entries fit before the pool count, names end within their 9 bytes.
std::vector<LuEntry> ReadLuEntries(std::span<const std::uint8_t> record);

}  // namespace keswin::snaludata
