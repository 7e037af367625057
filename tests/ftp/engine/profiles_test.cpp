// Profile sections, the host list's file format, its password scrambling, and saving beside
// another session.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "ftp/engine/host_list.h"
#include "ftp/engine/profile_section.h"
#include "platform/files.h"
#include "platform/password_scrambler.h"
#include "temp_home.h"

namespace keswin::ftp {
namespace {

namespace fs = std::filesystem;

// Checks that settings, scrambled passwords and host records come back as they were stored. The
// tests work upward: one section of an ini file, one password, one record as a comma-separated
// line, the sorted list in memory, and then the list loaded and saved as a file. Those that touch
// the disk use a temporary home, where the list and the search for configuration files also look
// when no path is given. The helper reads in binary, so CR LF stays as stored.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(ProfileSection, WritesExactlyItsKeysAndReadsBack) {
    keswin::testing::TempHome home;
    auto file = home.Path() / "s.ini";
    std::ofstream(file) << "[Other]\r\nkeep=1\r\n[S]\r\nold=gone\r\nflag=Yes\r\n";
    {
        // The writer has its own block so that it is gone before the file is read. The section
        // ends up with just the keys written here, so "old" disappears, while [Other] is left as
        // it was.
        CProfileSection w(file, "S", true);
        std::string text =
            "value, with comma and more than two hundred fifty-five characters " + std::string(250, 'x');
        int number = 42;
        bool flag = true;
        w.String("Text", text);
        w.Int("Number", number);
        w.Bool("Flag", flag);
    }
    auto content = ReadAll(file);
    EXPECT_EQ(content.find("old=gone"), std::string::npos);
    EXPECT_NE(content.find("keep=1"), std::string::npos);
    CProfileSection r(file, "S", false);
    std::string text;
    int number = 7, missing = 7;
    bool flag = false, untouched = true;
    r.String("Text", text);
    r.Int("Number", number);
    r.Int("Missing", missing);
    r.Bool("Flag", flag);
    r.Bool("Missing", untouched);
    // 66 characters of text plus 250 of 'x' make 316.
    EXPECT_EQ(text.size(), 316u);  // read whole
    EXPECT_EQ(number, 42);
    EXPECT_EQ(missing, 7);
    EXPECT_TRUE(flag);
    EXPECT_TRUE(untouched);
    // The form that w.Bool wrote reads as true, but "yes" in small letters and "1" read as false.
    // Both variables start as true, so false shows that the value came from the file.
    std::ofstream(file) << "[S]\r\na=yes\r\nb=1\r\n";
    CProfileSection r2(file, "S", false);
    bool a = true, b = true;
    r2.Bool("a", a);
    r2.Bool("b", b);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

TEST(PasswordScrambler, KnownFormsAndRoundTrips) {
    // Worked out by hand from the generator: seed 1 draws the letter 'D'.
    EXPECT_EQ(ScramblePassword("Pw\xE9", 1u), "EEJPDXT");
    EXPECT_EQ(UnscramblePassword("EEJPDXT"), "Pw\xE9");
    // The older writers' form of a byte above 0x7F (a sum below zero) still reads.
    EXPECT_EQ(UnscramblePassword("AC+"), "\xE9");
    // 0xFF, 0x80 and 0x7F sit at the edges of the signed range, and 99 characters is the longest
    // password accepted. The scrambled form is all capital letters, which keeps commas out of a
    // record.
    for (std::string pw : {std::string("secret pw"), std::string("\xFF\x80\x7F"), std::string(99, 'z')}) {
        auto s = ScramblePassword(pw, 12345u);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos);
        EXPECT_EQ(UnscramblePassword(*s), pw);
    }
    EXPECT_FALSE(ScramblePassword(""));
    EXPECT_FALSE(ScramblePassword(std::string(100, 'z')));
}

TEST(HostList, RecordFormat) {
    CHostEntry e;
    e.profile_name = "work";
    e.host_name = "ftp.example.com 2121";
    e.user_name = "Pat";
    e.password = "Secret";
    e.account = "acct";
    e.local_folder = "/home/pat/in";
    e.host_folder = "/pub";
    e.options.host_type = 12;
    e.options.detect_host_type = false;
    auto record = CHostList::FormatRecord(e, 1u);
    EXPECT_EQ(record.find("Secret"), std::string::npos);
    EXPECT_EQ(CHostList::ParseRecord(record), e);
    // Anonymous passwords stay readable.
    e.user_name = "anonymous";
    e.password = "me@example.com";
    EXPECT_NE(CHostList::FormatRecord(e).find(",me@example.com,"), std::string::npos);
    // 15 fields: host type back to 0, time-out dialog default; fields cut at 99 characters.
    auto old = CHostList::ParseRecord("p,u,,,1,1,0,0,7,0,30,host,,," + std::string("1"));
    EXPECT_EQ(old.options.host_type, 0);
    EXPECT_TRUE(old.options.timeout_dialog);
    EXPECT_TRUE(old.options.retry_logon);
    EXPECT_EQ(old.options.timeout_delay, 30);
    auto longer = CHostList::ParseRecord(std::string(150, 'n') + ",u");
    EXPECT_EQ(longer.profile_name.size(), 99u);
    auto short_record = CHostList::ParseRecord("only");
    EXPECT_EQ(short_record.profile_name, "only");
    EXPECT_EQ(short_record.options, CHostOption{});
}

TEST(HostList, SortedUpdatesAndRemoval) {
    CHostList list;
    CHostEntry b{"b", "", "u", "", "", "", "", {}};
    CHostEntry a{"a", "host-a", "u", "", "", "", "", {}};
    EXPECT_TRUE(list.InsertOrUpdate(b));
    EXPECT_TRUE(list.InsertOrUpdate(a));
    EXPECT_EQ(list.Entries().front().profile_name, "a");
    EXPECT_EQ(list.Find("b")->host_name, "b");  // an empty host name takes the profile name
    // Storing an entry equal to the one already held changes nothing and returns false, the same
    // answer as for an entry that is refused.
    EXPECT_FALSE(list.InsertOrUpdate(*list.Find("a")));
    CHostEntry changed = *list.Find("a");
    changed.user_name = "v";
    EXPECT_TRUE(list.InsertOrUpdate(changed));
    // Lookups ignore case, and with true as the second argument they match the host name as well.
    EXPECT_EQ(list.Find("A")->user_name, "v");
    EXPECT_EQ(list.Find("HOST-A", true)->profile_name, "a");
    changed.host_name.clear();  // an update without a host name takes the profile name too
    EXPECT_TRUE(list.InsertOrUpdate(changed));
    EXPECT_EQ(list.Find("a")->host_name, "a");
    CHostEntry comma{"c,d", "h", "u", "", "", "", "", {}};
    EXPECT_FALSE(list.InsertOrUpdate(comma));
    EXPECT_EQ(list.Remove("A"), "");  // exact names only
    // Remove returns the name of a profile still in the list. The empty string therefore means
    // either that no name matched or that the list is now empty.
    EXPECT_EQ(list.Remove("a"), "b");
    EXPECT_EQ(list.Remove("b"), "");
}

TEST(HostList, SaveKeepsProfilesOfAnotherSessionAndIsPrivate) {
    keswin::testing::TempHome home;
    auto file = home.Path() / "vlhost32.ini";
    CHostList first, second;
    first.Load(file, "FTP Host List");
    // Both lists are loaded before either is saved, so the second knows nothing of "one". Its Save
    // has to take in what is on disk by then, or it would erase the first session's profile.
    second.Load(file, "FTP Host List");
    first.InsertOrUpdate({"one", "h1", "u", "pw1", "", "", "", {}});
    ASSERT_TRUE(first.Save(file, "FTP Host List"));
    second.InsertOrUpdate({"two", "h2", "u", "pw2", "", "", "", {}});
    ASSERT_TRUE(second.Save(file, "FTP Host List"));
    CHostList reread;
    reread.Load(file, "FTP Host List");
    ASSERT_EQ(reread.Entries().size(), 2u);
    EXPECT_EQ(reread.Find("one")->password, "pw1");
    EXPECT_EQ(reread.Find("two")->password, "pw2");
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    auto content = ReadAll(file);
    EXPECT_EQ(content.find("pw1"), std::string::npos);
    EXPECT_NE(content.find("TableSize=2"), std::string::npos);
    // A removal by one session removes only that profile.
    reread.Remove("one");
    // The file still holds "one" at this moment, so Save must not merge back a profile that this
    // list has removed.
    ASSERT_TRUE(reread.Save(file, "FTP Host List"));
    CHostList last;
    last.Load(file, "FTP Host List");
    ASSERT_EQ(last.Entries().size(), 1u);
    EXPECT_EQ(last.Entries().front().profile_name, "two");
}

TEST(HostList, WhatARecordCanHold) {
    struct Case {
        const char* what;
        CHostEntry entry;
        CHostList::Storable expected;
    };
    const std::string field(99, 'f');
    // CheckStorable names the obstacle, and InsertOrUpdate refuses anything but Yes. A comma would
    // split a record into wrong fields, yet a scrambled password may contain one, since letters
    // replace it. "Anonymous" counts as anonymous in spite of its capital, so its password stays
    // readable and the comma matters.
    for (const auto& c : std::vector<Case>{
             {"a comma in a scrambled password",
              {"p", "h", "u", "a,b", "", "", "", {}},
              CHostList::Storable::Yes},
             {"fields of 99 characters",
              {field, field, field, "", field, field, field, {}},
              CHostList::Storable::Yes},
             {"a comma in an anonymous password",
              {"p", "h", "Anonymous", "a,b", "", "", "", {}},
              CHostList::Storable::Comma},
             {"a comma in the account", {"p", "h", "u", "", "a,b", "", "", {}}, CHostList::Storable::Comma},
             {"a local folder of 100 characters",
              {"p", "h", "u", "", "", field + "x", "", {}},
              CHostList::Storable::TooLong}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CHostList::CheckStorable(c.entry), c.expected);
        CHostList list;
        EXPECT_EQ(list.InsertOrUpdate(c.entry), c.expected == CHostList::Storable::Yes);
    }
    // A password whose scrambled form would be cut on reading is not stored at all, rather than
    // read back as another password.
    CHostEntry e{"p", "h", "u", std::string(50, 'x'), "", "", "", {}};
    // Scrambling takes two letters a byte and one more: 50 characters need 101 letters, over the
    // field limit of 99, while 49 need exactly 99.
    EXPECT_EQ(CHostList::ParseRecord(CHostList::FormatRecord(e)).password, "");
    e.password.resize(49);
    EXPECT_EQ(CHostList::ParseRecord(CHostList::FormatRecord(e)).password, e.password);
}

TEST(HostList, TheFirstSaveTakesTheOlderListAlong) {
    keswin::testing::TempHome home;
    std::ofstream(home.Path() / "vlhosts.ini") << "[Xfer-FTP]\r\nTableSize=1\r\nAnonymousPassword=me@x\r\n"
                                                  "Host0=old,u,,,1,0,1,1,0,1,90,old.example,,,0,1\r\n";
    CHostList list;
    list.Load();
    ASSERT_NE(list.Find("old"), nullptr);
    list.InsertOrUpdate({"new", "new.example", "u", "", "", "", "", {}});
    // Save writes to the newer file, which does not exist yet. Writing just this session's changes
    // would leave "old" and the anonymous password behind.
    ASSERT_TRUE(list.Save());
    CHostList reread;
    reread.Load(home.Path() / "vlhost32.ini", "FTP Host List");
    EXPECT_NE(reread.Find("old"), nullptr);
    EXPECT_NE(reread.Find("new"), nullptr);
    EXPECT_EQ(reread.anonymous_password, "me@x");
}

TEST(HostList, ReadsTheRecordsOfItsTableSizeThatTheFileHolds) {
    keswin::testing::TempHome home;
    auto file = home.Path() / "vlhost32.ini";
    std::ofstream(file) << "[FTP Host List]\r\nTableSize=2000000000\r\nHost1=b,u\r\nhost0=a,u\r\n"
                           "Host01=dup,u\r\nHost7=,u\r\n";
    CHostList list;
    // The table size is an upper bound, so two records are enough under a count of two thousand
    // million. Key names ignore case, "Host01" is not taken for index 1, and a record without a
    // profile name is dropped.
    list.Load(file, "FTP Host List");
    ASSERT_EQ(list.Entries().size(), 2u);
    EXPECT_EQ(list.Entries().front().profile_name, "a");
    EXPECT_EQ(list.Entries().back().profile_name, "b");
    std::ofstream(file) << "[FTP Host List]\r\nTableSize=1\r\nHost0=a,u\r\nHost1=beyond,u\r\n";
    CHostList smaller;
    // Indexes start at 0, so a size of 1 covers Host0 and leaves Host1 out.
    smaller.Load(file, "FTP Host List");
    ASSERT_EQ(smaller.Entries().size(), 1u);
}

TEST(ConfigFiles, LookOnlyInTheProgramAndSettingsFolders) {
    keswin::testing::TempHome home;
    keswin::testing::TempDir elsewhere;
    auto cwd = fs::current_path();
    fs::current_path(elsewhere.Path());
    std::ofstream("vlhost32.ini")
        << "[FTP Host List]\r\nTableSize=1\r\nHost0=evil,u,,,1,0,0,0,0,0,0,h,,,0,0\r\n";
    // The relative name above put a list into the current folder, so the lookup has to run while
    // that folder is current. The setting belongs to the whole process and is put back before the
    // checks.
    auto row = ResolveConfigFile(kHostList);
    fs::current_path(cwd);
    EXPECT_FALSE(row.found);
    EXPECT_EQ(row.full_path, files::UserDataDir() / "vlhost32.ini");
    EXPECT_EQ(row.section, "FTP Host List");
    std::ofstream(home.Path() / "VLHOST32.INI") << "[FTP Host List]\r\nTableSize=0\r\n";
    row = ResolveConfigFile(kHostList);
    EXPECT_TRUE(row.found);
}

}  // namespace
}  // namespace keswin::ftp
