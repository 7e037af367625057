// The named colour schemes: shared by every store of a personality through one file, read back
// with the fallbacks of older files, deleted without leaving a stale index or file.

#include <gtest/gtest.h>

#include <fstream>

#include "emulator5250/ui/colour_scheme.h"
#include "framework/textdisp/color_scheme_store.h"
#include "interfaces/config.h"
#include "platform/com_creation.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "services/service_modules.h"
#include "temp_home.h"

namespace keswin::testing {
namespace {

constexpr ColourSchemeFile k3270File{"vltnclr.ini", "Personality\\Brantix"};

// Gives each test its own home directory, so the scheme file starts out absent and no test sees
// another's schemes.
class ColourSchemeStoreTest : public ::testing::Test {
protected:
    // The stores need the configuration component to read or write, so it is registered before a
    // test builds one.
    void SetUp() override { ASSERT_EQ(RegisterBuiltModule("config"), S_OK); }
    // Must name the same file as k3270File, because the tests write and inspect it behind the
    // store's back.
    std::filesystem::path File() const { return home_.Path() / "vltnclr.ini"; }
    TempHome home_;
};

TEST_F(ColourSchemeStoreTest, ASchemeSavedByOneStoreIsReadByAnotherAndTheLastDeletionRemovesTheFile) {
    CTextDispColors ocean;
    // A pair lists the foreground first, then the background.
    ocean.pair_at(0) = {Rgb(1, 2, 3), Rgb(0, 0, 64)};
    ocean.custom[2] = {Rgb(9, 9, 9), Rgb(8, 8, 8)};
    ocean.enable_blink = false;
    ocean.allow_multiple_backgrounds = true;
    {
        CColorSchemeStore store(Colours3270(), k3270File, home_.Path());
        ASSERT_TRUE(store.has_config());
        EXPECT_TRUE(store.AddSchemeSorted({"Ocean", ocean}));
        EXPECT_TRUE(store.AddSchemeSorted({"Dusk", CTextDispColors()}));
        // A name already in the list is refused and its first colours stay, as the comparison with
        // ocean below confirms.
        EXPECT_FALSE(store.AddSchemeSorted({"Ocean", CTextDispColors()}));
        EXPECT_TRUE(store.SaveAll());
    }
    CColorSchemeStore other(Colours3270(), k3270File, home_.Path());
    ASSERT_EQ(other.schemes().size(), 2u);
    // Ocean was added first, yet Dusk leads: the list is kept in name order, not in order of
    // addition.
    EXPECT_EQ(other.schemes()[0].name, "Dusk");
    const ColourScheme* read = other.FindScheme("Ocean");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->colors.pair(0), ocean.pair(0));
    EXPECT_EQ(read->colors.custom[2], ocean.custom[2]);
    EXPECT_FALSE(read->colors.enable_blink);
    // FindScheme is exact about letter case; FindSchemeNoCase returns the same entry for any
    // spelling.
    EXPECT_EQ(other.FindScheme("ocean"), nullptr);
    EXPECT_EQ(other.FindSchemeNoCase("OCEAN"), read);

    CTextDispColors session;
    // Reads one scheme straight from the file without a store in the caller's hands, and reports
    // an unknown name with false.
    EXPECT_TRUE(GetColorSchemeColors("Ocean", session, k3270File, home_.Path()));
    EXPECT_EQ(session.pair(0), ocean.pair(0));
    EXPECT_FALSE(GetColorSchemeColors("Nothing", session, k3270File, home_.Path()));

