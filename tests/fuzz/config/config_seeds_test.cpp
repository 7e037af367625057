// The seeds of the session file and colour scheme fuzz targets, replayed in every build.

#include <gtest/gtest.h>

#include <fstream>

#include "config/config_fuzz_entry.h"
#include "framework/textdisp/color_scheme_store.h"
#include "support/seed_corpus.h"

namespace keswin::fuzzing {
namespace {

TEST(ConfigFuzzSeeds, EverySessionFileSeedRunsClean) {
    EXPECT_GE(ReplaySeeds(KESWIN_FUZZ_CORPUS "/session_file_fuzz", FuzzSessionFile), 3u);
}

TEST(ConfigFuzzSeeds, EveryColourSchemeSeedRunsClean) {
    EXPECT_GE(ReplaySeeds(KESWIN_FUZZ_CORPUS "/colour_scheme_fuzz", FuzzColourSchemeFile), 3u);
}

TEST(ConfigFuzzSeeds, EveryTelnetHostListSeedRunsClean) {
    EXPECT_GE(ReplaySeeds(KESWIN_FUZZ_CORPUS "/telnet_host_list_fuzz", FuzzTelnetHostList), 3u);
}

class SchemeIndexTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = ConfigFuzzHome() / "index-test";
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    std::vector<std::string> NamesRead(const std::string& content) {
        std::ofstream(folder_ / "vltnclr.ini", std::ios::binary) << content;
        CColorSchemeStore store(Colours3270(), {"vltnclr.ini", "Personality\\Brantix"}, folder_);
        std::vector<std::string> names;
        for (const char* name : {"A", "B", "C", "Only"})
            if (store.FindScheme(name)) names.emplace_back(name);
        return names;
    }
    std::filesystem::path folder_;
};

// The index's count is the file's word: a count far beyond the keys written opens at once and
// finds the schemes that are there.
TEST_F(SchemeIndexTest, ACountFarBeyondTheKeysReadsOnlyTheKeysThere) {
    EXPECT_EQ(
        NamesRead("[Schemes]\r\nNumSchemes=2000000000\r\nScheme7=Only\r\n[Only]\r\nRGBBackgrounds=1\r\n"),
        std::vector<std::string>{"Only"});
}

TEST_F(SchemeIndexTest, KeysAtOrPastTheCountAndMisspeltNumbersAreLeftOut) {
    EXPECT_EQ(
        NamesRead("[Schemes]\r\nNumSchemes=2\r\nscheme1=B\r\nScheme0=A\r\nScheme2=C\r\nScheme01=Only\r\n"
                  "[A]\r\nRGBBackgrounds=1\r\n[B]\r\nRGBBackgrounds=2\r\n[C]\r\nRGBBackgrounds=3\r\n"
                  "[Only]\r\nRGBBackgrounds=4\r\n"),
        (std::vector<std::string>{"A", "B"}));
}

}  // namespace
}  // namespace keswin::fuzzing
