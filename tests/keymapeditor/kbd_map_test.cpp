// The editor's map file: reading with its refusals, writing through one rename, the backup of an
// older map, and the macro text's 16-bit limit.

#include <gtest/gtest.h>

#include <fstream>

#include "platform/files.h"
#include "temp_home.h"
#include "test_maps.h"

namespace keswin::testing {
namespace {

namespace fs = std::filesystem;
using kbmed::KbdMap;

// The stream is a temporary, so the file is closed, with its bytes written out, before the
// function returns and a map reads it. An existing file is emptied first, which lets one name be
// used for several cases.
void WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A file that is not there gives a text of its own, so a comparison with a saved map fails visibly
// instead of passing for an empty file.
std::string ReadAll(const fs::path& path) {
    return files::ReadFile(path).value_or("<missing>");
}

// No converter is set here. A test that wants older macro text converted has to fill in the
// convert member itself.
kbmed::ConversionContext Context(int kind = kbmed::kIbm3270) {
    kbmed::ConversionContext context;
    context.terminal_kind = kind;
    return context;
}

TEST(KbdMapFile, EmptyMapIsHeaderAndEndMarkBothWays) {
    TempDir dir;
    KbdMap map;
    map.Reset(kbmed::kIbm3270);
    // Read and Write return an optional message id, empty on success, hence ASSERT_FALSE for a
    // call that has to work.
    ASSERT_FALSE(map.Write(dir.Path() / "empty.kbo", kbmed::kIbm3270, false));
    const std::string bytes = ReadAll(dir.Path() / "empty.kbo");
    // 256 header bytes and the two zero bytes that end the record list.
    ASSERT_EQ(bytes.size(), 258u);
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[189]), 2);  // the 3270 family
    // Byte 194 is the format mark: 1 in a current map, 0 in an older one.
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[194]), 1);
    EXPECT_EQ(bytes.substr(0, 3), "\r\n\x1A");  // an empty name, then the line end and 0x1A

    KbdMap read;
    // Starts as true so that Read has to clear it; a Read that left the flag alone would fail the
    // check below.
    bool older = true;
    ASSERT_FALSE(read.Read(dir.Path() / "empty.kbo", Context(), &older));
    EXPECT_FALSE(older);
    EXPECT_TRUE(read.records().empty());
}

TEST(KbdMapFile, RefusesDamagedFilesAndKeepsTheMapItHad) {
    TempDir dir;
    std::vector<std::uint8_t> good;
    test::TerminalKeyRecord(good, 13, 0, 119);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        unsigned message;
    };
    // Each change is made to a fresh copy of a valid one-record map, so the refusal can only come
    // from the bytes that the case alters.
    auto with = [&](auto change) {
        auto bytes = MapFile(good);
        change(bytes);
        return bytes;
    };
    std::vector<std::uint8_t> past_end;
    ActionRecord(past_end, 65, 0, {4, 'a', 0, 0});
    past_end[0] = 200;  // the record claims more bytes than the file has
    // The string item 4 lacks the zero after its text and the zero that closes the list; compare
    // the complete {4, 'a', 0, 0} above.
    std::vector<std::uint8_t> unterminated;
    ActionRecord(unterminated, 65, 0, {4, 'a', 'b'});
    // Two messages are kept apart: a whole header with impossible contents is NotValid, while 100
    // bytes, less than the 256 of a header, is CannotRead, the same as a missing file.
    const Case cases[] = {
        {"layout 6", with([](auto& b) { b[183] = 6; }), kbmed::t::NotValid.id},
        {"layout 0", with([](auto& b) { b[183] = 0; }), kbmed::t::NotValid.id},
        {"Num Lock 2", with([](auto& b) { b[185] = 2; }), kbmed::t::NotValid.id},
        {"text longer than the file", with([](auto& b) { b[192] = 0xFF, b[193] = 0x7F; }),
         kbmed::t::NotValid.id},
        {"record past the end", MapFile(past_end), kbmed::t::NotValid.id},
        {"text without terminator", MapFile(unterminated), kbmed::t::NotValid.id},
        {"short header", std::vector<std::uint8_t>(100, 0), kbmed::t::CannotRead.id},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KbdMap map;
        map.Reset(kbmed::kIbm3270);
        // One record is in the map before the read. If Read cleared the map or stored records
        // before it had checked the whole file, the count of 1 below would change.
        map.records().push_back(Record(112, 0, {0, 0}));
        WriteBytes(dir.Path() / "bad.kbo", c.bytes);
        const auto failure = map.Read(dir.Path() / "bad.kbo", Context(), nullptr);
        // Must be an ASSERT: the next line dereferences the optional.
        ASSERT_TRUE(failure);
        EXPECT_EQ(*failure, c.message);
        EXPECT_EQ(map.records().size(), 1u);
    }
    KbdMap map;
    EXPECT_EQ(map.Read(dir.Path() / "missing.kbo", Context(), nullptr), kbmed::t::CannotRead.id);
}