    // The return value is the name of a scheme that remains, or an empty string once the list is
    // empty.
    EXPECT_EQ(other.RemoveScheme("Dusk"), "Ocean");
    other.DeleteSchemeSection("Dusk");
    EXPECT_TRUE(other.SaveAll());
    const std::string text = files::ReadFile(File()).value_or("");
    EXPECT_EQ(text.find("[Dusk]"), std::string::npos);
    // The index is renumbered without gaps: Ocean moves up from second place to Scheme0.
    EXPECT_NE(text.find("Scheme0=Ocean"), std::string::npos);
    EXPECT_EQ(other.RemoveScheme("Ocean"), "");
    other.DeleteSchemeSection("Ocean");
    // With no scheme left there is nothing to save, so false here goes together with the file
    // being gone.
    EXPECT_FALSE(other.SaveAll());
    EXPECT_FALSE(std::filesystem::exists(File()));
    // Nothing writes the file again when the store goes.
}

TEST_F(ColourSchemeStoreTest, OlderFilesAreCompletedAndEmptyNamesSkipped) {
    // Sixteen values in each list, a second index entry without a name.
    std::string sixteen_bg, sixteen_fg;
    // Only attributes 0 to 15 get a value; the store has to work out 16 to 19 itself.
    for (int i = 0; i < 16; ++i) {
        sixteen_bg += (i ? "," : "") + std::to_string(Rgb(0, 0, 128));
        sixteen_fg += (i ? "," : "") + std::to_string(Rgb(255, 255, 255));
    }
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // store opens it. Binary mode keeps the line ends as written.
    std::ofstream(File(), std::ios::binary)
        << "[Version]\r\nID=7.0\r\n[Schemes]\r\nNumSchemes=2\r\nScheme0=Old\r\n"
           "Scheme1=\r\n[Old]\r\nAllowMultipleBackgrounds=1\r\nRGBBackgrounds="
        << sixteen_bg << "\r\nRGBForegrounds=" << sixteen_fg << "\r\n";
    CColorSchemeStore store(Colours3270(), k3270File, home_.Path());
    // NumSchemes says 2, but Scheme1 has no name and is dropped.
    ASSERT_EQ(store.schemes().size(), 1u);
    const CTextDispColors& colors = store.schemes()[0].colors;
    // Attribute 0 is white on Rgb(0, 0, 128), so the selection swaps the two.
    EXPECT_EQ(colors.pair(16), (CTextDispColors::Pair{Rgb(0, 0, 128), Rgb(255, 255, 255)}));  // inverse of 0
    EXPECT_EQ(colors.pair(17), (CTextDispColors::Pair{Rgb(0, 0, 128), Rgb(192, 192, 192)}));  // history
    EXPECT_EQ(colors.pair(18), (CTextDispColors::Pair{Rgb(0, 255, 255), Rgb(0, 0, 128)}));    // links
    EXPECT_EQ(colors.pair(19), colors.pair(18));
    EXPECT_TRUE(colors.default_term_colors);  // a missing key reads as 1

    // A silver background gives the history black; the 5250 block completes its extended colours.
    const auto silver = ReadSchemeColourLists(Colours3270(), std::to_string(Rgb(192, 192, 192)), "");
    // History normally has a silver background; on a silver screen it would not stand out, so it
    // turns black.
    EXPECT_EQ(silver[17].background, Rgb(0, 0, 0));
    // Even two empty lists give a full set of pairs for the 5250, filled from defaults.
    const auto pairs = tn5250::ReadSchemeLists("", "");
    ASSERT_EQ(pairs.size(), 19u);
    EXPECT_EQ(pairs[12], (CTextDispColors::Pair{Rgb(0, 255, 255), Rgb(0, 0, 0)}));
}

TEST_F(ColourSchemeStoreTest, DeletingASchemeNamedLikeTheIndexKeepsTheOtherSchemes) {
    {
        CColorSchemeStore store(Colours3270(), k3270File, home_.Path());
        store.AddSchemeSorted({"Schemes", CTextDispColors()});
        store.AddSchemeSorted({"Keep", CTextDispColors()});
        ASSERT_TRUE(store.SaveAll());
        // The scheme's section has the same name as the section that holds the index, so deleting
        // it takes the index along. Saving afterwards must bring back the entry for Keep; in the
        // opposite order the index would be lost.
        store.RemoveScheme("Schemes");
        // The section goes first, then the index is written again.
        store.DeleteSchemeSection("Schemes");
        EXPECT_TRUE(store.SaveAll());
    }
    CColorSchemeStore read(Colours3270(), k3270File, home_.Path());
    ASSERT_EQ(read.schemes().size(), 1u);
    EXPECT_EQ(read.schemes()[0].name, "Keep");
}

TEST_F(ColourSchemeStoreTest, WithoutAConfigurationObjectNothingIsWrittenOrDeleted) {
    // The file has to exist beforehand, or its survival at the end would prove nothing.
    std::ofstream(File(), std::ios::binary) << "[Schemes]\r\nNumSchemes=0\r\n";
    // The configuration component is not installed.
    Registry::DeleteValue(RegistryRoot::ClassesRoot, InProcServerKey(CLSID_ConfigReadWrite), "");
    CColorSchemeStore store(Colours3270(), k3270File, home_.Path());
    EXPECT_FALSE(store.has_config());
    EXPECT_FALSE(store.SaveAll());
    EXPECT_EQ(store.WriteIndex(), 0);
    // In the first test an empty list ends with the file removed; without the component the file
    // must be left alone.
    EXPECT_TRUE(std::filesystem::exists(File()));
}

}  // namespace
}  // namespace keswin::testing
