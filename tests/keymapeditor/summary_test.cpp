// The summary's lines, deletion marks, the removal of unreachable modifier records and printing's
// pages.

#include <gtest/gtest.h>

#include "keymapeditor/key_selection.h"
#include "keymapeditor/map_summary.h"
#include "test_maps.h"

namespace keswin::testing {
namespace {

using namespace kbmed;

// Key 112 is F1, and the context left empty here falls back to the built-in key names.
TEST(MapSummary, ActionTexts) {
    const NamingContext naming{};
    EXPECT_EQ(SummaryLine(Record(112, 0, DisableAction()), kIbm3270, naming), "Disabled Key         --> F1");
    // Quoted text holds at most 20 characters. Twenty digits fit whole, while twenty-one are cut
    // to the first 17 plus three dots, which makes 20 again.
    EXPECT_EQ(ActionText(Record(112, 0, StringAction("12345678901234567890")), kIbm3270, 1),
              "\"12345678901234567890\"");
    EXPECT_EQ(ActionText(Record(112, 0, StringAction("123456789012345678901")), kIbm3270, 1),
              "\"12345678901234567...\"");
    EXPECT_EQ(ActionText(Record(112, 0, TerminalKeyAction(0x04, 35)), kIbm3270, 1), "Shift Duplicate");
    EXPECT_EQ(ActionText(Record(112, 0, ToggleNumLockAction()), kIbm3270, 1), "Toggle Numlock");
    // An empty path stands for the default map of the terminal type passed in, so the same action
    // reads differently on another terminal. A real path loses its folder and extension:
    // /m/other.kbo becomes other.
    EXPECT_EQ(ActionText(Record(112, 0, ActivateMapAction("")), kIbm5250, 1),
              "Activate keyboard map <Default 5250 keyboard map>");
    EXPECT_EQ(ActionText(Record(112, 0, ActivateMapAction("/m/other.kbo")), kIbm5250, 1),
              "Activate keyboard map other");
    EXPECT_EQ(ActionText(Record(112, 0, RunMacroAction("M")), kIbm5250, 1), "Run macro: M");
    // Bytes that form none of the known actions give an empty text rather than an error.
    EXPECT_EQ(ActionText(Record(112, 0, {5, 7, 0, 0}), kIbm5250, 1), "");
}

TEST(MapSummary, MarkedRecordsAreDeletedOnlyWhenAsked) {
    KbdMap map;
    map.records().push_back(Record(112, 0, DisableAction()));
    map.records().push_back(Record(113, 0, DisableAction()));
    EXPECT_FALSE(DeleteMarkedRecords(map));
    // The mark is set and then cleared before the next call, so DeleteMarkedRecords finds nothing
    // to do. Its result tells whether it removed a record.
    map.records().front().marked = true;
    ClearMarks(map);
    EXPECT_FALSE(DeleteMarkedRecords(map));
    for (auto& r : map.records()) r.marked = true;
    EXPECT_TRUE(DeleteMarkedRecords(map));
    EXPECT_TRUE(map.records().empty());
}

TEST(MapSummary, UnreachableModifierRecords) {
    struct Case {
        std::uint8_t mappable;
        std::uint16_t mask;
        bool removed;
    };
    // 0x1922 has neither 0x08 nor 0x10 set, so the masks become 0x192A, 0x1932 and 0x193A.
    const Case cases[] = {
        {0x02, 0x1922 | 0x08, true},          // left Shift mappable, the record compares left Shift
        {0x02, 0x1922 | 0x10, false},         // ... it compares only the right one
        {0x00, 0x1922 | 0x08 | 0x10, false},  // none mappable, both compared
        {0x00, 0x1922 | 0x08, true},          // none mappable, one compared
    };
    for (const Case& c : cases) {
        KbdMap map;
        // Header byte 190 holds the mappable modifier bits that the removal checks against each
        // record's mask.
        map.header()[190] = c.mappable;
        map.records().push_back(Record(16, 0, DisableAction(), c.mask));
        // A record for F1 carries the same mask as the one for key 16 (Shift). At most one of the
        // two may go, which shows that the mask alone does not condemn a record.
        map.records().push_back(Record(112, 0, DisableAction(), c.mask));
        EXPECT_EQ(RemoveUnreachableModifierRecords(map), c.removed) << int(c.mappable) << " " << c.mask;
        EXPECT_EQ(map.records().size(), c.removed ? 1u : 2u);
    }
}

TEST(MapSummary, PrintedPages) {
    std::vector<std::string> lines(100, "line");
    auto pages = PrintPages(lines, "", kVt, "Tue Dec 29 07:00:00 2026");
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].size(), 60u);  // five heading rows and 55 lines
    // The heading is not repeated: 100 lines split into 55 on the first page and 45 on the second.
    EXPECT_EQ(pages[1].size(), 45u);
    EXPECT_EQ(pages[0][0], "Velkor Keyboard Map:  VT420 Default");
    EXPECT_EQ(pages[0][4], std::string(70, '-'));
    // Exactly 55 lines fill one page, and no empty page follows.
    EXPECT_EQ(PrintPages(std::vector<std::string>(55, "x"), "mine", kIbm3270, "d").size(), 1u);
}

}  // namespace
}  // namespace keswin::testing
