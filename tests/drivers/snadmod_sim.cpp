// A simulated SNA configuration library for the tests: an LU record with two display LUs, a printer
// LU and a pool, or a damaged record when KESWIN_SIM_SNADMOD is "damaged".
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#define SIM_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
int g_record_reads = 0;

void Entry(std::uint8_t* at, const char* name, std::uint16_t kind) {
    std::memcpy(at, name, std::strlen(name));
    at[9] = static_cast<std::uint8_t>(kind);
    at[10] = static_cast<std::uint8_t>(kind >> 8);
}
}  // namespace

SIM_EXPORT std::uint16_t sbpuinit_dll(std::uint8_t*, int, int, void*, std::uint8_t*, std::uint32_t*,
                                      std::uint32_t*, std::uint32_t*, std::uint32_t*, std::uint32_t*) {
    return 0;
}

SIM_EXPORT std::uint16_t sepdcrec(std::uint8_t* record, int size, std::uint16_t* word) {
    ++g_record_reads;
    if (size != 3892) return 1;
    std::memset(record, 0, 3892);
    *word = 0;
    const char* mode = std::getenv("KESWIN_SIM_SNADMOD");
    if (mode && std::string(mode) == "damaged") {
        // Counts far beyond the room, and a name without its end.
        record[68] = 0xFF;
        record[69] = 0x7F;
        std::memset(record + 70, 'X', 3892 - 70);
        record[224] = 0xFF;
        record[225] = 0xFF;
        return 0;
    }
    record[68] = 3;
    Entry(record + 70, "LU01", 2);
    Entry(record + 85, "LU02", 2);
    Entry(record + 100, "PRT01", 4);
    record[224] = 2;
    Entry(record + 226, "POOLA", 2);
    Entry(record + 241, "LU01", 2);
    return 0;
}

SIM_EXPORT void sbputerm() {}

/// How often the record was read, for the tests.
SIM_EXPORT int SimSnadmodRecordReads() {
    return g_record_reads;
}
