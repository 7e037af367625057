/*
 * Checks the registry that is kept in a file: lookup without regard to case, volatile keys,
 * damaged files, failed saves, batches and use by several programs. The pattern is to change
 * something, call ResetForTesting to drop what the process holds, and read again, so that the
 * answer comes from the file. Tests with a second program fork and let the child leave through
 * _exit or a signal, so that it never runs the parent's cleanup.
 */
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/registry.h"
#include "temp_home.h"

namespace keswin {
namespace {

constexpr auto kLm = RegistryRoot::LocalMachine;

// The member home_ exists before SetUp and outlives TearDown, so both resets happen while the
// temporary home is in place. Without them, one test would see the keys that another left in the
// process.
class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override { Registry::ResetForTesting(); }
    void TearDown() override { Registry::ResetForTesting(); }
    testing::TempHome home_;
};

TEST_F(RegistryTest, KeysAndValuesPersistWithoutRegardToCase) {
    ASSERT_TRUE(Registry::CreateKey(kLm, "Software\\Varnel\\Velkor Keswin\\7.0\\DLLs\\WENDLE.SO"));
    ASSERT_TRUE(Registry::SetValue(kLm, "software\\varnel\\VELKOR KESWIN\\7.0\\dlls\\wendle.so", "Name",
                                   RegistryValue::String("/x/Wendle.so")));
    ASSERT_TRUE(Registry::SetValue(kLm, "Software\\Varnel\\Velkor Keswin\\7.0\\DLLs\\WENDLE.SO",
                                   "FileSizeLow", RegistryValue::Dword(4096)));
    Registry::ResetForTesting();  // read it back from the file
    EXPECT_EQ(Registry::GetString(kLm, "SOFTWARE\\Varnel\\Velkor Keswin\\7.0\\DLLs\\Wendle.so", "name"),
              "/x/Wendle.so");
    EXPECT_EQ(Registry::GetValue(kLm, "Software\\Varnel\\Velkor Keswin\\7.0\\DLLs\\WENDLE.SO", "FileSizeLow")
                  ->AsDword(),
              4096u);
    // SetValue does not create a missing key; CreateKey has to come first.
    EXPECT_FALSE(Registry::SetValue(kLm, "Software\\Missing", "x", RegistryValue::String("y")));
    // Names keep the spelling they were created with, although lookups ignore case.
    EXPECT_EQ(Registry::SubKeys(kLm, "Software\\Varnel\\Velkor Keswin\\7.0\\DLLs"),
              std::vector<std::string>{"WENDLE.SO"});
}

TEST_F(RegistryTest, DeleteKeyRefusesSubkeysDeleteTreeDoesNot) {
    ASSERT_TRUE(Registry::CreateKey(kLm, "A\\B\\C"));
    // A still has the subkey B, so the plain delete refuses and leaves the tree whole for the next
    // call.
    EXPECT_FALSE(Registry::DeleteKey(kLm, "A"));
    EXPECT_TRUE(Registry::DeleteKeyTree(kLm, "a"));
    EXPECT_FALSE(Registry::KeyExists(kLm, "A\\B"));
    EXPECT_FALSE(Registry::DeleteKeyTree(kLm, "A"));
}

TEST_F(RegistryTest, VolatileKeysStayInTheProcess) {
    ASSERT_TRUE(Registry::CreateKey(kLm, "Software\\Persist"));
    ASSERT_TRUE(Registry::CreateKey(kLm, "Software\\Persist\\Settings", /*is_volatile=*/true));
    ASSERT_TRUE(
        Registry::SetValue(kLm, "Software\\Persist\\Settings", "DefaultMode", RegistryValue::Dword(1)));
    // Setting a value on the persistent parent makes a save happen while the volatile key exists,
    // so the file is written with every chance to include it.
    ASSERT_TRUE(Registry::SetValue(kLm, "Software\\Persist", "Kept", RegistryValue::String("yes")));
    EXPECT_EQ(Registry::GetValue(kLm, "Software\\Persist\\Settings", "DefaultMode")->AsDword(), 1u);
    const std::string file = *files::ReadFile(Registry::FilePath());
    EXPECT_EQ(file.find("Settings"), std::string::npos);
    EXPECT_NE(file.find("Kept"), std::string::npos);
    Registry::ResetForTesting();
    EXPECT_FALSE(Registry::KeyExists(kLm, "Software\\Persist\\Settings"));
    EXPECT_TRUE(Registry::KeyExists(kLm, "Software\\Persist"));
}

TEST_F(RegistryTest, ADamagedFileReadsAsEmpty) {
    ASSERT_TRUE(Registry::CreateKey(kLm, "Software\\X"));
    // In turn: no header line, a key whose depth jumps from 0 to 5, a value line with bad data,
    // and a root name that breaks off.
    for (std::string_view damage :
         {"garbage", "KESWIN-REGISTRY 1\nK 0 HKEY_LOCAL_MACHINE\nK 5 deep\n",
          "KESWIN-REGISTRY 1\nK 0 HKEY_LOCAL_MACHINE\nV a 1 zz\n", "KESWIN-REGISTRY 1\nK 0 HKEY_LOCAL_MA"}) {
        ASSERT_FALSE(files::WriteFileAtomically(Registry::FilePath(), damage));
        Registry::ResetForTesting();
        EXPECT_FALSE(Registry::KeyExists(kLm, "Software\\X")) << damage;
        EXPECT_TRUE(Registry::CreateKey(kLm, "Software\\Y")) << damage;  // and it can be written again
        EXPECT_TRUE(Registry::KeyExists(kLm, "Software\\Y"));
    }
}

// Keys nest at most 512 deep: a file nested deeper would exhaust the stack when it is read back
// or saved, and is taken for damage.
TEST_F(RegistryTest, KeysNestAtMost512Deep) {
    // Writes a single chain of keys named k, one per level, below the root at depth 0.
    const auto nested = [](int depth) {
        std::string file = "KESWIN-REGISTRY 1\nK 0 HKEY_LOCAL_MACHINE\n";
        for (int d = 1; d <= depth; ++d) file += "K " + std::to_string(d) + " k\n";
        return file;
    };
    std::string path;
    // The path ends in a backslash, which lookups accept, so adding one more k names level 513.
    for (int d = 0; d < 512; ++d) path += "k\\";
    ASSERT_FALSE(files::WriteFileAtomically(Registry::FilePath(), nested(512)));
    Registry::ResetForTesting();
    EXPECT_TRUE(Registry::KeyExists(kLm, path));
    // The limit holds for new keys too, not just for files being read. Values on the deepest key
    // are still allowed.
    EXPECT_FALSE(Registry::CreateKey(kLm, path + "k"));
    EXPECT_TRUE(Registry::SetValue(kLm, path, "Deepest", RegistryValue::Dword(1)));
    Registry::ResetForTesting();
    EXPECT_EQ(Registry::GetValue(kLm, path, "Deepest")->AsDword(), 1u);

    // 513 is the first depth refused. Even the top key k is then absent, since the file is dropped
    // as a whole and not cut at the limit.
    for (const int depth : {513, 200000}) {
        ASSERT_FALSE(files::WriteFileAtomically(Registry::FilePath(), nested(depth)));
        Registry::ResetForTesting();
        EXPECT_FALSE(Registry::KeyExists(kLm, "k")) << depth;
        EXPECT_TRUE(Registry::CreateKey(kLm, "Software\\Y")) << depth;
    }
}

TEST_F(RegistryTest, AChangeThatCannotBeSavedIsNotKept) {
    // A data folder below a plain file cannot be made, so nothing can be saved there.
    const auto blocker = home_.Path() / "plain";
    ASSERT_FALSE(files::WriteFileAtomically(blocker, "x"));
    ::setenv("KESWIN_HOME", (blocker / "home").c_str(), 1);
    Registry::ResetForTesting();
    EXPECT_TRUE(Registry::CreateKey(kLm, "Temporary", true));  // a volatile key needs no file
    EXPECT_FALSE(Registry::CreateKey(kLm, "Software\\Lost"));
    // The failed call must also take back the parent key Software that it made on the way, while
    // the volatile key from before stays.
    EXPECT_FALSE(Registry::KeyExists(kLm, "Software"));
    EXPECT_TRUE(Registry::KeyExists(kLm, "Temporary"));
    ::setenv("KESWIN_HOME", home_.Path().c_str(), 1);
}

TEST_F(RegistryTest, TwoProgramsDoNotUndoEachOthersChanges) {
    ASSERT_TRUE(Registry::CreateKey(kLm, "Shared"));
    constexpr int kEach = 40;
    // Both processes start with the same registry in memory. If either saved its own copy without
    // taking in the other's changes, values would vanish from the file.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    const char* who = child == 0 ? "child" : "parent";
    for (int i = 0; i < kEach; ++i) {
        Registry::SetValue(kLm, "Shared", std::string(who) + std::to_string(i), RegistryValue::Dword(i));
    }
    // _exit skips destructors and the rest of the test run, so the child neither removes the
    // shared home nor reports results of its own.
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    Registry::ResetForTesting();
    // Names differ by prefix, so 40 from each process make 80 values.
    EXPECT_EQ(Registry::Values(kLm, "Shared").size(), 2u * kEach);
}

// Gives the inode number, or nothing if there is no file. The new file exists beside the old one
// until the rename, so a single save is bound to change the number.
std::optional<ino_t> FileIdentity() {
    struct stat st {};
    if (::stat(Registry::FilePath().c_str(), &st) != 0) return std::nullopt;
    return st.st_ino;  // each save renames a new file into place
}

TEST_F(RegistryTest, ABatchSavesItsChangesOnceWhenItEnds) {
    ASSERT_TRUE(Registry::CreateKey(kLm, "Before"));
    const auto before = FileIdentity();
    ASSERT_TRUE(before);
    {
        RegistryBatch batch;
        for (int i = 0; i < 20; ++i) {
            const std::string key = "Software\\Module" + std::to_string(i);
            ASSERT_TRUE(Registry::CreateKey(kLm, key));
            ASSERT_TRUE(Registry::SetValue(kLm, key, "Name", RegistryValue::String("m" + std::to_string(i))));
        }
        ASSERT_TRUE(Registry::DeleteKey(kLm, "Before"));
        // A refused change inside a batch does not spoil it: Finish still succeeds below.
        EXPECT_FALSE(Registry::SetValue(kLm, "Software\\Missing", "x", RegistryValue::Dword(1)));
        {
            RegistryBatch inner;  // a nested batch leaves the saving to the outer one
            ASSERT_TRUE(Registry::CreateKey(kLm, "Software\\Inner"));
            // The inner Finish reports success although nothing is saved yet, as the unchanged
            // file identity shows further down.
            EXPECT_TRUE(inner.Finish());
        }
        // Seen here at once, not yet in the file.
        EXPECT_EQ(Registry::GetString(kLm, "Software\\Module7", "Name"), "m7");
        EXPECT_EQ(FileIdentity(), before);
        EXPECT_TRUE(batch.Finish());
    }
    EXPECT_NE(FileIdentity(), before);
    Registry::ResetForTesting();
    // Twenty module keys plus Inner make 21.
    EXPECT_EQ(Registry::SubKeys(kLm, "Software").size(), 21u);
    EXPECT_EQ(Registry::GetString(kLm, "Software\\Module19", "Name"), "m19");
    EXPECT_FALSE(Registry::KeyExists(kLm, "Before"));
}

TEST_F(RegistryTest, AProgramKilledDuringABatchLeavesTheFileAsItWas) {
    ASSERT_TRUE(Registry::CreateKey(kLm, "Software\\Old"));
    ASSERT_TRUE(Registry::SetValue(kLm, "Software\\Old", "v", RegistryValue::Dword(1)));
    // Taken after both changes are saved, so any later write by the child would show as a
    // difference.
    const std::optional<std::string> old_content = files::ReadFile(Registry::FilePath());
    ASSERT_TRUE(old_content);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // SIGKILL cannot be caught, so neither Finish nor the batch's destructor runs and the
        // child's two changes die with it.
        RegistryBatch batch;
        Registry::SetValue(kLm, "Software\\Old", "v", RegistryValue::Dword(2));
        Registry::CreateKey(kLm, "Software\\New");
        ::kill(::getpid(), SIGKILL);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Proves that the child died from the signal and did not reach its _exit.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(files::ReadFile(Registry::FilePath()), old_content);
    // The lock went with the program: the registry can be changed again.
    Registry::ResetForTesting();
    EXPECT_FALSE(Registry::KeyExists(kLm, "Software\\New"));
    EXPECT_TRUE(Registry::CreateKey(kLm, "Software\\New"));
}

TEST_F(RegistryTest, AnotherProgramWaitsForABatchAndKeepsBothsChanges) {
    ASSERT_TRUE(Registry::CreateKey(kLm, "Shared"));
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    // Opened before the fork, so that the batch is already under way when the other program tries
    // to write.
    RegistryBatch batch;
    ASSERT_TRUE(Registry::SetValue(kLm, "Shared", "batch", RegistryValue::Dword(1)));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        // The fork copied the parent's registry state with its open batch; the reset lets the
        // child act as a program of its own.
        Registry::ResetForTesting();
        const char started = 's';
        (void)!::write(ready[1], &started, 1);
        // Blocks until the parent finishes its batch. The exit status carries the result back,
        // since checks made in the child would not reach the parent.
        const bool ok = Registry::SetValue(kLm, "Shared", "other", RegistryValue::Dword(2));
        ::_exit(ok ? 0 : 1);
    }
    ::close(ready[1]);
    char started = 0;
    // Waits for the child's byte, so the pause that follows counts from the moment the child is
    // about to write, not from the fork.
    ASSERT_EQ(::read(ready[0], &started, 1), 1);
    ::close(ready[0]);
    ::usleep(200 * 1000);
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the child still runs, which here means that it is held
    // up by the batch.
    EXPECT_EQ(::waitpid(child, &status, WNOHANG), 0) << "the other program did not wait for the batch";
    ASSERT_TRUE(batch.Finish());
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    Registry::ResetForTesting();
    // Both values must be there: the child has to read the batch's result before adding its own,
    // or it would overwrite it.
    EXPECT_EQ(Registry::GetValue(kLm, "Shared", "batch"), RegistryValue::Dword(1));
    EXPECT_EQ(Registry::GetValue(kLm, "Shared", "other"), RegistryValue::Dword(2));
}

TEST_F(RegistryTest, ABatchThatCannotBeSavedSaysSoAndKeepsNothing) {
    const auto blocker = home_.Path() / "plain";
    ASSERT_FALSE(files::WriteFileAtomically(blocker, "x"));
    ::setenv("KESWIN_HOME", (blocker / "home").c_str(), 1);
    Registry::ResetForTesting();
    {
        RegistryBatch batch;
        EXPECT_TRUE(Registry::CreateKey(kLm, "Software\\Lost"));  // kept in the process until the end
        // Inside a batch a change reports success before anything is saved, so the failure shows
        // up only here. Callers have to check Finish, not just the single calls.
        EXPECT_FALSE(batch.Finish());
    }
    // After the failed save, the process drops the batch's changes as well, so memory and file do
    // not drift apart.
    EXPECT_FALSE(Registry::KeyExists(kLm, "Software"));
    ::setenv("KESWIN_HOME", home_.Path().c_str(), 1);
}

}  // namespace
}  // namespace keswin
