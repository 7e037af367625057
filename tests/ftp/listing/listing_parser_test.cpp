// Listing lines of each host type, and what each parser makes of them.

#include <gtest/gtest.h>

#include "ftp/listing/ftp_listing.h"
#include "ftp/listing/host_types.h"
#include "ftp/listing/listing_parser.h"

namespace keswin::ftp {
namespace {

struct LineCase {
    int kind;
    const char* line;
    bool parsed;
    const char* name;
    bool folder;
};

class ListingLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ListingLineTest, Parses) {
    const auto& c = GetParam();
    ListingParser parser(c.kind);
    CFTPListingEntry entry;
    EXPECT_EQ(parser.ParseListingLine(c.line, entry), c.parsed);
    if (!c.parsed) return;
    EXPECT_EQ(entry.name, c.name);
    EXPECT_EQ(entry.folder, c.folder);
    EXPECT_EQ(entry.display_text, c.line);
}

INSTANTIATE_TEST_SUITE_P(
    AllKinds, ListingLineTest,
    ::testing::Values(
        // Unknown: the whole line.
        LineCase{kParserUnknown, ".profile", true, ".profile", false},
        // Unix: links skipped; names with blanks, "->" and a leading time word kept whole.
        LineCase{kParserUnix, "-rw-r--r--   1 pat  staff   1234 Jan  5 12:30 notes.txt", true, "notes.txt",
                 false},
        LineCase{kParserUnix, "drwxr-xr-x   2 pat  staff   4096 Jan  5  2024 two words", true, "two words",
                 true},
        LineCase{kParserUnix, "-rw-r--r--   1 pat  staff   1234 Jan  5 12:30 12:30 notes", true,
                 "12:30 notes", false},
        LineCase{kParserUnix, "-rw-r--r--   1 pat  staff   1234 Jan  5 2024 a->b", true, "a->b", false},
        LineCase{kParserUnix, "-rw-r--r--   1 pat  staff  1234 Jan  5  x 12:30 shifted", true, "shifted",
                 false},
        LineCase{kParserUnix, "lrwxrwxrwx   1 pat  staff     4 Jan  5 12:30 link -> x", false, "", false},
        LineCase{kParserUnix, "total 12", false, "", false}, LineCase{kParserUnix, "-", false, "", false},
        // VAX VMS.
        LineCase{kParserVms, "SUBDIR.DIR;1", true, "subdir", true},
        LineCase{kParserVms, "LOGIN.COM;3", true, "login.com;3", false},
        // MS-DOS.
        LineCase{kParserMsDos, "DOCS         <DIR>   docs      01-02-99", true, "docs", true},
        LineCase{kParserMsDos, "x            <DIR> .", false, "", false},
        LineCase{kParserMsDos, " README   TXT    1234  01-02-99  10:00", true, "txt", false},
        LineCase{kParserMsDos, "short line", false, "", false},
        // NetManage.
        LineCase{kParserNetManage, "Docs\t<DIR>\t01-02-99", true, "docs", true},
        LineCase{kParserNetManage, "<DIR> x", false, "", false},
        LineCase{kParserNetManage, "File.Txt 1234", true, "file.txt", false},
        // OS/2.
        LineCase{kParserOs2, "0 DIR 01-02-99 10:00 Docs", true, "Docs", true},
        LineCase{kParserOs2, "0 dir 01-02-99 10:00 .", true, "", false},
        LineCase{kParserOs2, "1234 A 01-02-99 10:00 file.cmd", true, "file.cmd", false},
        LineCase{kParserOs2, "too few words", false, "", false},
        // Windows NT, and Unix lines on an NT host.
        LineCase{kParserWindowsNt, "01-02-99  10:00AM       <DIR>          docs", true, "docs", true},
        LineCase{kParserWindowsNt, "01-02-99  10:00AM       1,234K my file.txt", true, "my file.txt", false},
        LineCase{kParserWindowsNt, "01-02-99  10:00AM       <DIR>          ..", true, "", false},
        LineCase{kParserWindowsNt, "01-02-99  10:00AM       12x34 bad", false, "", false},
        LineCase{kParserWindowsNt, "drwxr-xr-x   2 pat  staff  4096 Jan  5 12:30 unixdir", true, "unixdir",
                 true},
        // OS/MVS: data sets (PO is a folder) and member lines.
        LineCase{kParserMvs, "WORK01 3390   2024/01/05  1   15  FB      80  3120  PO  USER1.SOURCE", true,
                 "USER1.SOURCE", true},
        LineCase{kParserMvs, "WORK01 3390   2024/01/05  1   15  FB      80  3120  PS  USER1.DATA", true,
                 "USER1.DATA", false},
        LineCase{kParserMvs, "MEMBER1   01.00 2024/01/05 2024/01/05 10:00    10    10     0 USER1", true,
                 "MEMBER1", false},
        LineCase{kParserMvs, "Volume Unit Referred", false, "", false},
        LineCase{kParserMvs, "ONLYONE", true, "ONLYONE", false},
        // IBM VM and OS/400.
        LineCase{kParserVm, "PROFILE  EXEC     V   80   10   1 1/05/24 10:00:00 A1", true, "PROFILE.EXEC",
                 false},
        LineCase{kParserVm, "ALONE", false, "", false},
        LineCase{kParserOs400, "PAT   12345 01/05/24 10:00:00 *FILE  MYLIB/SRC", false, "", false},
        LineCase{kParserOs400, "PAT                   *MEM      MYLIB/SRC.MBR1  ", true, "MYLIB/SRC.MBR1",
                 false},
        // Any other kind fails.
        LineCase{5, "anything", false, "", false}));

TEST(ListingParser, AosMvLongNameTakesTheNextLineAsItsContinuation) {
    ListingParser parser(kParserAosMv);
    CFTPListingEntry entry;
    ASSERT_TRUE(parser.ParseListingLine("  Directory :UDD:PAT", entry) == false);
    ASSERT_TRUE(parser.ParseListingLine("SUBDIR    DIR  1024", entry));
    EXPECT_EQ(entry.name, "subdir");
    EXPECT_TRUE(entry.folder);
    ASSERT_TRUE(parser.ParseListingLine("A_VERY_LONG_FILE_NAME.TEXT", entry));
    EXPECT_EQ(entry.name, "a_very_long_file_name.text");
    ASSERT_TRUE(parser.ParseListingLine("   TXT  2048 05-Jan-24", entry));
    EXPECT_EQ(entry.name, "");  // continuation: no entry of its own
    ASSERT_TRUE(parser.ParseListingLine("SHORT.TXT  TXT 10", entry));
    EXPECT_EQ(entry.name, "short.txt");
    EXPECT_FALSE(parser.ParseListingLine("   ", entry));
}

TEST(HostTypes, DetectionFollowsTableOrderAndKeepsAKnownType) {
    struct Case {
        const char* text;
        int type;
    };
    for (const auto& c : std::vector<Case>{{"215 UNIX Type: L8 Version: System V", 8},
                                           {"220 VMS and VM side by side", 11},
                                           {"220 AOS/VS FTP server, UNIX compatible", 8},
                                           {"220 AOS/VS host", 2},
                                           {"215 Windows_NT", 12},
                                           {"220 (NEWT v4.01) ready", 4},
                                           {"220 Varnel FTP", 5},
                                           {"220 files (NetWare v4.11) UNIX style", 9},
                                           {"215 DG/UX UNIX", 10},
                                           {"215 MSDOS", 3},
                                           {"220 OS/2 FTP", 6},
                                           {"215 OS/MVS", 7},
                                           {"215 VM/ESA", 13},
                                           {"220 unix in lower case", 0},
                                           {"215 OS/400 is the remote operating system.", 14},
                                           {"220 nothing known", 0}}) {
        SCOPED_TRACE(c.text);
        HostTypeState state;
        state.DetectHostType(c.text);
        EXPECT_EQ(state.Index(), c.type);
        EXPECT_EQ(state.Kind(), ParserKindOf(c.type));
    }
    HostTypeState state;
    state.DetectHostType("215 UNIX");
    state.DetectHostType("215 VMS");
    EXPECT_EQ(state.Index(), 8);
    EXPECT_EQ(HostTypeName(12), "Windows NT");
    EXPECT_EQ(HostTypeName(99), "<unknown>");
    EXPECT_EQ(ParserKindOf(5), kParserMsDos);
}

TEST(Listing, CountsRemovalAndReset) {
    CFTPListing listing;
    listing.AddName("d1", true);
    listing.AddName("d2", true);
    listing.AddName("readme", false);
    listing.AddName("README", false);
    listing.AddName("readme", false);
    EXPECT_TRUE(listing.RemoveName("readme"));
    EXPECT_EQ(listing.FileCount(), 3);
    EXPECT_EQ(listing.FolderCount(), 2);
    // Only the first exact match went; "README" stays.
    std::vector<std::string> names;
    for (const auto& e : listing.Entries()) names.push_back(e.name);
    EXPECT_EQ(names, (std::vector<std::string>{"d1", "d2", "README", "readme"}));
    EXPECT_FALSE(listing.RemoveName("nosuch"));
    listing.folder_caption = "old";
    listing.target_folder = "/next";
    listing.Reset("/here");
    EXPECT_TRUE(listing.Entries().empty());
    EXPECT_EQ(listing.FileCount(), 0);
    EXPECT_EQ(listing.current_folder, "/here");
    EXPECT_EQ(listing.folder_caption, "old");
    EXPECT_EQ(listing.target_folder, "");
    listing.Reset("/there", "there");
    EXPECT_EQ(listing.folder_caption, "there");
}

}  // namespace
}  // namespace keswin::ftp
