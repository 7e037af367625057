/*
 * Checks how a map file is parsed from bytes and how its macro text is replaced on disk. The tests
 * build files as header, key records, end mark and text, then damage one part to see where reading
 * stops. Parsing, the stricter header check and the walk over the records are separate steps, so a
 * file can parse and still fail the second or yield fewer records in the third.
 */
#include "framework/emulator/keymap_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "kbo_bytes.h"
#include "platform/files.h"
#include "temp_home.h"

namespace keswin::kbo {
namespace {

using test::EndMark;
using test::Header;
using test::TerminalKeyRecord;

// Holds two key records in front of the text. The header stores the text length in 16 bits, so
// texts must stay below 65536 bytes.
std::vector<std::uint8_t> MapWithText(const std::string& text) {
    auto bytes = Header(static_cast<std::uint16_t>(text.size()));
    TerminalKeyRecord(bytes, 0x70, 0, 0x19);
    TerminalKeyRecord(bytes, 0x71, 0x20, 0x1A);
    EndMark(bytes);
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

TEST(KeymapFile, ReadsHeaderRecordsAndText) {
    const auto bytes = MapWithText("Sub A\r\nEnd Sub\r\n");
    const auto file = KeymapFile::Parse(bytes);
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->HeaderValid());
    EXPECT_EQ(file->macro_text, "Sub A\r\nEnd Sub\r\n");
    const auto records = file->Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].virtual_key, 0x70);
    EXPECT_EQ(records[1].state, 0x20u);
    EXPECT_EQ(records[1].action.size(), 8u);
    // The action part is 8 bytes long and has the key number at byte 5.
    EXPECT_EQ(records[1].action[5], 0x1A);
}

TEST(KeymapFile, RefusesShortHeaderAndLyingTextLength) {
    ReadError error{};
    std::vector<std::uint8_t> short_file(255, 0);
    EXPECT_FALSE(KeymapFile::Parse(short_file, &error));
    EXPECT_EQ(error, ReadError::ShortHeader);

    auto lying = Header(1000);  // says 1000 bytes of text, has 2 bytes after the header
    EndMark(lying);
    EXPECT_FALSE(KeymapFile::Parse(lying, &error));
    EXPECT_EQ(error, ReadError::TextDoesNotFit);
}

TEST(KeymapFile, HeaderOnlyIsAnEmptyMapWithAnEndMark) {
    const auto file = KeymapFile::Parse(Header(0));
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->Records().empty());
    const auto block = file->SessionBlock();
    // The file has no end mark, yet the block gets one: 128 bytes plus two zero bytes make 130.
    ASSERT_EQ(block.size(), 130u);
    EXPECT_EQ(block[128], 0);
    EXPECT_EQ(block[129], 0);
}

TEST(KeymapFile, WalkStopsAtShortOrOverlongRecords) {
    struct Case {
        const char* name;
        std::uint16_t second_length;
    };
    for (const Case c :
         {Case{"shorter than a fixed part and an action", 13}, Case{"running past the end", 400}}) {
        auto bytes = Header(0);
        TerminalKeyRecord(bytes, 0x70, 0, 1);
        const std::size_t second = bytes.size();
        TerminalKeyRecord(bytes, 0x71, 0, 2);
        // Overwrites the second record's length, low byte first: 400 is 0x0190 and becomes 0x90,
        // 0x01.
        bytes[second] = static_cast<std::uint8_t>(c.second_length & 0xFF);
        bytes[second + 1] = static_cast<std::uint8_t>(c.second_length >> 8);
        // A sound record behind the damaged one. The count of 1 below shows that the walk ends
        // there and does not pick up again.
        TerminalKeyRecord(bytes, 0x72, 0, 3);
        const auto file = KeymapFile::Parse(bytes);
        ASSERT_TRUE(file) << c.name;
        EXPECT_EQ(file->Records().size(), 1u) << c.name;
    }
}

TEST(KeymapFile, EditorHeaderChecks) {
    for (const std::uint8_t layout : {0, 6}) {
        auto bytes = Header(0);
        // Parse accepts these layouts; HeaderValid is what turns them down.
        bytes[183] = layout;
        EXPECT_FALSE(KeymapFile::Parse(bytes)->HeaderValid()) << int(layout);
    }
    auto bytes = Header(0, 2);
    EXPECT_FALSE(KeymapFile::Parse(bytes)->HeaderValid());
}

class KeymapFileOnDisk : public ::testing::Test {
protected:
    keswin::testing::TempHome home_;
    // Initialised from home_, so it has to be declared after it.
    std::filesystem::path path_ = home_.Path() / "map.kbo";

    void Write(const std::vector<std::uint8_t>& bytes) {
        std::ofstream(path_, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::string Contents() { return files::ReadFile(path_).value_or(""); }
};

TEST_F(KeymapFileOnDisk, ReplacingTheTextKeepsTheRecords) {
    Write(MapWithText("a much longer macro text than the next one"));
    // The result reports an error, so false means success. The new text is shorter than the old
    // one, which would reveal a leftover tail or a stale length.
    ASSERT_FALSE(ReplaceMacroText(path_, "short"));
    const auto file = KeymapFile::Read(path_);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->macro_text, "short");
    EXPECT_EQ(file->Records().size(), 2u);
    EXPECT_EQ(file->TextLength(), 5);
}

TEST_F(KeymapFileOnDisk, FailedReplacementLeavesTheFileWhole) {
    Write(MapWithText("old"));
    const std::string before = Contents();
    // 70000 exceeds the 16-bit length field, and the refusal must come before the file is touched.
    EXPECT_TRUE(ReplaceMacroText(path_, std::string(70000, 'x')));
    EXPECT_EQ(Contents(), before);
    EXPECT_TRUE(ReplaceMacroText(path_.parent_path() / "missing.kbo", "text"));
}

}  // namespace
}  // namespace keswin::kbo
