/*
 * Tests the config object against real files: how typed reads convert values, when a section is
 * cached, and how writes are collected until Flush or the last release saves them. Most tests open
 * a file with a section selected, work through the typed calls and then compare the bytes on disk.
 * Others cover a failed save, a process killed while saving, and the raw calls that go past the
 * cache. Host services, string tables and the translation hook are process-wide, so tests that
 * install them remove them again.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "config_fixture.h"
#include "interfaces/event_manager.h"
#include "utility/host_services.h"
#include "utility/string_tables.h"

namespace keswin {
namespace {

namespace fs = std::filesystem;
using testing::ConfigTest;

// The [Colors] section holds six keys, which the count of pairs below relies on.
constexpr const char* kSession =
    "; saved by hand\r\n"
    "[Version]\r\n"
    "ID=7.0\r\n"
    "[Colors]\r\n"
    "Color=Yes\r\n"
    "Blink=1\r\n"
    "Leading=01x\r\n"
    "Two=2\r\n"
    "Long=0123456789012345678901234567890123456789\r\n"
    "Empty=\r\n";

TEST_F(ConfigTest, TypedReadsFollowTheReadRules) {
    const auto file = Write("s.vlw", kSession);
    auto c = NewConfig();
    ASSERT_EQ(c->Open(file.c_str(), false, nullptr, "Colors"), 1);
    EXPECT_EQ(c->IsWriteMode(), 0);

    // before is what the caller's variable holds, value what it must hold afterwards, and result
    // what Bool returns.
    struct Case {
        const char* key;
        int before;
        int value;
        int result;
    };
    // "01x" is read up to the x and gives 1, while "Yes" and "2" give 0 and overwrite a 1. A
    // missing key falls back to the caller's value reduced to 0 or 1, so 5 becomes 1. The return
    // value is the resulting flag, not a sign of success.
    for (const Case& k : {Case{"Color", 1, 0, 0}, Case{"Blink", 0, 1, 1}, Case{"Leading", 0, 1, 1},
                          Case{"Two", 1, 0, 0}, Case{"Missing", 5, 1, 1}, Case{"Missing", 0, 0, 0}}) {
        int value = k.before;
        EXPECT_EQ(c->Bool(k.key, &value), k.result) << k.key;
        EXPECT_EQ(value, k.value) << k.key;
    }

    char buffer[16];
    ASSERT_EQ(c->StringBuf("Long", buffer, sizeof buffer), 1);
    // The buffer of 16 takes 15 characters and the terminating zero; the rest of the 40 digits is
    // cut off and the call still returns 1.
    EXPECT_STREQ(buffer, "012345678901234");
    int number = 42;
    EXPECT_EQ(c->Int("color", &number), 0);  // keys are compared exactly when reading
    EXPECT_EQ(number, 42);
    std::string text = "kept";
    // A key that is present without a value counts as found and replaces "kept"; a missing key
    // would leave it.
    EXPECT_EQ(c->String("Empty", &text), 1);
    EXPECT_EQ(text, "");

    std::string key, value;
    ASSERT_EQ(c->FirstKeyValue(&key, &value), 1);
    EXPECT_EQ(key + "=" + value, "Color=Yes");
    // Starts at 1 for the pair FirstKeyValue already delivered; the loop adds the other five.
    int pairs = 1;
    while (c->NextKeyValue(&key, &value)) ++pairs;
    EXPECT_EQ(pairs, 6);
    // The NextKeyValue call that ends the loop also clears the key.
    EXPECT_EQ(key, "");

    // A missing section: every read fails and leaves the caller's value.
    c->SelectSection("Nowhere");
    number = 7;
    EXPECT_EQ(c->Int("Blink", &number), 0);
    EXPECT_EQ(number, 7);
    EXPECT_EQ(c->FirstKeyValue(&key, &value), 0);
}

TEST_F(ConfigTest, ASectionIsReadOnceAndAnotherFileDropsIt) {
    const auto first = Write("a.vlw", "[Version]\r\nID=7.0\r\n[S]\r\nKey=first\r\n");
    const auto second = Write("b.vlw", "[Version]\r\nID=7.0\r\n[S]\r\nKey=second\r\n");
    auto c = NewConfig();
    c->Open(first.c_str(), false, nullptr, "S");
    // Changes the file behind the object's back, after the section was read.
    Write("a.vlw", "[S]\r\nKey=changed on disk\r\n");
    c->SelectSection("S");  // same section: answered from what was read
    std::string value;
    ASSERT_EQ(c->String("Key", &value), 1);
    EXPECT_EQ(value, "first");

    c->Open(second.c_str(), false, nullptr, "S");
    ASSERT_EQ(c->String("Key", &value), 1);
    EXPECT_EQ(value, "second");
    // Going back to the first file drops the cached section of the second, so the name S is read
    // from disk again and the earlier change shows up.
    c->SetFile(first.c_str());
    c->SelectSection("S");
    ASSERT_EQ(c->String("Key", &value), 1);
    EXPECT_EQ(value, "changed on disk");
}

TEST_F(ConfigTest, NamesByIdComeFromTheStringSourceInEnglish) {
    static constexpr StringEntry kStrings[] = {{100, "Terminal"}, {101, "Model"}};
    RegisterStringTable("Personality\\Test", kStrings);
    // Translates any text it is asked for. If names by id passed through it, the section looked
    // for would be the translated word and the reads below would fail.
    SetTranslationHook([](std::string_view, unsigned, LanguageId, std::string_view) {
        return std::optional<std::string>("übersetzt");
    });
    const auto file = Write("ids.vlw", "[Version]\r\nID=7.0\r\n[Terminal]\r\nModel=3\r\n");
    auto c = NewConfig();
    c->Open(file.c_str(), false, "Personality\\Test", "");
    // Id 100 gives the section name Terminal and id 101 the key Model, so IntById finds Model=3.
    ASSERT_EQ(c->SelectSectionById(100), 1);
    int model = 0;
    EXPECT_EQ(c->IntById(101, &model), 1);
    EXPECT_EQ(model, 3);
    // String sources form a stack: the pushed one hides the first until it is popped.
    c->PushStringSource("Nobody");
    EXPECT_EQ(c->IntById(101, &model), 0);  // no such text: no name, no read
    c->PopStringSource();
    EXPECT_EQ(c->IntById(101, &model), 1);
    // The fixture does not clear the hook, so it would go on translating in later tests.
    SetTranslationHook({});
    UnregisterStringTable("Personality\\Test", kStrings);
}

TEST_F(ConfigTest, WritesCollectAndReachTheFileOnceKeepingEverythingElse) {
    // Comments, an unknown section, blank lines and code page 1252 bytes (e acute, euro sign).
    const std::string original =
        "; my session\r\n[Version]\r\nID=6.9\r\n\r\n[Unknown]\r\nCaf\xE9=\x80 5\r\n; note\r\n"
        "[Comm-Telnet]\r\nHost=old\r\nPass=secret\r\n";
    const auto file = Write("w.vlw", original);
    auto c = NewConfig();
    ASSERT_EQ(c->Open(file.c_str(), true, nullptr, "Comm-Telnet"), 1);
    EXPECT_EQ(c->IsWriteMode(), 1);
    std::string host = "new.example";
    std::string empty;
    EXPECT_EQ(c->String("Host", &host), 1);
    EXPECT_EQ(c->String("Pass", &empty), 1);  // String leaves a value it is given empty
    char cleared[] = "";
    // Unlike String, StringBuf writes an empty value, so the key appears in the saved file with
    // nothing after the equals sign.
    EXPECT_EQ(c->StringBuf("TelnetTermTypeOverRide", cleared, sizeof cleared), 1);
    int port = 23;
    EXPECT_EQ(c->Int("Port", &port), 1);
    // Bool writes 0 or 1, so 7 is saved as Echo=1.
    int on = 7;
    EXPECT_EQ(c->Bool("Echo", &on), 1);
    for (int i = 0; i < 200; ++i) {
        std::string v = std::to_string(i);
        c->String(("Key" + std::to_string(i)).c_str(), &v);
    }
    EXPECT_EQ(Read(file), original);  // nothing reached the file yet

    ASSERT_EQ(c->Flush(), 1);
    const std::string saved = Read(file);
    // Up to the edited section the file must match byte for byte, apart from the version, which
    // write mode raises from 6.9 to 7.0.
    EXPECT_EQ(saved.substr(0, saved.find("[Comm-Telnet]")),
              "; my session\r\n[Version]\r\nID=7.0\r\n\r\n[Unknown]\r\nCaf\xE9=\x80 5\r\n; note\r\n");
    // Existing keys keep their place, and new ones follow in the order they were written.
    EXPECT_NE(saved.find(
                  "[Comm-Telnet]\r\nHost=new.example\r\nPass=secret\r\nTelnetTermTypeOverRide=\r\nPort=23\r\n"
                  "Echo=1\r\nKey0=0\r\n"),
              std::string::npos)
        << saved;
    // A saved file is readable and writable by its owner only.
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    // StringBuf clears what String would keep.
    c->Open(file.c_str(), true, nullptr, "Comm-Telnet");
    char no_password[] = "";
    c->StringBuf("Pass", no_password, 1);
    // c holds the only reference, so clearing it releases the object and triggers the save without
    // a Flush.
    c = nullptr;  // the last release saves
    EXPECT_NE(Read(file).find("Pass=\r\n"), std::string::npos);
}

TEST_F(ConfigTest, AFailedSaveLeavesTheOldFileAndIsReported) {
    const std::string original = "[Version]\r\nID=7.0\r\n[S]\r\nKey=old\r\n";
    const auto file = Write("ro.vlw", original);
    // Mode 0440, without write permission for anyone. The save has to respect it and leave content
    // and mode as they were.
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
    auto c = NewConfig();
    c->Open(file.c_str(), true, nullptr, "S");
    std::string value = "new";
    c->String("Key", &value);
    EXPECT_EQ(c->Flush(), 0);
    EXPECT_EQ(Read(file), original);
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::group_read);

    // A read does not touch the mode either.
    auto reader = NewConfig();
    reader->Open(file.c_str(), false, nullptr, "S");
    reader = nullptr;
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::group_read);
}

TEST_F(ConfigTest, ASaveKilledHalfwayLeavesAWholeFile) {
    std::string old_content = "[Version]\r\nID=7.0\r\n[Big]\r\n";
    for (int i = 0; i < 2000; ++i)
        old_content += "Old" + std::to_string(i) + "=" + std::string(60, 'o') + "\r\n";
    const auto file = Write("kill.vlw", old_content);
    // The delay grows by 7 ms a round, from 3 to 80 ms, so the kill lands at different points of
    // the child's work. The file carries over from round to round.
    for (int round = 0; round < 12; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child never leaves this loop and so never returns into the test framework; the
            // signal ends it.
            for (;;) {
                auto c = CreateInstance<IConfigReadWrite>(CLSID_ConfigReadWrite);
                c->Open(file.c_str(), true, nullptr, "Big");
                for (int i = 0; i < 2000; ++i) {
                    // 60 characters, as long as the values they replace. Old and new versions
                    // therefore have the same size, and the size check below holds whichever one
                    // the kill left.
                    std::string v(60, static_cast<char>('a' + round % 26));
                    c->String(("Old" + std::to_string(i)).c_str(), &v);
                }
                c->Flush();
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(3 + round * 7));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so nothing is writing while the file is read.
        waitpid(child, &status, 0);
        const std::string now = Read(file);
        // Whole: the last line is complete and every key is there.
        ASSERT_EQ(now.size(), old_content.size()) << "round " << round;
        ASSERT_EQ(now.substr(now.size() - 2), "\r\n");
    }
}

/// Host services of a newer host program.
class NewerHost final : public HostServices {
public:
    std::string GetVersionId() override { return "7.1"; }
};

TEST_F(ConfigTest, WriteModeStampsTheHostVersion) {
    NewerHost host;
    InstallHostServices(&host);
    // Only names the file; it does not exist before the object saves it.
    const auto file = PathOf("fresh.vlw");
    auto c = NewConfig();
    c->Open(file.c_str(), true, nullptr, "Session Settings");
    std::string version;
    c->GetFileVersion(&version);
    EXPECT_EQ(version, "7.1");
    // The save happens here, while the newer host is still installed. The host is a local, so it
    // must also be uninstalled before the test returns.
    c = nullptr;
    // The selected section received no keys and leaves no trace; the version stamp alone creates
    // the file.
    EXPECT_EQ(Read(file), "[Version]\r\nID=7.1\r\n");
    InstallHostServices(nullptr);
}

TEST_F(ConfigTest, RawCallsBypassTheCacheAndModeAndNullKeysDelete) {
    const auto file = Write("raw.vlw", "[Version]\r\nID=7.0\r\n[A]\r\nX=1\r\nY=two\r\n[B]\r\nZ=3\r\n");
    auto c = NewConfig();
    // Opened for reading, yet the raw writes below succeed and reach the file at once.
    c->Open(file.c_str(), false, nullptr, "A");
    EXPECT_EQ(c->RawGetInt("B", "Z", 0), 3);
    EXPECT_EQ(c->RawWriteInt("B", "Z", 4), 1);
    EXPECT_EQ(c->RawWriteString("A", "Y", nullptr), 1);
    // A null value deletes one key; a null key deletes the whole section, including the Z just
    // written.
    EXPECT_EQ(c->RawWriteString("B", nullptr, nullptr), 1);
    std::string y;
    c->RawGetString("A", "Y", "gone", &y);
    EXPECT_EQ(y, "gone");
    EXPECT_EQ(c->String("Y", &y), 1);  // the cache still holds what was read
    EXPECT_EQ(y, "two");
    EXPECT_EQ(Read(file), "[Version]\r\nID=7.0\r\n[A]\r\nX=1\r\n");
}

TEST_F(ConfigTest, WithoutAFileNothingIsReadOrWritten) {
    auto c = NewConfig();
    // A null file name is accepted even in write mode; reads then fail and leave the caller's
    // value.
    EXPECT_EQ(c->Open(nullptr, true, nullptr, "S"), 1);
    std::string version, name;
    c->GetFileVersion(&version);
    EXPECT_EQ(version, "7.0");
    int value = 1;
    EXPECT_EQ(c->Int("K", &value), 0);
    c->GetFileName(&name);
    EXPECT_EQ(name, "");
}

TEST_F(ConfigTest, SearchFileFindsAFileOrFallsBackToTheProgramFolder) {
    const auto file = Write("Hosts.INI", "[x]\r\n");
    auto c = NewConfig();
    // The folders are separated by semicolons, and one that does not exist is passed over. The
    // name is matched without regard to case, and the result carries the spelling found on disk,
    // Hosts.INI.
    const std::string folders = "/nonexistent;" + home_.Path().string();
    c->SearchFile("hosts.ini", folders.c_str());
    std::string name;
    c->GetFileName(&name);
    EXPECT_EQ(name, file.string());
    c->SearchFile("absent.ini", folders.c_str());
    c->GetFileName(&name);
    // The fallback is only a path; the file need not exist there.
    EXPECT_EQ(name, (Host().GetProgramFolder() / "absent.ini").string());
}

/// Host services of a program installed where nobody may write: /proc takes no new file, not
/// even from root.
class InstalledReadOnlyHost final : public HostServices {
public:
    std::filesystem::path GetProgramFolder() override { return "/proc"; }
};

TEST_F(ConfigTest, ASaveIntoTheProgramFolderThatANameFellBackToFailsAndSaysSo) {
    InstalledReadOnlyHost host;
    InstallHostServices(&host);
    auto c = NewConfig();
    c->Open(nullptr, true, nullptr, "");
    // A bare name that is found nowhere resolves into the program folder, which this host puts at
    // /proc.
    c->SetFile("nowhere-else.vlw");
    std::string name;
    c->GetFileName(&name);
    EXPECT_EQ(name, "/proc/nowhere-else.vlw");
    c->SelectSection("S");
    std::string value = "v";
    EXPECT_EQ(c->String("Key", &value), 1);  // a typed write answers 1; the save tells
    EXPECT_EQ(c->Flush(), 0);
    // Released while the host is still installed, since the object may ask it for services until
    // then. This last release must not create the file either.
    c = nullptr;
    EXPECT_FALSE(fs::exists("/proc/nowhere-else.vlw"));
    InstallHostServices(nullptr);
}

TEST_F(ConfigTest, ClassObjectOfAnotherClassIsNotAvailable) {
    auto get = testing::BuiltModuleExport<DllGetClassObjectFunction>("config", "DllGetClassObject");
    ASSERT_TRUE(get);
    void* out = nullptr;
    // The module is asked for a class it does not serve and has to refuse with this code.
    EXPECT_EQ(get(CLSID_EventManager, IClassFactory::kIid, &out), CLASS_E_CLASSNOTAVAILABLE);
}

}  // namespace
}  // namespace keswin
