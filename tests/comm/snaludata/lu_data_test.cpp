// The LU entries of an SNA configuration record, whole and damaged.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <fstream>

#include "comm/snaludata/lu_data.h"
#include "platform/files.h"
#include "support/temp_home.h"

namespace keswin::snaludata {
namespace {

using Record = std::array<std::uint8_t, kRecordSize>;

// Writes one 15-byte entry at offset `at`. The name gets no terminator and the kind only its low
// byte, so both rely on a record that was zeroed first. A name may take at most 9 bytes, since the
// kind starts at `at + 9`.
void Entry(Record& r, std::size_t at, const char* name, std::uint16_t kind) {
    std::memcpy(&r[at], name, std::strlen(name));
    r[at + 9] = static_cast<std::uint8_t>(kind);
}

TEST(LuData, EntriesAreReadByKindLusBeforePools) {
    Record r{};
    // The count is stored low byte first: with byte 69 zero, this reads as 2. The LU entries
    // follow at 70 and 85, 15 bytes apart.
    r[68] = 2;
    Entry(r, 70, "LU01", 2);
    Entry(r, 85, "PRT01", 4);
    r[224] = 1;
    Entry(r, 226, "POOLA", 2);
    const auto entries = ReadLuEntries(r);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "LU01");
    EXPECT_EQ(entries[1].kind, 4);
    EXPECT_TRUE(entries[2].pool);
    EXPECT_EQ(entries[2].name, "POOLA");
}

TEST(LuData, CountsAndNamesAreHeldToTheRecord) {
    Record r;
    r.fill('X');
    r[68] = 0xFF;
    r[69] = 0x7F;
    r[224] = 0xFF;
    r[225] = 0xFF;
    const auto entries = ReadLuEntries(r);
    std::size_t lus = 0;
    for (const auto& e : entries) {
        lus += e.pool ? 0 : 1;
        EXPECT_LE(e.name.size(), 9u);
    }
    // From offset 70 to the pool count at 224 there are 154 bytes: ten entries of 15, with 4 left
    // over. The claimed count of 0x7FFF must not carry the reader into the pools.
    EXPECT_EQ(lus, 10u) << "only 10 LU entries fit before the pool count";
    EXPECT_EQ(entries.size() - lus, (kRecordSize - 226) / 15);
    EXPECT_TRUE(ReadLuEntries(std::span<const std::uint8_t>(r.data(), 100)).empty());
}

TEST(LuData, WithoutTheConfigurationLibraryNothingIsLoadedAndALaterCallTriesAgain) {
    keswin::testing::TempHome home;  // no "drivers.ini": the default library, which is not installed
    EISInitialize();
    EXPECT_EQ(GetYarvik(), nullptr);
    EISInitialize();
    EXPECT_EQ(GetYarvik(), nullptr);

    // Once the library is there the record loads, and a second call reads nothing again.
    std::ofstream(files::UserDataDir() / "drivers.ini", std::ios::binary)
        << "[Drivers]\r\nSNADMOD=" << KESWIN_SNADMOD_SIM << "\r\n";
    // Opening the same path shares the instance that EISInitialize loads, so `reads` sees its
    // counter. The count of 1 below also shows that the two failed calls read nothing from it.
    void* sim = ::dlopen(KESWIN_SNADMOD_SIM, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(sim, nullptr);
    auto* reads = reinterpret_cast<int (*)()>(::dlsym(sim, "SimSnadmodRecordReads"));
    ASSERT_NE(reads, nullptr);
    EISInitialize();
    const std::uint8_t* record = GetYarvik();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(reads(), 1);
    const auto entries = ReadLuEntries(std::span(record, kRecordSize));
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[2].name, "PRT01");
    EXPECT_EQ(entries[2].kind, 4);
    EISInitialize();
    EXPECT_EQ(reads(), 1);
    EXPECT_EQ(GetYarvik(), record);
}

}  // namespace
}  // namespace keswin::snaludata