TEST(KbdMapFile, SpecialFunctionsTwoAndThreeAloneAreDroppedOthersKept) {
    TempDir dir;
    std::vector<std::uint8_t> records;
    // An action list holds items, each led by its kind. Kind 5 is a special function with its
    // number next, so this list is function 2 and nothing else.
    ActionRecord(records, 107, 0x1000, {5, 2, 0, 0});
    ActionRecord(records, 109, 0x1000, {5, 3, 0, 0});
    ActionRecord(records, 144, 0x20, {5, 1, 0, 0});
    test::TerminalKeyRecord(records, 114, 0, 3);
    WriteBytes(dir.Path() / "m.kbo", MapFile(records, "Sub A\nEnd Sub\n"));
    KbdMap map;
    ASSERT_FALSE(map.Read(dir.Path() / "m.kbo", Context(), nullptr));
    // Of the four records, keys 107 and 109 are dropped. Key 144, with function 1, moves to the
    // front, and the macro text behind the records is still found.
    ASSERT_EQ(map.records().size(), 2u);
    EXPECT_EQ(map.records().front().virtual_key, 144);
    EXPECT_EQ(map.macro_text(), "Sub A\nEnd Sub\n");

    // Saved and read again, the map keeps what it had.
    ASSERT_FALSE(map.Write(dir.Path() / "m.kbo", kbmed::kIbm3270, false));
    // A new object, so that what it holds can only have come from the saved file.
    KbdMap again;
    ASSERT_FALSE(again.Read(dir.Path() / "m.kbo", Context(), nullptr));
    EXPECT_EQ(again.records().size(), 2u);
    EXPECT_EQ(again.records().back().action, map.records().back().action);
    EXPECT_EQ(again.macro_text(), map.macro_text());
}

TEST(KbdMapFile, FailedSaveLeavesTheOldFileByteForByte) {
    TempDir dir;
    const fs::path path = dir.Path() / "keep.kbo";
    std::vector<std::uint8_t> records;
    test::TerminalKeyRecord(records, 114, 0, 3);
    WriteBytes(path, MapFile(records));
    const std::string before = ReadAll(path);

    KbdMap map;
    ASSERT_FALSE(map.Read(path, Context(), nullptr));
    // The largest 16-bit length is 65535. Writing 70000 cut to 16 bits would store 4464 and lose
    // the rest of the text, so the save has to be refused.
    map.macro_text().assign(70000, 'x');  // more than the 16-bit length can say
    EXPECT_EQ(map.Write(path, kbmed::kIbm3270, false), kbmed::t::CannotWrite.id);
    EXPECT_EQ(ReadAll(path), before);
    // The failed save leaves the text in memory uncut, so the user's macros are still there to be
    // shortened.
    EXPECT_EQ(map.macro_text().size(), 70000u);

    // A folder in the way of the map's name: the write fails, nothing else is touched.
    map.macro_text().clear();
    // The long text was cleared just before, so now only the folder can make the write fail.
    fs::create_directory(dir.Path() / "taken.kbo");
    EXPECT_EQ(map.Write(dir.Path() / "taken.kbo", kbmed::kIbm3270, false), kbmed::t::CannotWrite.id);
    EXPECT_EQ(map.Write({}, kbmed::kIbm3270, false), kbmed::t::CannotWrite.id);
    std::size_t leftovers = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.Path())) ++leftovers;
    EXPECT_EQ(leftovers, 2u);  // keep.kbo and the folder, no temporary file
}

TEST(KbdMapFile, OlderMapKeepsBackupAndIsWrittenInTheCurrentFormat) {
    TempDir dir;
    const fs::path path = dir.Path() / "old.kbo";
    std::vector<std::uint8_t> records;
    // Item kind 1 is one of the older actions that reading turns into a generated macro.
    ActionRecord(records, 112, 0, {1, 'A', 0});
    WriteBytes(path, MapFile(records, "", 0));
    const std::string original = ReadAll(path);

    KbdMap map;
    bool older = false;
    ASSERT_FALSE(map.Read(path, Context(kbmed::kVt), &older));
    EXPECT_TRUE(older);
    // The last argument asks for a backup, which takes the map's name with the extension .bak.
    ASSERT_FALSE(map.Write(path, kbmed::kVt, true));
    EXPECT_EQ(ReadAll(dir.Path() / "old.bak"), original);
    const std::string saved = ReadAll(path);
    // The file had no macro text of its own to convert, so it is saved with the current mark even
    // though no converter was given.
    EXPECT_EQ(static_cast<std::uint8_t>(saved[194]), 1);

    // A second save replaces the backup by the previous current-format file.
    ASSERT_FALSE(map.Write(path, kbmed::kVt, true));
    // There is one backup name, so after two saves old.bak no longer holds the older-format
    // original.
    EXPECT_EQ(ReadAll(dir.Path() / "old.bak"), saved);
}

TEST(KbdMapFile, OlderTextThatCouldNotBeConvertedStaysMarkedOlder) {
    TempDir dir;
    const fs::path path = dir.Path() / "vsl.kbo";
    WriteBytes(path, MapFile({}, "send \"x\"\r\n", 0));
    KbdMap map;
    ASSERT_FALSE(map.Read(path, Context(), nullptr));  // no converter given
    EXPECT_TRUE(map.text_unconverted());
    ASSERT_FALSE(map.Write(path, kbmed::kIbm3270, true));
    // The mark has to stay 0 while the text is unconverted. With a 1 here, the next read would
    // take the old text for current macros and not offer it to a converter.
    EXPECT_EQ(static_cast<std::uint8_t>(ReadAll(path)[194]), 0);

    auto context = Context();
    context.convert = [](const std::string& text) {
        return std::optional<std::string>("' converted\n" + text);
    };
    KbdMap converted;
    // Reads the file that the first map saved, which shows that a later read with a converter can
    // still finish the work.
    ASSERT_FALSE(converted.Read(path, context, nullptr));
    EXPECT_FALSE(converted.text_unconverted());
    // rfind with position 0 tests for a prefix.
    EXPECT_EQ(converted.macro_text().rfind("' converted\n", 0), 0u);
}

}  // namespace
}  // namespace keswin::testing
