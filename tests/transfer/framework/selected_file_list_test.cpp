#include "transfer/framework/selected_file_list.h"

#include <gtest/gtest.h>

#include <fstream>

#include "temp_home.h"
#include "transfer/framework/transfer_texts.h"

namespace keswin::xfer {
namespace {

TEST(SelectedFileList, TextFormsGiveFolderAndNames) {
    CSelectedFileList plain;
    plain.FromText("report.txt");
    EXPECT_EQ(plain.GetFolder(), "");
    EXPECT_EQ(plain.Count(), 1);
    EXPECT_EQ(plain.GetPath(1), "report.txt");

    CSelectedFileList path;
    path.FromText("/home/u/report.txt");
    EXPECT_EQ(path.GetFolder(), "/home/u");
    EXPECT_EQ(path.GetPath(1), "/home/u/report.txt");

    CSelectedFileList root;
    root.FromText("/x.txt");
    EXPECT_EQ(root.GetFolder(), "/");
    EXPECT_EQ(root.GetPath(1), "/x.txt");

    // The multiple selection form: the length tells it from a plain name.
    const std::string list("/data\0a.txt\0b.txt\0\0", 19);
    CSelectedFileList multiple;
    multiple.FromText(list);
    EXPECT_EQ(multiple.GetFolder(), "/data");
    ASSERT_EQ(multiple.Count(), 2);
    EXPECT_EQ(multiple.GetPath(2), "/data/b.txt");
    EXPECT_EQ(multiple.GetName(3), "");

    CSelectedFileList joined;
    joined.FromText("/d/a.txt|/d/b.txt");
    EXPECT_EQ(joined.Count(), 2);
    EXPECT_EQ(joined.Join(), "/d/a.txt|/d/b.txt");
}

TEST(SelectedFileList, JoinCountsReadableFilesAndLeavesOutTheRest) {
    testing::TempDir dir;
    for (const auto& [name, size] : {std::pair{"a.txt", 100}, {"b.txt", 250}}) {
        std::ofstream(dir.Path() / name) << std::string(static_cast<std::size_t>(size), 'x');
    }
    CSelectedFileList list;
    list.SetFolder(dir.Path().string());
    list.Add("a.txt");
    list.Add("missing.txt");
    list.Add("b.txt");
    std::int64_t total = -1;
    const std::string spec = list.Join(&total);
    EXPECT_EQ(total, 350);
    EXPECT_EQ(spec, (dir.Path() / "a.txt").string() + "|" + (dir.Path() / "b.txt").string());
    EXPECT_EQ(list.Join(), spec.substr(0, spec.find('|')) + "|" + (dir.Path() / "missing.txt").string() +
                               "|" + (dir.Path() / "b.txt").string());
}

TEST(XferTexts, FormatFillsOnlyItsOwnPlaces) {
    EXPECT_EQ(FormatXferText("%s %d of %d", {std::string("Sending file"), std::int64_t{2}, std::int64_t{3}}),
              "Sending file 2 of 3");
    EXPECT_EQ(FormatXferText("%d%% done %s", {std::int64_t{50}}), "50% done ");
    EXPECT_EQ(FormatXferText("%n%x", {}), "%n%x");
    EXPECT_EQ(FormatXferText("%d", {std::int64_t{5'000'000'000}}), "5000000000");
}

}  // namespace
}  // namespace keswin::xfer
