/*
 * Checks the translation of characters between host and PC in both directions, over whole buffers
 * and over single screen cells. Buffers are changed in place: the third argument picks the
 * direction, true being towards the host, and the fourth picks code page 437 over 1252. Cells
 * carry a code and a set number, and SelectSets must name the two target sets before TranslateCell
 * is used.
 */
#include "framework/emulator/translation_tables.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace keswin {
namespace {

TEST(TranslationTables, DefaultBuffersToPcAndToHost) {
    CTranslationTables tables;
    tables.ResetCharacterSets();
    std::vector<std::uint8_t> bytes(256);
    for (int i = 0; i < 256; ++i) bytes[i] = static_cast<std::uint8_t>(i);
    auto to_pc = bytes;
    tables.TranslateBuffer(to_pc.data(), to_pc.size(), false, false);
    // Towards the PC the upper half loses its top bit, so 233 becomes 105, while codes such as 'A'
    // stay.
    for (int i = 128; i < 256; ++i) EXPECT_EQ(to_pc[i], i - 128) << i;
    EXPECT_EQ(to_pc['A'], 'A');

    auto to_host = bytes;
    tables.TranslateBuffer(to_host.data(), to_host.size(), true, false);
    EXPECT_EQ(to_host[233], 'e');   // e acute
    EXPECT_EQ(to_host[0xC4], 'A');  // A diaeresis
    EXPECT_EQ(to_host[0xDF], 's');  // sharp s
    EXPECT_EQ(to_host['z'], 'z');
}

TEST(TranslationTables, OemFormatRebuildsTheTable) {
    CTranslationTables tables;
    tables.ResetCharacterSets();
    std::uint8_t byte = 0x82;  // e acute in code page 437
    tables.TranslateBuffer(&byte, 1, true, true);
    EXPECT_EQ(byte, 'e');
    byte = 0x82;  // in code page 1252 a low quotation mark
    // The same object now has to drop the code page 437 table it has just used.
    tables.TranslateBuffer(&byte, 1, true, false);
    EXPECT_NE(byte, 'e');
}

TEST(TranslationTables, CellToPcChar) {
    CTranslationTables tables;
    // The cell holds the code without its top bit: 105 + 128 = 233.
    EXPECT_EQ(tables.CellToPcChar({105, charset::IsoLatin1}), 233);  // upper half of Latin-1
    EXPECT_EQ(tables.CellToPcChar({'M', charset::Ascii}), 'M');
    EXPECT_EQ(tables.CellToPcChar({'x', charset::CopiesAsSpace}), ' ');
    // German national set: '|' is o diaeresis.
    EXPECT_EQ(tables.CellToPcChar({'|', 15}), 0xF6);
    // A line-drawing character has no PC character in these halves; it is approximated.
    EXPECT_EQ(tables.CellToPcChar({0x71, 2}), '-');
}

TEST(TranslationTables, DutchFlorinGoesToTheTechnicalSet) {
    CTranslationTables tables;
    ASSERT_EQ(tables.SelectSets(charset::Ascii, charset::IsoLatin1), 0);
    CharCell out;
    EXPECT_EQ(tables.TranslateCell({124, charset::NrcDutch}, &out), CellTranslation::Exact);
    // The result names a set that SelectSets was not given, so callers must read the set from the
    // cell.
    EXPECT_EQ(out, (CharCell{118, charset::DecTech}));
}

TEST(TranslationTables, MismatchingCheckWordFailsAndLeavesTheCell) {
    CTranslationTables tables([](std::string_view name) {
        auto table = CTranslationTables::BuiltInTable(name);
        // Entries take four bytes and start at code 32, so 'A' (65) begins at byte 132.
        if (table && name == "nrcgrmanTOBCS") (*table)[('A' - 32) * 4] ^= 1;  // check word of 'A'
        return table;
    });
    ASSERT_EQ(tables.SelectSets(charset::Ascii, charset::IsoLatin1), 0);
    // A recognisable value that shows whether a failed call wrote to its output.
    CharCell out{7, 7};
    EXPECT_EQ(tables.TranslateCell({'A', 15}, &out), CellTranslation::Error);
    EXPECT_EQ(out, (CharCell{7, 7}));
    // The failure belongs to one entry; the rest of the table stays usable.
    EXPECT_EQ(tables.TranslateCell({'B', 15}, &out), CellTranslation::Exact);
    EXPECT_EQ(out.code, 'B');
}

TEST(TranslationTables, PassThroughSetCannotBeATarget) {
    CTranslationTables tables;
    EXPECT_EQ(tables.SelectSets(charset::PassThrough, 0), -1);
    EXPECT_EQ(tables.SelectSets(1, 4), 0);
}

// A transfer translates buffers on its worker while the window copies screen cells.
TEST(TranslationTables, BuffersAndCellsOnTwoThreadsStayCorrect) {
    CTranslationTables tables;
    tables.ResetCharacterSets();
    std::atomic<bool> wrong{false};
    std::thread worker([&] {
        for (int round = 0; round < 2000; ++round) {
            // Four rounds cover both directions with both code pages; only rounds divisible by 4
            // go to the host from code page 1252, where 233 must give 'e'.
            std::uint8_t bytes[2] = {233, 200};
            tables.TranslateBuffer(bytes, 2, round % 2 == 0, (round / 2) % 2 == 1);
            if (round % 4 == 0 && bytes[0] != 'e') wrong = true;
        }
    });
    for (int i = 0; i < 2000; ++i)
        if (tables.CellToPcChar({105, charset::IsoLatin1}) != 233) wrong = true;
    worker.join();
    EXPECT_FALSE(wrong);
}

}  // namespace
}  // namespace keswin
