// Phone book files: their exact bytes, and damaged books.

#include <gtest/gtest.h>

#include <algorithm>

#include "comm/modem/phone_book.h"
#include "platform/files.h"
#include "support/temp_home.h"

namespace keswin::modem {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Builds a book with one entry by hand, low byte first: a two-byte count, the key, the class
// record, then the fields. The key and the name are each a length byte followed by text, so
// "Office" takes 7 bytes. The damage test changes bytes by offset, so a change in this layout
// moves those offsets too.
std::vector<std::uint8_t> OfficeBook() {
    std::string b;
    // The explicit length keeps the zero byte; a plain literal would end at it.
    b += std::string("\x01\x00", 2);
    b += "\x06Office";
    // FF FF announces a new class, and 0F 00 is the length of its name, 15 characters.
    b += std::string("\xFF\xFF\x01\x00\x0F\x00", 6) + "CPhoneBookEntry";
    b += std::string("\x01\x00\x00\x00", 4);
    b += std::string("\x01\x00\x00\x00", 4);
    b += "\x06Office";
    b += std::string(6, '\0');
    b += std::string("\x01\x00\x00\x00", 4);
    return Bytes(b);
}

TEST(PhoneBook, OneEntryIsTheseExactBytesAndReadsBack) {
    CPhoneBook::Entries entries;
    entries["Office"].name = "Office";
    EXPECT_EQ(CPhoneBook::Serialize(entries), OfficeBook());
    const auto parsed = CPhoneBook::Parse(OfficeBook());
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, entries);
}

TEST(PhoneBook, ManyEntriesAndLongStringsRoundTrip) {
    CPhoneBook::Entries entries;
    // Three entries are needed to cover both class forms: the first writes the name, the others
    // refer back to it. The values of i also vary the book number and the string lengths, 300 to
    // 302.
    for (int i = 0; i < 3; ++i) {
        CPhoneBookEntry e;
        e.name = "Host " + std::to_string(i);
        e.book = i % 2;
        e.country_code = "Germany (49)";
        e.area_code = "30";
        e.phone_number = std::string(300 + i, '5');  // a two-byte length
        e.alternates[2] = "777";
        e.use_codes = 0;
        entries[e.name] = e;
    }
    const auto bytes = CPhoneBook::Serialize(entries);
    // Later entries refer to the class by index.
    const std::vector<std::uint8_t> reference = {0x01, 0x80};
    EXPECT_NE(std::search(bytes.begin(), bytes.end(), reference.begin(), reference.end()), bytes.end());
    EXPECT_EQ(CPhoneBook::Parse(bytes), entries);
}

TEST(PhoneBook, ABookOfManySmallEntriesReadsBack) {
    // Entries with one-letter names and no numbers are the smallest a book can hold.
    CPhoneBook::Entries entries;
    for (char c = 'A'; c <= 'Z'; ++c) entries[std::string(1, c)].name = std::string(1, c);
    const auto bytes = CPhoneBook::Serialize(entries);
    // An entry takes 24 bytes: key 2, class reference 2, two four-byte values 8, name 2, six zero
    // bytes and a last four-byte value. The first entry has 21 bytes of class record in place of
    // the 2-byte reference, hence the extra 19. With the count that makes 2 + 19 + 624 = 645.
    EXPECT_EQ(bytes.size(), 2u + 19u + 26u * 24u);  // the class name is written once
    EXPECT_EQ(CPhoneBook::Parse(bytes), entries);
}

TEST(PhoneBook, DamagedBooksAreRefused) {
    const auto good = OfficeBook();
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    auto truncated = good;
    truncated.resize(truncated.size() - 1);
    auto big_count = good;
    // FE 7F reads as 0x7FFE, a count of 32766 entries in a book that holds one.
    big_count[0] = 0xFE;
    big_count[1] = 0x7F;
    auto bad_version = good;
    // Skips the count (2), the key (7), the class header (6) and the class name (15), which lands
    // on the low byte of the version at offset 30.
    bad_version[2 + 7 + 6 + 15] = 2;
    auto long_string = good;
    long_string[2] = 0xF0;  // the key claims 240 bytes
    auto trailing = good;
    trailing.push_back(0);
    auto no_class = good;
    // Offsets 9 and 10 held the FF FF mark, right after the count and the key.
    no_class[9] = 0x01;
    no_class[10] = 0x80;  // a class reference before any class
    const std::vector<Case> cases = {{"truncated", truncated},
                                     {"count beyond the data", big_count},
                                     {"version 2", bad_version},
                                     {"string past the end", long_string},
                                     {"bytes after the last entry", trailing},
                                     {"reference without class", no_class}};
    for (const auto& c : cases) EXPECT_FALSE(CPhoneBook::Parse(c.bytes)) << c.name;
}

TEST(PhoneBook, ADamagedFileIsKeptAndCopiedAndSavingReplacesItWhole) {
    keswin::testing::TempHome home;
    const auto file = home.Path() / "USERFONE.PHB";
    const std::string junk = "not a phone book at all";
    // WriteFileAtomically returns something that tests true on failure, so false means that the
    // file was written.
    ASSERT_FALSE(files::WriteFileAtomically(file, junk));
    CPhoneBook book;
    EXPECT_EQ(book.Load(file), PhoneBookError::Damaged);
    EXPECT_TRUE(book.entries().empty());
    EXPECT_EQ(files::ReadFile(file), junk) << "the damaged book stays as it was";
    auto copy = file;
    copy += ".damaged";
    EXPECT_EQ(files::ReadFile(copy), junk);

    book.entries()["Office"].name = "Office";
    ASSERT_TRUE(book.Save(file));
    CPhoneBook again;
    EXPECT_EQ(again.Load(file), PhoneBookError::None);
    EXPECT_EQ(again.entries().size(), 1u);
    EXPECT_EQ(CPhoneBook().Load(home.Path() / "missing.phb"), PhoneBookError::Missing);
}

}  // namespace
}  // namespace keswin::modem
