// Command mode's parsing and its local commands, against a recording stand-in for the manager.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "ftp/engine/command_mode.h"
#include "ftp/engine/macro_lines.h"
#include "temp_home.h"

namespace keswin::ftp {
namespace {

namespace fs = std::filesystem;

class FakeHost : public ICommandModeHost {
public:
    bool IsReady() override { return ready; }
    void WriteOutput(const std::string& line) override { output.push_back(line); }
    void ShowMessage(const std::string& text, const std::string& caption) override {
        messages.push_back(caption);
    }
    void LineEnded(bool ok) override { ended.push_back(ok); }
    void RecordCommand(const std::string& command) override { recorded.push_back(command); }
    void ShowHelp(const std::string& keyword) override { calls.push_back("help " + keyword); }
    bool AbortOperation() override { return calls.push_back("abort"), true; }
    void SetXferMode(int mode) override { calls.push_back("mode " + std::to_string(mode)); }
    void CloseSession() override { calls.push_back("close"); }
    bool ResetSession() override { return calls.push_back("reset"), true; }
    bool StartLogon() override { return calls.push_back("logon"), true; }
    bool ChangeHostFolder(const std::string& path) override { return calls.push_back("cd " + path), true; }
    std::string HostFolder() override { return "/host/folder"; }
    bool StartRawCommand(const std::string& line, bool with_data) override {
        return calls.push_back((with_data ? "data " : "raw ") + line), true;
    }
    bool ReceiveFiles(const std::vector<std::string>& names, const std::string& target, bool view) override {
        std::string c = view ? "view" : "get";
        for (const auto& n : names) c += " [" + n + "]";
        return calls.push_back(c + " -> [" + target + "]"), true;
    }
    bool SendFiles(const std::vector<fs::path>& files, const std::string& target) override {
        std::string c = "put";
        for (const auto& f : files) c += " [" + f.filename().string() + "]";
        return calls.push_back(c + " -> [" + target + "]"), true;
    }
    bool DeleteHostFiles(const std::vector<std::string>& names, bool single) override {
        std::string c = single ? "delete" : "mdelete";
        for (const auto& n : names) c += " [" + n + "]";
        return calls.push_back(c), true;
    }
    bool MakeHostFolder(const std::string& name) override { return calls.push_back("mkdir " + name), true; }
    bool RemoveHostFolder(const std::string& name) override { return calls.push_back("rmdir " + name), true; }
    bool RenameHostFile(const std::string& a, const std::string& b) override {
        return calls.push_back("rename " + a + " " + b), true;
    }
    const CFTPListing& HostListing() override { return listing; }
    bool RefreshHostListingThen(const std::string& line, const std::string& folder,
                                const std::string& pattern) override {
        calls.push_back("refresh [" + folder + "] [" + pattern + "] then [" + line + "]");
        stored = line;
        return true;
    }
    void SetHostPattern(const std::string& pattern) override { host_pattern = pattern; }
    void RestoreFolders() override { calls.push_back("restore"); }
    fs::path LocalFolder() override { return local; }
    bool ChangeLocalFolder(const fs::path& folder, bool remember) override {
        if (!fs::is_directory(folder)) return false;
        local = folder;
        return true;
    }
    void RefreshLocal() override {}
    bool ConfirmLocal(bool folder, const std::string& name) override { return confirm; }
    void ViewLocalFile(const fs::path& file) override { calls.push_back("lview " + file.string()); }

