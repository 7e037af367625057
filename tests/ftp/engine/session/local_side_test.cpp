// The local side: entry lines, folder trees, operations that must not lose files, temporary files.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "file_bytes.h"
#include "ftp/engine/session/ftp_list_model.h"
#include "ftp/engine/session/local_side.h"
#include "temp_home.h"

namespace keswin::ftp {
namespace {

namespace fs = std::filesystem;
using testing::ReadAll;
using testing::WriteAll;

// Exercises the local half of a session on real temporary folders, then the list model on its own.
// LoadLocalFolder fills one listing and two models in a single call: files by name and the folder
// tree in tree order. Each test builds its own folders and models, but the temporary folder and
// TMPDIR belong to the whole process, so tests that touch them put them back. The model tests
// follow a selection through a cycle: select, remember, clear, refill, restore.
TEST(LocalSide, EntryLinesShowTheYearModuloAHundred) {
    std::tm tm{};
    // tm_year counts from 1900 and tm_mon from 0, so 105 and 2 mean March 2005, printed as
    // 03-04-05.
    tm.tm_year = 105;
    tm.tm_mon = 2;
    tm.tm_mday = 4;
    tm.tm_hour = 9;
    tm.tm_min = 7;
    // A negative value lets mktime work out daylight saving itself, so 09:07 stays local time in
    // whatever zone the test runs.
    tm.tm_isdst = -1;
    const std::time_t when = std::mktime(&tm);
    // The size does not fit in 32 bits, and its eleven digits widen the column instead of being
    // cut.
    EXPECT_EQ(FormatLocalEntry("a.txt", false, 30000000000, when), "30000000000  03-04-05 09:07 a.txt");
    EXPECT_EQ(FormatLocalEntry("docs", true, 0, when), "<DIR>                    docs");
    // The folder flag alone does not give the <DIR> form: this entry is passed as a folder too,
    // yet shows size and date.
    EXPECT_EQ(FormatLocalEntry(".cache", true, 4096, when), "    4096  03-04-05 09:07 .cache");
}

TEST(LocalSide, FolderListsMatchThePatternAndTheTreeKeepsTreeOrder) {
    keswin::testing::TempDir dir;
    // Created in the order y, x, so finding x first in the tree shows sorting and not creation
    // order.
    fs::create_directories(dir.Path() / "b" / "y");
    fs::create_directories(dir.Path() / "b" / "x");
    WriteAll(dir.Path() / "b" / "x.tar.gz", "1");
    WriteAll(dir.Path() / "b" / "README", "2");
    // Needs a file system that tells case apart; otherwise this write would land in README.
    WriteAll(dir.Path() / "b" / "readme", "3");
    CFTPListing listing;
    CFTPListModel files(CFTPListModel::Order::ByName), tree(CFTPListModel::Order::Tree);
    ASSERT_EQ(LoadLocalFolder(dir.Path() / "b", "*.*", listing, files, tree), kLocalOk);
    std::vector<std::string> names;
    for (const auto& l : files.Lines()) names.push_back(l.text);
    // The pattern "*.*" also takes names without a dot, and the subfolders x and y stay out of the
    // file list.
    EXPECT_EQ(names, (std::vector<std::string>{"README", "readme", "x.tar.gz"}));
    // Exact names: removing "readme" leaves "README".
    EXPECT_TRUE(files.RemoveName("readme"));
    EXPECT_TRUE(files.HasItem("README"));
    ASSERT_EQ(LoadLocalFolder(dir.Path() / "b", "*.gz", listing, files, tree), kLocalOk);
    // The models still held lines from the first load, so a size of 1 shows that loading replaces
    // them.
    ASSERT_EQ(files.Size(), 1u);
    EXPECT_EQ(files.Lines()[0].text, "x.tar.gz");
    const auto& lines = tree.Lines();
    // Root, b, x and y are the minimum. How many parents lie between depends on where the
    // temporary folder is, hence the indexing from the end.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines.front().kind, kTreeRoot);
    EXPECT_EQ(lines[lines.size() - 3].text, "b");
    EXPECT_EQ(lines[lines.size() - 3].kind, kTreeCurrent);
    EXPECT_EQ(lines[lines.size() - 2].text, "x");
    EXPECT_EQ(lines.back().text, "y");
    EXPECT_EQ(lines.back().kind, kTreeSubfolder);
    EXPECT_EQ(LoadLocalFolder(dir.Path() / "nosuch", "*.*", listing, files, tree), kLocalPathNotFound);
    // A failed load does not leave the previous folder's lines behind.
    EXPECT_EQ(files.Size(), 0u);
}

TEST(LocalSide, ARenameNeverReplacesAFile) {
    keswin::testing::TempDir dir;
    WriteAll(dir.Path() / "a", "first");
    WriteAll(dir.Path() / "b", "second");
    EXPECT_EQ(RenameLocalFile(dir.Path() / "a", dir.Path() / "b"), kLocalFileExists);
    EXPECT_EQ(ReadAll(dir.Path() / "b"), "second");
    // This can succeed only because the refused rename left "a" in place.
    EXPECT_EQ(RenameLocalFile(dir.Path() / "a", dir.Path() / "c"), kLocalOk);
    EXPECT_EQ(ReadAll(dir.Path() / "c"), "first");
}

TEST(LocalSide, TemporaryFilesOfOneSessionLeaveOthersAlone) {
    const fs::path others = fs::temp_directory_path() / "ftp-not-ours.txt";
    WriteAll(others, "keep");
    fs::path mine;
    {
        // The inner block ends the object's life before the checks, since its destructor removes
        // the file.
        CFTPTempFiles temp;
        mine = temp.NewTempFileName();
        EXPECT_EQ(mine.extension(), ".txt");
        WriteAll(mine, "view");
        // This second name never gets a file, so clean-up must also cope with a name that has
        // nothing on disk.
        EXPECT_NE(temp.NewTempFileName(), mine);
    }
    EXPECT_FALSE(fs::exists(mine));
    EXPECT_EQ(ReadAll(others), "keep");
    fs::remove(others);
}

TEST(LocalSide, WithoutATemporaryFolderThereIsNoTemporaryName) {
    keswin::testing::TempDir dir;
    const char* old = std::getenv("TMPDIR");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string saved = old ? old : "";
    setenv("TMPDIR", (dir.Path() / "gone").c_str(), 1);
    {
        CFTPTempFiles temp;
        EXPECT_EQ(temp.NewTempFileName(), fs::path());
    }
    // Unset and empty are different states, so the pointer decides, not the saved text.
    if (old)
        setenv("TMPDIR", saved.c_str(), 1);
    else
        unsetenv("TMPDIR");
}

TEST(ListModel, RememberedSelectionComesBackClampedAfterARefill) {
    CFTPListModel list(CFTPListModel::Order::ByName);
    for (const char* n : {"c", "a", "b"}) list.Add({n, {}, 0, 0, 0, 0, 0});
    // The list sorts on Add, so c, a, b became a, b, c and position 2 is "c".
    list.SelectOnly(2);
    EXPECT_EQ(list.SingleSelected()->text, "c");
    list.RememberSelection();
    list.Clear();
    list.Add({"z", {}, 0, 0, 0, 0, 0});
    // Position 2 is remembered, not the name "c"; with one line left it is clamped to 0.
    list.RestoreSelection();
    ASSERT_NE(list.SingleSelected(), nullptr);
    EXPECT_EQ(list.SingleSelected()->text, "z");
}

TEST(ListModel, TreeLinesKeepTreeOrderAndOnlySubfoldersGoByName) {
    keswin::testing::TempDir dir;
    fs::create_directories(dir.Path() / "x" / "b" / "y");
    fs::create_directories(dir.Path() / "x" / "b" / "x");
    const fs::path folder = dir.Path() / "x" / "b";
    CFTPListing listing;
    CFTPListModel files(CFTPListModel::Order::ByName), tree(CFTPListModel::Order::Tree);
    ASSERT_EQ(LoadLocalFolder(folder, "*.*", listing, files, tree), kLocalOk);
    const auto& lines = tree.Lines();
    ASSERT_GE(lines.size(), 5u);
    const std::size_t n = lines.size();
    // ... x (a parent), b (the current folder), then x and y one level deeper, side by side.
    EXPECT_EQ(lines[n - 4].text, "x");
    EXPECT_EQ(lines[n - 4].kind, kTreeParent);
    // A parent line's value is the length of its path within the current folder's: for /t/x/b, the
    // line x would hold 4.
    EXPECT_EQ(folder.string().substr(0, static_cast<std::size_t>(lines[n - 4].value)),
              (dir.Path() / "x").string());
    EXPECT_EQ(lines[n - 3].kind, kTreeCurrent);
    EXPECT_EQ(lines[n - 2].text, "x");
    EXPECT_EQ(lines[n - 1].text, "y");
    EXPECT_EQ(lines[n - 2].level, lines[n - 3].level + 1);
    EXPECT_EQ(lines[n - 1].level, lines[n - 2].level);
    for (std::size_t i = 1; i < n - 1; ++i) EXPECT_LE(lines[i - 1].level, lines[i].level) << i;
    // Removing the subfolder "x" leaves the parent of that name.
    EXPECT_TRUE(tree.RemoveSubfolder("x"));
    // The parent "x" is still listed, but only subfolder lines count here.
    EXPECT_FALSE(tree.RemoveSubfolder("x"));
    EXPECT_EQ(tree.Lines()[tree.Size() - 3].text, "x");
    EXPECT_EQ(tree.Lines().back().text, "y");

    // From level 16 on a line has no blank in front: such lines order by their names alone.
    CFTPListModel deep(CFTPListModel::Order::Tree);
    deep.AddTreeLine("b", kPictureClosedFolder, 16, kTreeSubfolder);
    deep.AddTreeLine("a", kPictureClosedFolder, 17, kTreeSubfolder);
    deep.AddTreeLine("/", kPictureOpenFolder, 0, kTreeRoot);
    EXPECT_EQ(deep.Lines()[0].text, "/");
    EXPECT_EQ(deep.Lines()[1].text, "a");

    // Whether a name is in a list: the whole name, without regard to case.
    CFTPListModel host(CFTPListModel::Order::ByName);
    host.Add({"notes.bak", {}, 0, 0, 0, 0, 0});
    EXPECT_FALSE(host.HasItem("notes"));
    EXPECT_TRUE(host.HasItem("NOTES.BAK"));
}

TEST(ListModel, AQueriedSelectionComesBackByPositionAfterARefill) {
    struct Case {
        CFTPListModel::Order order;
        bool query;       // an operation asked for the selection
        bool user_clear;  // then the person cleared it
        std::size_t refill;
        std::vector<std::size_t> expected;
    };
    const Case cases[] = {
        {CFTPListModel::Order::ByName, true, false, 5, {2}},
        {CFTPListModel::Order::ByName, true, false, 2, {1}},  // clamped to the last line
        {CFTPListModel::Order::Tree, true, false, 5, {2}},
        {CFTPListModel::Order::Tree, true, false, 1, {0}},
        {CFTPListModel::Order::Tree, false, false, 5, {}},  // nothing asked, nothing remembered
        {CFTPListModel::Order::Tree, true, true, 5, {}},
    };
    for (const Case& c : cases) {
        CFTPListModel list(c.order);
        const auto fill = [&](std::size_t count) {
            list.Clear();
            // All lines share one level and are added alphabetically, so position i holds the same
            // letter in either order.
            for (std::size_t i = 0; i < count; ++i)
                list.AddTreeLine(std::string(1, static_cast<char>('a' + i)), 0, 2, kTreeSubfolder);
        };
        fill(4);
        list.SelectOnly(2);
        if (c.query) {
            // Reading the selection is itself what remembers position 2; RememberSelection is not
            // called.
            const std::string queried =
                c.order == CFTPListModel::Order::Tree ? list.Current()->text : list.SelectedNames().front();
            EXPECT_EQ(queried, "c");
        }
        // ClearSelection forgets the remembered position, whereas the Clear inside fill keeps it.
        if (c.user_clear) list.ClearSelection();
        fill(c.refill);
        list.RestoreSelection();
        EXPECT_EQ(list.Selected(), c.expected) << c.refill << c.query << c.user_clear;
        // Once only: the next refill selects nothing.
        fill(c.refill);
        list.RestoreSelection();
        EXPECT_TRUE(list.Selected().empty());
    }
    // A tree has one selected line: the remembered one replaces what is selected.
    CFTPListModel tree(CFTPListModel::Order::Tree);
    for (const char* n : {"a", "b", "c"}) tree.AddTreeLine(n, 0, 2, kTreeSubfolder);
    tree.SelectOnly(2);
    (void)tree.Current();
    // Selecting another line afterwards does not overwrite the remembered 2, so restoring yields
    // {2}, neither {0} nor {0, 2}.
    tree.SelectOnly(0);
    tree.RestoreSelection();
    EXPECT_EQ(tree.Selected(), std::vector<std::size_t>{2});
}

}  // namespace
}  // namespace keswin::ftp
