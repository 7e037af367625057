/*
 * Fills one process-wide record through the entry points of SNADMOD and cuts its bytes into LU and
 * pool entries. EISInitialize fills it under the mutex and sets the loaded flag after a successful
 * read; GetYarvik hands out the address once that flag is set. Nothing here writes the record
 * after that, so the pointer can be read without the lock. ReadLuEntries works on the bytes it is
 * given and shares no state.
 */
#include "comm/snaludata/lu_data.h"

#include <array>
#include <cstring>
#include <memory>
#include <mutex>

#include "comm/base/drivers/driver_library.h"

namespace {

using SbpuInit = std::uint16_t(std::uint8_t* out8, int a, int b, void* parameters, std::uint8_t* work40,
                               std::uint32_t* o1, std::uint32_t* o2, std::uint32_t* o3, std::uint32_t* o4,
                               std::uint32_t* o5);
using SepdcRec = std::uint16_t(std::uint8_t* record, int size, std::uint16_t* word);
using SbpuTerm = void();

// Both tables are a 16-bit count followed by 15-byte entries, the name in bytes 0 to 8 and the
// kind in bytes 9 and 10.
constexpr std::size_t kLuCount = 68;
constexpr std::size_t kLuEntries = 70;
constexpr std::size_t kPoolCount = 224;
constexpr std::size_t kPoolEntries = 226;
constexpr std::size_t kEntrySize = 15;
constexpr std::size_t kNameSize = 9;
constexpr std::size_t kKindOffset = 9;

std::mutex g_mutex;
std::array<std::uint8_t, keswin::snaludata::kRecordSize> g_record{};
bool g_loaded = false;

// Low byte first: 34 12 gives 0x1234.
std::uint16_t Get16(const std::uint8_t* at) {
    return static_cast<std::uint16_t>(at[0] | at[1] << 8);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void EISInitialize() {
    std::lock_guard lock(g_mutex);
    if (g_loaded) return;
    // A library that was not there at the first attempt is looked for again at the next, as every
    // other step of a failed attempt is tried again.
    static std::unique_ptr<keswin::comm::CDriverLibrary> library;
    if (!library || !library->Present())
        library = std::make_unique<keswin::comm::CDriverLibrary>("SNADMOD", "libsnadmod.so");
    auto* init = library->Find<SbpuInit>("sbpuinit_dll");
    auto* read = library->Find<SepdcRec>("sepdcrec");
    auto* term = library->Find<SbpuTerm>("sbputerm");
    if (!init || !read || !term) return;
    std::uint8_t out[8] = {};
    static std::uint8_t parameters[64] = {};
    std::uint8_t work[40] = {};
    static std::uint32_t outputs[5] = {};
    if (init(out, 2, 2, parameters, work, &outputs[0], &outputs[1], &outputs[2], &outputs[3], &outputs[4]) !=
        0)
        return;
    std::uint16_t word = 0;
    if (read(g_record.data(), static_cast<int>(g_record.size()), &word) == 0) g_loaded = true;
    // Pairs with the successful init, so it runs even when the read failed.
    term();
}

extern "C" __attribute__((visibility("default"))) const std::uint8_t* GetYarvik() {
    std::lock_guard lock(g_mutex);
    return g_loaded ? g_record.data() : nullptr;
}

namespace keswin::snaludata {

std::vector<LuEntry> ReadLuEntries(std::span<const std::uint8_t> record) {
    std::vector<LuEntry> entries;
    // The pool count takes bytes 224 and 225, so a shorter record cannot be parsed.
    if (record.size() < kPoolEntries) return entries;
    const auto read = [&](std::size_t count_at, std::size_t first, std::size_t limit, bool pool) {
        // A count above the room is cut: (224 - 70) / 15 gives 10 LUs, and (3892 - 226) / 15 gives
        // 244 pools.
        const std::size_t room = (limit - first) / kEntrySize;
        const std::size_t count = std::min<std::size_t>(Get16(&record[count_at]), room);
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint8_t* entry = &record[first + i * kEntrySize];
            LuEntry e;
            // A name that fills its 9 bytes has no terminator.
            e.name.assign(reinterpret_cast<const char*>(entry),
                          ::strnlen(reinterpret_cast<const char*>(entry), kNameSize));
            e.kind = Get16(entry + kKindOffset);
            e.pool = pool;
            entries.push_back(std::move(e));
        }
    };
    read(kLuCount, kLuEntries, kPoolCount, false);
    read(kPoolCount, kPoolEntries, record.size(), true);
    return entries;
}

}  // namespace keswin::snaludata
