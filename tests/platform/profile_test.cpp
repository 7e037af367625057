/*
 * Checks INI text handling, the private profile calls built on files, and the file helpers beneath
 * them. IniFile works purely in memory, from parsing to Serialize, while the profile calls read
 * and write a file in a temporary home. The common rule is that whatever was not changed on
 * purpose stays as it was, even when a save fails.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/profile.h"
#include "temp_home.h"

namespace keswin {
namespace {

// Holds what a careless rewrite would lose: a comment, a line without an equals sign, blanks
// around a value, quotes, CRLF ends and bytes above ASCII.
constexpr std::string_view kSession =
    "; written by hand\r\n"
    "[Session Settings]\r\n"
    "Personality=Brantix\r\n"
    "Odd line without equals\r\n"
    "Title = \"M\xFCller\"  \r\n"
    "\r\n"
    "[Unknown Section]\r\n"
    "Key=\xE9t\xE9\r\n";

TEST(IniFile, SaveKeepsWhatNobodyChanged) {
    IniFile ini{kSession};
    EXPECT_EQ(ini.Get("session settings", "PERSONALITY"), "Brantix");
    // Get strips the quotes and outer blanks, yet Serialize below still returns them, because
    // reading leaves the stored line alone.
    EXPECT_EQ(ini.Get("Session Settings", "Title"), "M\xFCller");
    EXPECT_FALSE(ini.Get("Session Settings", "Missing"));
    EXPECT_EQ(ini.Serialize(), kSession);

    ini.Set("Session Settings", "Communication Method", "Telnet");
    ini.Set("New", "A", "1");
    const std::string saved = ini.Serialize();
    // A new key goes after the section's last filled line, before the blank line that parts it
    // from the next section.
    EXPECT_NE(saved.find("Title = \"M\xFCller\"  \r\nCommunication Method=Telnet\r\n\r\n[Unknown Section]"),
              std::string::npos)
        << saved;
    EXPECT_NE(saved.find("Odd line without equals\r\n"), std::string::npos);
    EXPECT_NE(saved.find("; written by hand\r\n"), std::string::npos);
    EXPECT_NE(saved.find("Key=\xE9t\xE9\r\n"), std::string::npos);
    EXPECT_TRUE(saved.ends_with("[New]\r\nA=1\r\n"));
}

TEST(IniFile, DeletesKeysAndSections) {
    IniFile ini{kSession};
    EXPECT_TRUE(ini.DeleteKey("Session Settings", "title"));
    EXPECT_FALSE(ini.DeleteKey("Session Settings", "title"));
    EXPECT_TRUE(ini.DeleteSection("unknown section"));
    EXPECT_EQ(ini.SectionNames(), std::vector<std::string>{"Session Settings"});
    // The lines come back raw, without the blank one.
    EXPECT_EQ(ini.SectionLines("Session Settings"),
              (std::vector<std::string>{"Personality=Brantix", "Odd line without equals"}));
}

TEST(PrivateProfile, WritesThroughAndFailedSaveLeavesTheOldFile) {
    testing::TempHome home;
    const auto file = home.Path() / "a.vlw";
    // The result is an error, so false means that the file was written.
    ASSERT_FALSE(files::WriteFileAtomically(file, kSession));
    EXPECT_TRUE(
        WritePrivateProfileString("Session Settings", "X", "1", "A.VLW"));  // found without regard to case
    EXPECT_EQ(GetPrivateProfileInt("Session Settings", "x", 0, file), 1);
    EXPECT_EQ(GetPrivateProfileString("Nope", "x", "dflt", file), "dflt");
    // An empty value gives the default integer; one that is no number gives 0.
    ASSERT_TRUE(WritePrivateProfileString("Session Settings", "Empty", "", file));
    ASSERT_TRUE(WritePrivateProfileString("Session Settings", "Word", "abc", file));
    EXPECT_EQ(GetPrivateProfileInt("Session Settings", "Empty", 42, file), 42);
    EXPECT_EQ(GetPrivateProfileInt("Session Settings", "Word", 42, file), 0);

    // A folder that cannot be written: the save fails and the file keeps its content.
    const std::string before = *files::ReadFile(file);
    // Mode 0500 forbids new files in the folder, though a.vlw itself stays writable.
    ASSERT_EQ(::chmod(home.Path().c_str(), 0500), 0);
    const bool wrote = WritePrivateProfileString("Session Settings", "Y", "2", file);
    ::chmod(home.Path().c_str(), 0700);
    // Permissions are restored before any check, so the temporary folder can be removed whatever
    // the outcome.
    if (::geteuid() != 0) {
        EXPECT_FALSE(wrote);  // root writes anywhere
    }
    if (!wrote) {
        EXPECT_EQ(*files::ReadFile(file), before);
    }
}

TEST(Files, PrivateModeAndNoCaseLookup) {
    testing::TempHome home;
    const auto file = home.Path() / "Hosts.INI";
    ASSERT_FALSE(files::WriteFileAtomically(file, "secret", files::FileMode::Private));
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // The mask drops the file type bits from the mode.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // The path comes back with the spelling on disk, not the one asked for.
    EXPECT_EQ(files::FindNoCase(home.Path(), "hosts.ini"), file);
    EXPECT_EQ(files::ResolveDataFile("HOSTS.ini"), file);
    EXPECT_TRUE(files::HasExtensionNoCase("x/Y.VLW", ".vlw"));
    // Only the last path component counts, so a folder's extension does not match.
    EXPECT_FALSE(files::HasExtensionNoCase("x.vlw/y", ".vlw"));
}

}  // namespace
}  // namespace keswin
