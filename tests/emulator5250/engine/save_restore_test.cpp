// Save Screen and Restore Screen: the image layout and the round trip, also across a size change.

#include <gtest/gtest.h>

#include "emulator5250/engine/engine_fixture.h"
#include "emulator5250/engine/sense_codes.h"

namespace keswin::tn5250::testing {
namespace {

// Saves a screen as an image, changes the display, sends the image back as host data and compares
// the two states. WriteAlternateScreen builds the screen, SaveImage asks the engine for its image,
// and Take copies what a restore has to bring back. SaveImage must run before the screen is
// cleared, since the image reflects the screen at that moment.
class SaveRestore5250Test : public EngineTest {
protected:
    // An alternate-size screen: a continued field in three segments, a field with two control
    // words and data, a character on the last cell and a colour attribute.
    void WriteAlternateScreen() {
        // Switches to 132 x 27 before any data is written, because the addresses in the next
        // record, such as row 27, column 132, do not exist at 80 x 24.
        Host(0, {0x04, 0x20, 0x00});
        Host(0, {0x04, 0x11, 0x00, 0x08, 0x11, 0x02, 0x01, 0x1D, 0x40, 0x00, 0x86, 0x01, 0x24, 0x00,
                 0x0A, 0x11, 0x03, 0x01, 0x1D, 0x40, 0x00, 0x86, 0x03, 0x24, 0x00, 0x0A, 0x11, 0x04,
                 0x01, 0x1D, 0x40, 0x00, 0x86, 0x02, 0x24, 0x00, 0x0A, 0x11, 0x06, 0x01, 0x1D, 0x48,
                 0x00, 0x85, 0x01, 0x88, 0x01, 0x22, 0x00, 0x04, 0xC1, 0xC2, 0x11, 0x1B, 0x84, 0xC9,
                 0x11, 0x10, 0x0A, 0x12, 0x03, 0x86, 0xC8, 0x13, 0x06, 0x03});
        ASSERT_TRUE(TakeSent().empty());
    }
    Bytes SaveImage() {
        Host(0, {0x04, 0x02});
        auto sent = TakeSent();
        EXPECT_EQ(sent.size(), 1u);
        if (sent.empty()) return {};
        EXPECT_EQ(sent[0][9], 0x03);
        // The image after the header begins with the Restore Screen command, 0x04 0x12, so a test
        // can send it back to the engine unchanged.
        return Bytes(sent[0].begin() + 10, sent[0].end());
    }
    struct Snapshot {
        int columns, rows, cursor, home;
        std::vector<std::uint16_t> cells;  // character, and the attribute index of a character cell
        std::vector<ExtendedAttribute> extended;
        std::vector<FormatTableEntry> fields;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot Take() const {
        const auto& ps = engine.Space();
        Snapshot s{ps.Columns(), ps.Rows(), ps.cursor, ps.home, {}, {}, ps.Fields()};
        for (int a = 0; a < ps.Size(); ++a) {
            const std::uint8_t c = ps.Character(a);
            // An attribute cell is compared by its byte alone. For a character cell the attribute
            // index in the upper part counts as well.
            s.cells.push_back(C5250PresentationSpace::IsAttributeByte(c) ? c : ps.Cell(a));
            s.extended.push_back(ps.Extended(a));
        }
        return s;
    }
};

TEST_F(SaveRestore5250Test, ImageLaysOutHeaderAndFieldRecords) {
    WriteAlternateScreen();
    const Bytes image = SaveImage();
    ASSERT_GE(image.size(), 130u);
    EXPECT_EQ(Bytes(image.begin(), image.begin() + 6), (Bytes{0x04, 0x12, 0xDD, 0xEE, 0x00, 0x00}));
    // Numbers are stored low byte first: 0x0296 is 662, which is 5 * 132 + 2, row 6, column 3.
    EXPECT_EQ(Bytes(image.begin() + 6, image.begin() + 10), (Bytes{0x96, 0x02, 0x00, 0x00}));  // cursor 662
    EXPECT_EQ(Bytes(image.begin() + 14, image.begin() + 26),
              (Bytes{0xEC, 0x0D, 0, 0, 0x84, 0, 0, 0, 0x1B, 0, 0, 0}));  // 3564 cells, 132 x 27
    EXPECT_EQ(Bytes(image.begin() + 78, image.begin() + 86), (Bytes{0x01, 0, 0, 0, 0x04, 0, 0, 0}));
    // A field record is format word, start, end and control words, closed by a zero word. Start
    // 0x0085 is 133 and end 0x008F is 143, one past the ten cells.
    EXPECT_EQ(Bytes(image.begin() + 86, image.begin() + 96),
              (Bytes{0x00, 0x40, 0x85, 0x00, 0x8F, 0x00, 0x01, 0x86, 0x00, 0x00}));
    // Three records of ten bytes come before this one, so it begins at 86 + 30 = 116. Its second
    // control word makes it twelve bytes long.
    EXPECT_EQ(Bytes(image.begin() + 116, image.begin() + 128),
              (Bytes{0x00, 0x48, 0x95, 0x02, 0x99, 0x02, 0x01, 0x85, 0x01, 0x88, 0x00, 0x00}));
    EXPECT_EQ(image[128], 0xC9);  // the plane starts with the last cell
    EXPECT_EQ(image.size(), 128u + 3564u + 4u);
    EXPECT_EQ(Bytes(image.end() - 4, image.end()), (Bytes{0x00, 0x86, 0xC5, 0x07}));  // colour at 1989
}

TEST_F(SaveRestore5250Test, RestoreBringsBackSizeCellsFieldsAndCursorAfterClearUnit) {
    WriteAlternateScreen();
    const Snapshot before = Take();
    const Bytes image = SaveImage();
    // Clear Unit returns to 80 columns and removes the fields, so the restore has to bring back
    // the size as well as the contents.
    Host(0, {0x04, 0x40});
    ASSERT_EQ(engine.Space().Columns(), 80);
    Host(0, image);
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_EQ(Take(), before);
    EXPECT_TRUE(engine.State().alternate_mode);
    // The restored continued field takes typing across its segments.
    engine.Space().cursor = 132 + 10;
    // Address 142 is the last cell of the first segment, so X goes there and Y must continue at
    // the start of the segment on row 3, 2 * 132 + 1.
    Type("XY");
    EXPECT_EQ(engine.Space().Character(132 + 10), 0xE7);
    EXPECT_EQ(engine.Space().Character(2 * 132 + 1), 0xE8);
}

TEST_F(SaveRestore5250Test, DamagedImagesAreRefusedWithoutChange) {
    WriteAlternateScreen();
    const Bytes image = SaveImage();
    ASSERT_GT(image.size(), 128u);
    Host(0, {0x04, 0x40});
    const Snapshot cleared = Take();
    // Returns a changed copy, so one kind of damage does not carry over into the next case.
    const auto patched = [&](std::size_t at, std::initializer_list<std::uint8_t> bytes) {
        Bytes b = image;
        std::size_t i = at;
        for (const auto v : bytes)
            if (i < b.size()) b[i++] = v;
        return b;
    };
    Bytes truncated(image.begin(), image.end() - 1);
    const Bytes damaged[] = {
        patched(2, {0xDE}),                       // magic
        patched(22, {0x19}),                      // 132 x 25 is no screen size
        patched(14, {0x00, 0x10}),                // size does not match the sides
        patched(82, {0x01, 0x01}),                // 257 fields
        patched(90, {0xFF, 0x0F}),                // field end past the screen
        patched(6, {0xEC, 0x0D}),                 // cursor outside
        patched(image.size() - 2, {0xEC, 0x0D}),  // colour entry outside
        truncated,
    };
    for (const auto& bad : damaged) {
        Host(0, bad);
        const auto sent = TakeSent();
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(Bytes(sent[0].begin() + 10, sent[0].end()), (Bytes{0x10, 0x05, 0x01, 0x21}));
        // The refused image must leave no trace, even when the damage sits in its last bytes after
        // a valid size, fields and cells.
        EXPECT_EQ(Take(), cleared);
    }
}

TEST_F(SaveRestore5250Test, RoundTripAtNormalSizeKeepsPendingReadAndHome) {
    Host(3, {0x04, 0x11, 0x00, 0x08, 0x11, 0x05, 0x0A, 0x1D, 0x40, 0x00, 0x24, 0x00, 0x05, 0x04, 0x42, 0x00,
             0x00});
    const Snapshot before = Take();
    const Bytes image = SaveImage();
    Host(0, {0x04, 0x40});
    Host(0, image);
    EXPECT_EQ(Take(), before);
    // Without the pending read the Enter below would have no host request to answer.
    EXPECT_EQ(engine.Space().pending_read, 0x42);
    Type("AB");
    Key(119);
    const auto sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    // Read Input Fields, 0x42, sends the full five cells with nulls as blanks and without the 0x11
    // address that a Read MDT reply has. The cursor is at row 5, column 13, two cells after the
    // field's start.
    EXPECT_EQ(Bytes(sent[0].begin() + 10, sent[0].end()),
              (Bytes{0x05, 0x0D, 0xF1, 0xC1, 0xC2, 0x40, 0x40, 0x40}));
}

}  // namespace
}  // namespace keswin::tn5250::testing