    bool ready = true;
    bool confirm = true;
    fs::path local;
    CFTPListing listing;
    std::string stored, host_pattern;
    std::vector<std::string> output, messages, recorded, calls;
    std::vector<bool> ended;
};

class CommandModeTest : public ::testing::Test {
protected:
    void SetUp() override { host_.local = dir_.Path(); }
    void Run(const std::string& line) { mode_.RunCommandLine(line); }
    keswin::testing::TempDir dir_;
    FakeHost host_;
    CFTPCommandLine mode_{host_};
};

TEST(CommandWords, RecordedLocalNamesReadBackWhole) {
    for (const std::string name : {"plain", "my file", "it's here", "say \"hi\"", "/tmp/a b/it's"}) {
        const auto w = CFTPCommandLine::Split("Lrename " + LocalWord(name) + " " + LocalWord(name + "2"));
        EXPECT_EQ(w.first, name) << LocalWord(name);
        EXPECT_EQ(w.second, name + "2") << LocalWord(name + "2");
    }
    EXPECT_EQ(LocalWord("a b"), "'a b'");
}

TEST(CommandWords, SplitsAndGroups) {
    auto w = CFTPCommandLine::Split("  get \"my file.txt\" /tmp/my copy.txt");
    EXPECT_EQ(w.command, "GET");
    EXPECT_EQ(w.first, "my file.txt");
    EXPECT_EQ(w.second, "/tmp/my copy.txt");
    w = CFTPCommandLine::Split("rename 'a b' \"c d\" ignored");
    EXPECT_EQ(w.first, "a b");
    EXPECT_EQ(w.second, "c d");
    EXPECT_EQ(CFTPCommandLine::Split("   ").command, "");
}

TEST_F(CommandModeTest, HostCommandsAndTheirChecks) {
    for (const char* ls : {"ls", "LS", "lS"}) Run(ls);
    EXPECT_EQ(host_.calls, (std::vector<std::string>{"data NLST", "data NLST", "data NLST"}));
    host_.calls.clear();
    Run("get \"my file.txt\" /tmp/my copy.txt");
    Run("dir -l sub");
    Run("quote SITE CHMOD");
    Run("rename a b");
    Run("cd");
    Run("rename a b*");
    Run("frob");
    EXPECT_EQ(host_.calls, (std::vector<std::string>{"get [my file.txt] -> [/tmp/my copy.txt]",
                                                     "data LIST -l sub", "raw SITE CHMOD", "rename a b"}));
    EXPECT_EQ(
        std::vector<std::string>(host_.output.end() - 6, host_.output.end()),
        (std::vector<std::string>{"FTP> cd", "*** Error: arguments expected.", "FTP> rename a b*",
                                  "*** Error: command failed.", "FTP> frob", "*** Error: Invalid command."}));
    // Host commands that started a job end with it; the three refused lines ended at once, as failures.
    EXPECT_EQ(host_.ended, (std::vector<bool>{false, false, false}));
    // A get of a host name that names no local file is refused.
    host_.ended.clear();
    Run("get ..");
    EXPECT_EQ(host_.ended, (std::vector<bool>{false}));
}

TEST_F(CommandModeTest, QuotedPasswordIsMaskedInTheEcho) {
    Run("quote pass hush");
    EXPECT_EQ(host_.output.back(), "FTP> QUOTE PASS ****");
    EXPECT_EQ(host_.calls.back(), "raw pass hush");
}

TEST_F(CommandModeTest, NotLoggedOnShowsTheBoxAndEndsTheLine) {
    host_.ready = false;
    Run("dir");
    EXPECT_EQ(host_.messages, (std::vector<std::string>{"Command line error"}));
    EXPECT_EQ(host_.output, (std::vector<std::string>{"FTP> dir"}));
    EXPECT_EQ(host_.ended, (std::vector<bool>{false}));
    Run("binary");  // needs no connection
    EXPECT_EQ(host_.calls, (std::vector<std::string>{"mode 2"}));
    EXPECT_EQ(host_.ended.back(), true);
    Run("pwd");
    EXPECT_EQ(host_.ended.size(), 3u);
}

TEST_F(CommandModeTest, WildcardCommandsListFirstAndDropTheLineWhenTheListingFails) {
    Run("mget /pub/*.txt local");
    EXPECT_EQ(host_.calls.back(), "refresh [/pub] [*.txt] then [MGET *.txt local]");
    EXPECT_EQ(host_.host_pattern, "*.txt");
    EXPECT_TRUE(host_.ended.empty());
    host_.listing.AddName("a.txt", false);
    host_.listing.AddName("b.txt", false);
    host_.listing.AddName("sub", true);
    Run(host_.stored);
    EXPECT_EQ(host_.calls.back(), "get [a.txt] [b.txt] -> [local]");
    EXPECT_TRUE(mode_.FirstPass());
    // The listing of a missing folder fails: the stored line is dropped, so a later line cannot select
    // the files of the earlier listing.
    Run("mdelete /nosuch/*");
    mode_.OnListingFailed();
    EXPECT_FALSE(mode_.SelectAll());
    host_.listing.Clear();
    Run("mdelete *");  // first pass again: lists before it deletes
    EXPECT_EQ(host_.calls.back().rfind("refresh", 0), 0u);
    for (const auto& c : host_.calls) EXPECT_NE(c.rfind("mdelete", 0), 0u) << c;
    // Nothing listed: no match, folders restored.
    Run(host_.stored);
    EXPECT_EQ(host_.output.back(), "*** Error: no matching files found.");
    EXPECT_EQ(host_.calls.back(), "restore");
}

TEST_F(CommandModeTest, LocalCommandsActInTheSessionFolder) {
    std::ofstream(dir_.Path() / "x.tar.gz") << "x";
    std::ofstream(dir_.Path() / "b.txt") << "b";
    fs::create_directory(dir_.Path() / "d");
    Run("mput *.*");
    EXPECT_EQ(host_.calls.back(), "put [b.txt] [x.tar.gz] -> []");
    Run("lmkdir \"new folder\"");
    EXPECT_TRUE(fs::is_directory(dir_.Path() / "new folder"));
    Run("lrename b.txt x.tar.gz");  // would replace: refused
    EXPECT_EQ(host_.output.back(), "*** Error: command failed.");
    EXPECT_TRUE(fs::exists(dir_.Path() / "b.txt"));
    Run("lrename b.txt c.txt");
    EXPECT_TRUE(fs::exists(dir_.Path() / "c.txt"));
    host_.confirm = false;
    Run("ldelete c.txt");
    EXPECT_TRUE(fs::exists(dir_.Path() / "c.txt"));
    EXPECT_EQ(host_.ended.back(), false);
    host_.confirm = true;
    Run("ldelete c.txt");
    EXPECT_FALSE(fs::exists(dir_.Path() / "c.txt"));
    Run("lrmdir \"new folder\"");
    EXPECT_FALSE(fs::exists(dir_.Path() / "new folder"));
    EXPECT_EQ(host_.recorded, (std::vector<std::string>{"Lmkdir \"new folder\"", "Lrename b.txt c.txt",
                                                        "Ldelete c.txt", "Lrmdir \"new folder\""}));
    host_.output.clear();
    Run("ldir");
    EXPECT_EQ(host_.output.at(1), dir_.Path().string());
    EXPECT_EQ(host_.output.at(host_.output.size() - 2), "1 file, 1 folder");
    // The lines are those of the local file list.
    EXPECT_NE(std::find(host_.output.begin(), host_.output.end(), "<DIR>                    d"),
              host_.output.end());
    EXPECT_NE(std::find_if(host_.output.begin(), host_.output.end(),
                           [](const std::string& l) {
                               return l.rfind("       1  ", 0) == 0 && l.ends_with(" x.tar.gz");
                           }),
              host_.output.end());
    Run("lcd d");
    EXPECT_EQ(host_.local, dir_.Path() / "d");
    Run("put ../x.tar.gz");
    EXPECT_EQ(host_.calls.back(), "put [x.tar.gz] -> [x.tar.gz]");
}

}  // namespace
}  // namespace keswin::ftp
