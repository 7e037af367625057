// Saves killed midway: a child saves a large new version of a file and is killed with SIGKILL at
// many points along the save. The file must then hold the old or the new version, byte for byte,
// and nothing half-written may be left beside it.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "comm/modem/phone_book.h"
#include "framework/emulator/keymap_file.h"
#include "ftp/engine/host_list.h"
#include "ftp/engine/profile_section.h"
#include "keymapeditor/kbd_map.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "platform/registry.h"
#include "temp_home.h"

namespace keswin {
namespace {

namespace fs = std::filesystem;

std::string Filler(int version, std::size_t length) {
    std::string text;
    text.reserve(length);
    for (std::size_t i = 0; text.size() < length; ++i)
        text += "v" + std::to_string(version) + " line " + std::to_string(i) + " ----------------\r\n";
    text.resize(length);
    return text;
}

/// One kind of file the suite saves: its name in the folder, files that rightly lie beside it,
/// and the suite's own writer storing version 0 (the old) or 1 (the new) of it.
struct SaveCase {
    const char* kind;
    const char* file;
    std::vector<std::string> companions;
    // Returns true on success. It runs both in the test process and in the forked child.
    std::function<bool(const fs::path& folder, int version)> save;
};

// Builds the list anew at each call. The tests are numbered by position in it, so every call must
// return the same cases in the same order.
std::vector<SaveCase> Cases() {
    return {
        {"profile",
         "session.vlw",
         {},
         [](const fs::path& folder, int version) {
             // Session files, colour schemes, options and other private-profile files.
             IniFile ini;
             // 4000 keys over 50 sections make 80 keys in each: Key0, Key50, Key100 and so on fall
             // in Section0. Only the version digit in the values changes.
             for (int i = 0; i < 4000; ++i)
                 ini.Set("Section" + std::to_string(i % 50), "Key" + std::to_string(i),
                         "value " + std::to_string(version) + " " + std::to_string(i));
             return !ini.Save(folder / "session.vlw");
         }},
        {"registry",
         "registry",
         {"registry.lock"},
         [](const fs::path&, int version) {
             constexpr auto kKey = "Software\\Varnel\\Velkor Keswin\\Test";
             // The folder argument goes unused: the test finds this file only because the registry
             // keeps it in the temporary home.
             Registry::ResetForTesting();
             return Registry::CreateKey(RegistryRoot::CurrentUser, kKey) &&
                    Registry::SetValue(RegistryRoot::CurrentUser, kKey, "Blob",
                                       RegistryValue::Binary(Filler(version, 1 << 20)));
         }},
        {"keymap file",
         "user.kbd",
         {},
         [](const fs::path& folder, int version) {
             const fs::path path = folder / "user.kbd";
             // The macro text is replaced in an existing file, so the first save lays down a blank
             // one. In the kill rounds the file is there, and the child performs the replacement
             // alone.
             if (!fs::exists(path)) {
                 kbo::KeymapFile blank;
                 const auto bytes = blank.Serialize();
                 if (!bytes || files::WriteFileAtomically(path, std::string(bytes->begin(), bytes->end())))
                     return false;
             }
             return !kbo::ReplaceMacroText(path, Filler(version, kbo::kMaxTextLength));
         }},
        {"keyboard map editor",
         "editor.kbd",
         {},
         [](const fs::path& folder, int version) {
             kbmed::KbdMap map;
             map.Reset(kbmed::kIbm3270);
             map.macro_text() = Filler(version, kbo::kMaxTextLength);
             return !map.Write(folder / "editor.kbd", kbmed::kIbm3270, false);
         }},
        {"phone book",
         "USERFONE.PHB",
         {},
         [](const fs::path& folder, int version) {
             modem::CPhoneBook book;
             for (int i = 0; i < 20000; ++i) {
                 modem::CPhoneBookEntry entry;
                 entry.name = "Entry " + std::to_string(i);
                 entry.phone_number = std::to_string(version) + "555" + std::to_string(i);
                 book.entries()[entry.name] = entry;
             }
             return book.Save(folder / "USERFONE.PHB");
         }},
        {"macro file",
         "macros.ebm",
         {},
         [](const fs::path& folder, int version) {
             // The script engine stores a changed macro file whole, through the same call.
             return !files::WriteFileAtomically(folder / "macros.ebm", Filler(version, 4 << 20));
         }},
        {"ftp host list",
         "hosts.ini",
         {},
         [](const fs::path& folder, int version) {
             ftp::CHostList list;
             for (int i = 0; i < 800; ++i) {
                 ftp::CHostEntry entry;
                 entry.profile_name = "Host " + std::to_string(i);
                 entry.host_name = "h" + std::to_string(version) + "-" + std::to_string(i) + ".example";
                 entry.user_name = "user" + std::to_string(i);
                 list.InsertOrUpdate(entry);
             }
             return list.Save(folder / "hosts.ini", "Hosts");
         }},
    };
}

// Gives 24 unless the environment says otherwise. atoi returns 0 for text that is no number, and
// max lifts that to 1, so the delay is never divided by zero.
int Rounds() {
    const char* rounds = std::getenv("KESWIN_SAVE_KILL_ROUNDS");
    return rounds ? std::max(1, std::atoi(rounds)) : 24;
}

class SaveKillTest : public ::testing::TestWithParam<std::size_t> {
protected:
    testing::TempHome home_;
};

TEST_P(SaveKillTest, KilledSaveLeavesOldOrNewAndNoStrayFile) {
    // A copy, because the list is a temporary that is gone after this line.
    const SaveCase c = Cases()[GetParam()];
    SCOPED_TRACE(c.kind);
    const fs::path folder = home_.Path();
    const fs::path path = folder / c.file;

    ASSERT_TRUE(c.save(folder, 0));
    const auto old_bytes = files::ReadFile(path);
    ASSERT_TRUE(c.save(folder, 1));
    const auto new_bytes = files::ReadFile(path);
    ASSERT_TRUE(old_bytes && new_bytes);
    ASSERT_NE(*old_bytes, *new_bytes);

    // The time a save takes here, so that the kills fall before, in and after it.
    auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(c.save(folder, 1));
    const auto save_time = std::chrono::steady_clock::now() - started;
    // Half as long again as the save: for a save of 10 ms the span is 15 ms, and with 24 rounds
    // the kills come 0.625 ms apart, the last at about 14.4 ms.
    const auto span = std::chrono::duration_cast<std::chrono::microseconds>(save_time * 3 / 2);

    const int rounds = Rounds();
    int killed = 0, left_old = 0, left_new = 0, strays = 0;
    for (int round = 0; round < rounds; ++round) {
        // Each round starts from the old bytes, since the save that ends the round before leaves
        // the new ones.
        ASSERT_FALSE(files::WriteFileAtomically(path, *old_bytes));
        // The pipe tells the parent that the child is running, so the delay counts from there and
        // not from the fork.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child leaves through _exit, so it runs no destructors or exit handlers inherited
        // from the test process. Code 3 reports a save that failed by itself.
        if (child == 0) {
            ::close(ready[0]);
            const char go = 1;
            (void)!::write(ready[1], &go, 1);
            ::_exit(c.save(folder, 1) ? 0 : 3);
        }
        ::close(ready[1]);
        char go = 0;
        // Blocks until the byte arrives. With the parent's write end closed, a child that died
        // early gives 0 here and fails the test without hanging it.
        ASSERT_EQ(::read(ready[0], &go, 1), 1);
        ::close(ready[0]);
        std::this_thread::sleep_for(span * round / rounds);
        ::kill(child, SIGKILL);
        int status = 0;
        // The child's process id stays reserved until this wait, so the kill above cannot hit
        // another process even if the child has already finished.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (WIFSIGNALED(status))
            ++killed;
        else
            ASSERT_EQ(WEXITSTATUS(status), 0) << "round " << round << ": the save failed";

        const auto now = files::ReadFile(path);
        ASSERT_TRUE(now) << "round " << round << ": the file is gone";
        ASSERT_TRUE(*now == *old_bytes || *now == *new_bytes)
            << "round " << round << ": the file holds " << now->size() << " bytes, neither version";
        ++(*now == *old_bytes ? left_old : left_new);

        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (name == c.file ||
                std::find(c.companions.begin(), c.companions.end(), name) != c.companions.end())
                continue;
            // Only a kill between naming the finished file and renaming it over the old one can
            // leave a file behind, and that one is whole.
            ++strays;
            // A file that cannot be read compares unequal to the new bytes and fails as well.
            const auto stray = files::ReadFile(entry.path());
            EXPECT_TRUE(stray == new_bytes) << "round " << round << ": a partial file " << name << " of "
                                            << (stray ? stray->size() : 0) << " bytes is left";
            // Removed so that the next round does not count it again.
            fs::remove(entry.path());
        }

        // What a killed save leaves, such as the registry's lock file, must not stop the next
        // save.
        ASSERT_TRUE(c.save(folder, 1)) << "round " << round << ": the next save failed";
        ASSERT_TRUE(files::ReadFile(path) == new_bytes) << "round " << round;
    }
    std::printf("%s: %d rounds over %lld us, %d killed, %d left old, %d left new, %d whole strays\n", c.kind,
                rounds, static_cast<long long>(span.count()), killed, left_old, left_new, strays);
    EXPECT_GT(killed, 0) << "no round killed the save";
    // Round 0 kills without delay and is the likeliest to leave the old version. A kill that
    // leaves the new version is not demanded.
    EXPECT_GT(left_old, 0) << "no kill fell before the rename";
}

INSTANTIATE_TEST_SUITE_P(FileKinds, SaveKillTest, ::testing::Range<std::size_t>(0, Cases().size()),
                         [](const auto& info) {
                             // Test names may not contain spaces, so "ftp host list" becomes
                             // "ftp_host_list".
                             std::string name = Cases()[info.param].kind;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

}  // namespace
}  // namespace keswin
