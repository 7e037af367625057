// The session manager and its jobs against the two real servers, with the window played by the
// test: logon through the dialog, listings into the lists, transfers of selections, command mode,
// and the errors a person sees.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

#include "file_bytes.h"
#include "ftp/engine/session/ftp_manager.h"
#include "ftp/engine/session/session_texts.h"
#include "named_event_manager.h"
#include "peer_process.h"
#include "platform/clock.h"
#include "platform/message_loop.h"
#include "platform/registry.h"
#include "scripted_host.h"
#include "scripted_ui.h"
#include "temp_home.h"
#include "utility/languages.h"
#include "utility/string_tables.h"

namespace keswin::ftp {
namespace {

namespace fs = std::filesystem;
using testing::PeerProcess;
using testing::ReadAll;
using testing::ScriptedUi;
using testing::WriteAll;

std::string RandomBytes(std::size_t n) {
    std::mt19937 random(7);
    std::string bytes(n, '\0');
    for (auto& b : bytes) b = static_cast<char>(random());
    return bytes;
}

std::vector<std::string> Names(const CFTPListModel& list) {
    std::vector<std::string> names;
    for (const auto& line : list.Lines()) names.push_back(line.text);
    return names;
}

void SelectNames(CFTPListModel& list, const std::vector<std::string>& names) {
    list.ClearSelection();
    const auto& lines = list.Lines();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (std::find(names.begin(), names.end(), lines[i].text) != names.end()) list.Select(i);
}

/// A manager on this thread's message loop, with the window played by a `ScriptedUi`.
class SessionFixture {
public:
    SessionFixture() {
        manager = std::make_unique<CFTPManager>(ui);
        manager->SetOnIdle([this] { ++idles; });
    }
    /// Runs the loop until the session has gone idle `n` more times and no job runs.
    bool WaitIdle(int n = 1, std::chrono::seconds limit = std::chrono::seconds(30)) {
        const int target = idles + n;
        return loop.RunUntil([&] { return idles >= target && manager->IsIdle(); }, limit);
    }
    /// Runs one command line to its end; its result.
    bool Command(const std::string& line) {
        const int before = idles;
        manager->RunCommandLine(line);
        if (!manager->IsIdle() || idles == before) WaitIdle(0);
        loop.RunUntil([&] { return manager->IsIdle(); }, std::chrono::seconds(30));
        return manager->LastLineOk();
    }

    MessageLoop loop;
    ScriptedUi ui;
    std::unique_ptr<CFTPManager> manager;
    int idles = 0;
};

struct PeerKind {
    const char* name;
};

class ManagerTest : public ::testing::TestWithParam<PeerKind> {
protected:
    void SetUp() override {
        auto peer = testing::StartPeer(GetParam().name, root_.Path(), work_.Path());
        peer_ = std::move(peer.process);
        profile_ = {"practice", "", peer.user, peer.password, "", "", peer.host_folder, {}};
        folder_ = peer.folder;
        ASSERT_TRUE(peer_.Running()) << peer_.Error();
        profile_.host_name = "127.0.0.1 " + std::to_string(peer_.Port());
        profile_.local_folder = local_.Path().string();
        WriteAll(folder_ / "my file.txt", "line one\nline two\n");
        WriteAll(folder_ / "Ünïcode Näme.TXT", "ü\n");
        WriteAll(folder_ / "empty", "");
        fs::create_directories(root_.Path() / "elsewhere");
        WriteAll(root_.Path() / "elsewhere" / "evil", "evil");
    }

    void LogOn(SessionFixture& s) {
        s.ui.logon = profile_;
        s.manager->AttachView();
        // The logon, then the listing that follows it.
        ASSERT_TRUE(s.loop.RunUntil(
            [&] {
                return s.manager->IsIdle() && s.manager->IsReady() && !s.manager->HostFiles().Lines().empty();
            },
            std::chrono::seconds(30)))
            << Dump(s);
    }

    std::string Dump(SessionFixture& s) {
        std::string out;
        for (const auto& m : s.ui.messages) out += "  message " + m + "\n";
        for (const auto& l : s.ui.log) out += "  log " + l + "\n";
        return out;
    }

    keswin::testing::TempHome home_;
    keswin::testing::TempDir root_, work_, local_;
    PeerProcess peer_;
    CHostEntry profile_;
    fs::path folder_;
};

TEST_P(ManagerTest, LogsOnThroughTheDialogAndListsIntoTheLists) {
    SessionFixture s;
    LogOn(s);
    EXPECT_EQ(s.ui.logon_dialogs, 1);
    EXPECT_EQ(Names(s.manager->HostFiles()),
              (std::vector<std::string>{"empty", "my file.txt", "Ünïcode Näme.TXT"}));
    std::vector<std::string> tree = Names(s.manager->HostTree());
    EXPECT_EQ(std::find(tree.begin(), tree.end(), "elsewhere") != tree.end(), folder_ == root_.Path());
    // The folder the session is in is the tree's open folder, the root too.
    const auto current =
        std::find_if(s.manager->HostTree().Lines().begin(), s.manager->HostTree().Lines().end(),
                     [](const CFTPListLine& line) { return line.kind == kTreeCurrent; });
    ASSERT_NE(current, s.manager->HostTree().Lines().end());
    EXPECT_EQ(current->text, folder_ == root_.Path() ? "/" : "pub");
    EXPECT_EQ(s.manager->LocalFolder(), local_.Path());
    EXPECT_TRUE(s.ui.messages.empty()) << Dump(s);
    EXPECT_EQ(s.ui.status.rfind("Connected to 127.0.0.1", 0), 0u) << s.ui.status;
}

TEST_P(ManagerTest, SelectedFilesGoBothWaysByteForByteWithProgress) {
    SessionFixture s;
    LogOn(s);
    const std::string large = RandomBytes(3 * 1024 * 1024 + 17);
    WriteAll(local_.Path() / "big.bin", large);
    WriteAll(local_.Path() / "nothing", "");
    WriteAll(local_.Path() / "With Blank Ä.txt", "a\nb\n");
    s.manager->RefreshLocal();
    SelectNames(s.manager->LocalFiles(), {"big.bin", "nothing", "With Blank Ä.txt"});
    s.manager->Options().xfer_mode = 2;
    s.manager->Transfer();
    ASSERT_TRUE(s.WaitIdle()) << Dump(s);
    EXPECT_EQ(ReadAll(folder_ / "big.bin"), large);
    EXPECT_TRUE(fs::exists(folder_ / "nothing"));
    EXPECT_EQ(fs::file_size(folder_ / "nothing"), 0u);
    EXPECT_EQ(ReadAll(folder_ / "With Blank Ä.txt"), "a\nb\n");
    EXPECT_FALSE(s.ui.progress.empty());
    EXPECT_EQ(s.manager->XferLastErrorValue(), kXferSucceeded);
    // The host lists were refreshed after the upload.
    ASSERT_TRUE(
        s.loop.RunUntil([&] { return s.manager->HostFiles().HasItem("big.bin") && s.manager->IsIdle(); },
                        std::chrono::seconds(20)));

    // And back, under new names in a fresh folder.
    fs::remove(local_.Path() / "big.bin");
    fs::remove(local_.Path() / "nothing");
    SelectNames(s.manager->HostFiles(), {"big.bin", "empty", "Ünïcode Näme.TXT"});
    s.manager->Transfer();
    ASSERT_TRUE(s.WaitIdle()) << Dump(s);
    EXPECT_EQ(ReadAll(local_.Path() / "big.bin"), large);
    ASSERT_TRUE(fs::exists(local_.Path() / "empty"));
    EXPECT_EQ(fs::file_size(local_.Path() / "empty"), 0u);
    EXPECT_EQ(ReadAll(local_.Path() / "Ünïcode Näme.TXT"), "ü\n");
    EXPECT_TRUE(s.manager->LocalFiles().HasItem("empty"));
    EXPECT_TRUE(s.ui.messages.empty()) << Dump(s);
}

TEST_P(ManagerTest, CommandModeLinesEndWithTheirOwnResult) {
    SessionFixture s;
    LogOn(s);
    EXPECT_TRUE(s.Command("get \"my file.txt\""));
    // Auto-sense judges it text: it arrives with CR LF.
    EXPECT_EQ(ReadAll(local_.Path() / "my file.txt"), "line one\r\nline two\r\n");
    EXPECT_FALSE(s.Command("delete nosuch"));
    EXPECT_TRUE(s.Command("pwd"));
    EXPECT_TRUE(s.Command("mkdir \"new folder\""));
    EXPECT_TRUE(fs::is_directory(folder_ / "new folder"));
    EXPECT_TRUE(s.Command("rmdir \"new folder\""));
    EXPECT_FALSE(fs::exists(folder_ / "new folder"));
    EXPECT_FALSE(s.Command("cd nosuch"));
    EXPECT_TRUE(s.Command("rename empty emptier"));
    EXPECT_TRUE(fs::exists(folder_ / "emptier"));
    EXPECT_FALSE(s.Command("nosuchcommand"));
    // The host's names keep only their last component locally.
    EXPECT_TRUE(s.Command("get /elsewhere/evil")) << Dump(s);
    EXPECT_EQ(ReadAll(local_.Path() / "evil"), "evil");
    EXPECT_FALSE(fs::exists(local_.Path().parent_path() / "elsewhere"));
}

TEST_P(ManagerTest, WildcardDeleteOfAFolderThatFailsDeletesNothing) {
    SessionFixture s;
    LogOn(s);
    s.manager->SetFtpMode(kCommandMode);
    EXPECT_FALSE(s.Command("mdelete /nosuch/*")) << Dump(s);
    EXPECT_TRUE(fs::exists(folder_ / "my file.txt"));
    EXPECT_TRUE(fs::exists(folder_ / "empty"));
    EXPECT_TRUE(fs::exists(folder_ / "Ünïcode Näme.TXT"));
    // The next line is not a second pass of the dropped one.
    EXPECT_TRUE(s.Command("pwd"));
    EXPECT_TRUE(fs::exists(folder_ / "my file.txt"));
    // A wildcard delete that lists well deletes what matches and nothing else (pyftpdlib refuses a
    // pattern after LIST).
    if (std::string(GetParam().name) == "pyftpdlib") return;
    EXPECT_TRUE(s.Command("mdelete *.txt")) << Dump(s);
    EXPECT_FALSE(fs::exists(folder_ / "my file.txt"));
    EXPECT_TRUE(fs::exists(folder_ / "empty"));
}

TEST_P(ManagerTest, AWildcardLineInAnotherFolderEndsOnlyBackInTheFirstOne) {
    SessionFixture s;
    LogOn(s);
    s.manager->SetFtpMode(kCommandMode);
    fs::create_directories(folder_ / "sub");
    WriteAll(folder_ / "sub" / "a.txt", "a\n");
    const std::string start = s.manager->HostFolder();
    // One that lists and fetches (pyftpdlib refuses the pattern, a host error), one that finds nothing.
    for (const char* line : {"mget sub/*.txt", "mget sub/*.none"}) {
        s.manager->RunCommandLine(line);
        ASSERT_TRUE(s.loop.RunUntil([&] { return !s.manager->LineRunning(); }, std::chrono::seconds(30)))
            << line << Dump(s);
        // Whoever waited for the line may send the next one at once, in the folder it started in.
        EXPECT_TRUE(s.manager->IsIdle()) << line;
        EXPECT_EQ(s.manager->HostFolder(), start) << line << Dump(s);
        s.loop.RunUntil([&] { return s.manager->IsIdle(); }, std::chrono::seconds(30));
    }
    EXPECT_TRUE(s.Command("get \"my file.txt\"")) << Dump(s);
}

TEST_P(ManagerTest, AbortOfADownloadRemovesThePartialFileAndTheNextCommandGetsItsOwnReply) {
    SessionFixture s;
    LogOn(s);
    s.manager->SetFtpMode(kCommandMode);
    // Sparse: the server sends 2 GB of zeros without the disk holding them.
    {
        std::ofstream(folder_ / "huge.bin").close();
        fs::resize_file(folder_ / "huge.bin", std::uintmax_t{2} << 30);
    }
    const fs::path target = local_.Path() / "huge.bin";
    s.manager->RunCommandLine("binary");
    s.manager->RunCommandLine("get huge.bin");
    ASSERT_FALSE(s.manager->IsIdle());
    std::error_code ec;
    ASSERT_TRUE(
        s.loop.RunUntil([&] { return fs::file_size(target, ec) > (1u << 20); }, std::chrono::seconds(20)))
        << Dump(s);
    // Typed as a command line, as the window takes it while an operation runs: the line of the
    // download goes on until the abort has ended it, and then fails.
    s.manager->RunCommandLine("abort");
    EXPECT_TRUE(s.manager->LineRunning());
    ASSERT_TRUE(s.loop.RunUntil([&] { return s.manager->IsIdle(); }, std::chrono::seconds(20))) << Dump(s);
    EXPECT_FALSE(s.manager->LineRunning());
    EXPECT_FALSE(s.manager->LastLineOk());
    EXPECT_FALSE(fs::exists(target));
    EXPECT_EQ(s.manager->XferLastErrorValue(), kXferFailed);
    // Each next line gets its own reply, not the abort's.
    EXPECT_FALSE(s.Command("delete nosuch")) << Dump(s);
    EXPECT_TRUE(s.Command("get \"my file.txt\"")) << Dump(s);
    EXPECT_EQ(ReadAll(local_.Path() / "my file.txt"), "line one\nline two\n");
    EXPECT_TRUE(s.manager->IsReady());
}

TEST_P(ManagerTest, AnOverwriteQuestionLooksAtTheRealDestinationEveryRound) {
    SessionFixture s;
    LogOn(s);
    WriteAll(local_.Path() / "my file.txt", "old");
    WriteAll(local_.Path() / "taken.txt", "keep");
    s.manager->RefreshLocal();
    s.manager->Options().confirm_overwrite = true;
    s.manager->SetXferMode(2);  // the file's bytes as they are
    // No; an empty name; No; a name that is taken on the disk (not on the host); No; a free name.
    s.ui.answers = {kAnswerNo, kAnswerNo, kAnswerNo};
    s.ui.renames = {"", "taken.txt", "fresh.txt"};
    SelectNames(s.manager->HostFiles(), {"my file.txt"});
    s.manager->Transfer();
    ASSERT_TRUE(s.WaitIdle()) << Dump(s);
    int questions = 0;
    for (const auto& m : s.ui.messages) questions += m.find("exists.  Overwrite?") != std::string::npos;
    EXPECT_EQ(questions, 3) << Dump(s);
    EXPECT_EQ(ReadAll(local_.Path() / "my file.txt"), "old");
    EXPECT_EQ(ReadAll(local_.Path() / "taken.txt"), "keep");
    EXPECT_EQ(ReadAll(local_.Path() / "fresh.txt"), "line one\nline two\n");

    // No and then Cancel skips the file.
    s.ui.messages.clear();
    s.ui.answers = {kAnswerNo};
    SelectNames(s.manager->HostFiles(), {"my file.txt"});
    s.manager->Transfer();  // nothing is received: the job ends at once
    ASSERT_TRUE(s.loop.RunUntil([&] { return s.manager->IsIdle(); }, std::chrono::seconds(30))) << Dump(s);
    EXPECT_EQ(s.ui.messages.size(), 1u) << Dump(s);
    EXPECT_EQ(ReadAll(local_.Path() / "my file.txt"), "old");
}

TEST_P(ManagerTest, AFolderTreeSelectsTheSamePositionAfterItsFolderIsRemoved) {
    for (const char* d : {"d1", "d2"}) fs::create_directories(folder_ / d);
    for (const char* d : {"l1", "l2"}) fs::create_directories(local_.Path() / d);
    SessionFixture s;
    LogOn(s);
    s.manager->RefreshLocal();
    for (const bool host : {true, false}) {
        CFTPListModel& tree = host ? s.manager->HostTree() : s.manager->LocalTree();
        SelectNames(tree, {host ? "d1" : "l1"});
        s.manager->ListFocused(&tree);
        s.manager->RemoveFolderCommand();
        if (host) {
            ASSERT_TRUE(s.WaitIdle()) << Dump(s);
        }
        EXPECT_FALSE(fs::exists(host ? folder_ / "d1" : local_.Path() / "l1")) << host;
        const CFTPListLine* selected = tree.Current();
        ASSERT_NE(selected, nullptr) << host;
        EXPECT_EQ(selected->text, host ? "d2" : "l2");
    }
}

TEST_P(ManagerTest, FilesDroppedOnAHostFolderGoOnlyWhenTheFolderCanBeEntered) {
    fs::create_directories(folder_ / "in");
    fs::permissions(folder_ / "in", fs::perms::all);  // the servers' own users write there too
    SessionFixture s;
    LogOn(s);
    WriteAll(local_.Path() / "drop.txt", "d");
    s.manager->RefreshLocal();
    for (const char* target : {"nosuch", "in"}) {
        SelectNames(s.manager->LocalFiles(), {"drop.txt"});
        s.manager->DropOnFolder(true, std::string(target));
        ASSERT_TRUE(s.WaitIdle()) << Dump(s);
        ASSERT_TRUE(s.loop.RunUntil([&] { return s.manager->IsIdle(); }, std::chrono::seconds(30)));
    }
    EXPECT_FALSE(fs::exists(folder_ / "drop.txt")) << Dump(s);
    EXPECT_EQ(ReadAll(folder_ / "in" / "drop.txt"), "d") << Dump(s);
}

TEST_P(ManagerTest, ASendAsksAboutTheNameItGoesToOnTheHost) {
    SessionFixture s;
    LogOn(s);
    WriteAll(local_.Path() / "my file.txt", "new");
    s.manager->RefreshLocal();
    s.manager->Options().confirm_overwrite = true;
    s.manager->SetXferMode(2);
    // "my file.txt" is on the host: No, then a name that is taken there too, No, then a free one.
    s.ui.answers = {kAnswerNo, kAnswerNo};
    s.ui.renames = {"empty", "sent.txt"};
    SelectNames(s.manager->LocalFiles(), {"my file.txt"});
    s.manager->Transfer();
    ASSERT_TRUE(s.WaitIdle()) << Dump(s);
    int questions = 0;
    for (const auto& m : s.ui.messages) questions += m.find("exists.  Overwrite?") != std::string::npos;
    EXPECT_EQ(questions, 2) << Dump(s);
    EXPECT_EQ(ReadAll(folder_ / "my file.txt"), "line one\nline two\n");
    EXPECT_EQ(fs::file_size(folder_ / "empty"), 0u);
    EXPECT_EQ(ReadAll(folder_ / "sent.txt"), "new");
}

TEST_P(ManagerTest, EachFileOfASelectionIsConfirmedAndARetriedDeleteAsksAgain) {
    SessionFixture s;
    LogOn(s);
    s.manager->SetXferMode(2);
    s.manager->Options().confirm_transfer = true;
    // No to the second of three: the first and the third arrive.
    s.ui.answers = {kAnswerYes, kAnswerNo, kAnswerYes};
    SelectNames(s.manager->HostFiles(), {"empty", "my file.txt", "Ünïcode Näme.TXT"});
    s.manager->Transfer();
    ASSERT_TRUE(s.WaitIdle()) << Dump(s);
    int questions = 0;
    for (const auto& m : s.ui.messages) questions += m.rfind("Transfer File: Transfer file", 0) == 0;
    EXPECT_EQ(questions, 3) << Dump(s);
    EXPECT_TRUE(fs::exists(local_.Path() / "empty"));
    EXPECT_FALSE(fs::exists(local_.Path() / "my file.txt"));
    EXPECT_EQ(ReadAll(local_.Path() / "Ünïcode Näme.TXT"), "ü\n");

    // A file that went from the host after the listing: Retry asks the delete question again and
    // sends DELE again; Ignore goes on.
    s.loop.RunUntil([&] { return s.manager->IsIdle(); }, std::chrono::seconds(10));
    fs::remove(folder_ / "empty");
    s.manager->Options().confirm_delete = true;
    s.ui.messages.clear();
    s.ui.answers = {kAnswerYes, kAnswerOk, kAnswerRetry, kAnswerYes, kAnswerOk, kAnswerIgnore};
    SelectNames(s.manager->HostFiles(), {"empty"});
    s.manager->DeleteSelected();
    ASSERT_TRUE(s.WaitIdle()) << Dump(s);
    std::vector<std::string> captions;
    for (const auto& m : s.ui.messages) captions.push_back(m.substr(0, m.find(':')));
    EXPECT_EQ(captions, (std::vector<std::string>{"Delete Host file", "Host Error", "Delete error",
                                                  "Delete Host file", "Host Error", "Delete error"}))
        << Dump(s);
    int deletes = 0;
    for (const auto& l : s.ui.log) deletes += l.find("DELE empty") != std::string::npos;
    EXPECT_EQ(deletes, 2) << Dump(s);
}

INSTANTIATE_TEST_SUITE_P(Peers, ManagerTest, ::testing::Values(PeerKind{"pyftpdlib"}, PeerKind{"vsftpd"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ManagerLists, ASelectionOfSeveralFilesIsCountedAndLocalOnesAddTheirBytes) {
    keswin::testing::TempHome home;
    keswin::testing::TempDir local;
    WriteAll(local.Path() / "a", std::string(100, 'a'));
    WriteAll(local.Path() / "b", std::string(250, 'b'));
    SessionFixture s;
    s.manager->AttachView();  // no logon profile: the Logon dialog is cancelled
    ASSERT_TRUE(s.manager->ChangeLocalFolder(local.Path(), false));
    CFTPListModel& files = s.manager->LocalFiles();
    SelectNames(files, {"a"});
    s.manager->FileSelectionChanged(&files);
    EXPECT_EQ(s.ui.status, files.Lines()[0].display_text);
    SelectNames(files, {"a", "b"});
    s.manager->FileSelectionChanged(&files);
    EXPECT_EQ(s.ui.status, "2 local files selected (350 bytes)");
    // Deleted, they are no longer spoken of.
    s.manager->DeleteSelected();
    EXPECT_FALSE(fs::exists(local.Path() / "a"));
    EXPECT_EQ(s.ui.status.find("selected"), std::string::npos) << s.ui.status;
    CFTPListModel& host = s.manager->HostFiles();
    host.Add({"x", "x line", 10, 0, 0, 0, 0});
    host.Add({"y", "y line", 20, 0, 0, 0, 0});
    SelectNames(host, {"x", "y"});
    s.manager->FileSelectionChanged(&host);
    EXPECT_EQ(s.ui.status, "2 host files selected");
}

TEST(ManagerErrors, RejectedLogonSwitchesToCommandModeButARefusedConnectionDoesNot) {
    keswin::testing::TempHome home;
    keswin::testing::TempDir root;
    PeerProcess peer = PeerProcess::Pyftpdlib(root.Path());
    ASSERT_TRUE(peer.Running()) << peer.Error();
    {
        SessionFixture s;
        s.ui.logon =
            CHostEntry{"bad", "127.0.0.1 " + std::to_string(peer.Port()), "tester", "wrong", "", "", "", {}};
        s.manager->AttachView();
        ASSERT_TRUE(s.loop.RunUntil([&] { return !s.ui.messages.empty() && s.manager->IsIdle(); },
                                    std::chrono::seconds(20)));
        ASSERT_EQ(s.ui.messages.size(), 1u);
        EXPECT_EQ(s.ui.messages[0].rfind("Host Disconnect: The host rejected your logon request.", 0), 0u)
            << s.ui.messages[0];
        EXPECT_EQ(s.manager->Options().ftp_mode, kCommandMode);
        // The logon has ended: nothing is waited for any more.
        EXPECT_EQ(s.ui.status, "No connection");
        EXPECT_FALSE(s.ui.busy);
    }
    {
        SessionFixture s;
        s.ui.logon = CHostEntry{
            "none", "127.0.0.1 " + std::to_string(testing::FreeLoopbackPort()), "u", "p", "", "", "", {}};
        s.manager->AttachView();
        ASSERT_TRUE(s.loop.RunUntil([&] { return s.ui.logon_dialogs >= 2; }, std::chrono::seconds(20)));
        s.loop.ProcessPending();
        ASSERT_EQ(s.ui.messages.size(), 1u);
        EXPECT_EQ(s.ui.messages[0], "Socket Error: Connection refused");
        EXPECT_EQ(s.manager->Options().ftp_mode, kDragAndDropMode);
    }
}

TEST(ManagerLocalSide, TypedFoldersAndPatternsMoveTheLocalSide) {
    keswin::testing::TempHome home;
    keswin::testing::TempDir dir;
    const fs::path folder = fs::weakly_canonical(dir.Path());
    fs::create_directories(folder / "sub");
    WriteAll(folder / "sub" / "a.TXT", "a");
    WriteAll(folder / "sub" / "b.log", "b");
    WriteAll(folder / "c.txt", "c");
    SessionFixture s;
    // Leading blanks go; a path that names a file goes to its folder.
    EXPECT_TRUE(s.manager->ChangeLocalFolder("  " + folder.string(), false));
    EXPECT_EQ(s.manager->LocalFolder(), folder);
    EXPECT_TRUE(s.manager->ChangeLocalFolder(folder / "sub" / "b.log", false));
    EXPECT_EQ(s.manager->LocalFolder(), folder / "sub");
    EXPECT_FALSE(s.manager->ChangeLocalFolder("   ", false));
    ASSERT_EQ(s.ui.messages.size(), 1u);
    EXPECT_EQ(s.ui.messages[0].rfind("Change Directory Error: ", 0), 0u) << s.ui.messages[0];
    EXPECT_EQ(s.manager->LocalFolder(), folder / "sub");
    // A pattern with a folder moves there and keeps its names; a folder alone lists everything.
    struct Case {
        std::string pattern;
        fs::path folder;
        std::string kept;
        std::vector<std::string> files;
    };
    for (const Case& c : std::vector<Case>{
             {(folder / "*.txt").string(), folder, "*.txt", {"c.txt"}},
             {"sub", folder / "sub", "*.*", {"a.TXT", "b.log"}},
             {"*.txt", folder / "sub", "*.txt", {"a.TXT"}},
             {"../*.LOG", folder, "*.LOG", {}},
             {"nosuch/*.txt", folder, "nosuch/*.txt", {"c.txt"}},
         }) {
        s.ui.local_pattern = c.pattern;
        s.manager->RefreshLocal();
        EXPECT_EQ(s.manager->LocalFolder(), c.folder) << c.pattern;
        EXPECT_EQ(s.ui.local_pattern, c.kept) << c.pattern;
        EXPECT_EQ(Names(s.manager->LocalFiles()), c.files) << c.pattern;
    }
}

TEST(ManagerErrors, AnAbortedLogonBringsBackTheLogonDialog) {
    keswin::testing::TempHome home;
    testing::ScriptedHost host;
    SessionFixture s;
    s.ui.logon = CHostEntry{"silent", host.Address(), "u", "p", "", "", "", {}};
    s.manager->AttachView();
    s.loop.ProcessPending();
    ASSERT_TRUE(host.Accept());
    host.Send("220 hello\r\n");
    ASSERT_EQ(host.ReadLine(), "USER u");
    ASSERT_FALSE(s.manager->IsIdle());
    EXPECT_TRUE(s.manager->AbortOperation());
    ASSERT_TRUE(s.loop.RunUntil([&] { return s.ui.logon_dialogs == 2; }, std::chrono::seconds(20)))
        << s.ui.status;
    EXPECT_FALSE(s.manager->IsReady());
}

TEST(ManagerErrors, AMissingPasswordIsAskedForAndACancelStartsTheLogonAgain) {
    keswin::testing::TempHome home;
    keswin::testing::TempDir root;
    PeerProcess peer = PeerProcess::Pyftpdlib(root.Path());
    ASSERT_TRUE(peer.Running()) << peer.Error();
    const CHostEntry profile{
        "no password", "127.0.0.1 " + std::to_string(peer.Port()), "tester", "", "", "", "", {}};
    {
        SessionFixture s;
        s.ui.logon = profile;
        s.ui.password_answer = "secret pw";
        s.manager->AttachView();
        ASSERT_TRUE(s.loop.RunUntil([&] { return s.manager->IsReady() && s.manager->IsIdle(); },
                                    std::chrono::seconds(20)));
        ASSERT_EQ(s.ui.prompts.size(), 1u);
        EXPECT_EQ(s.ui.prompts[0].rfind("331", 0), 0u) << s.ui.prompts[0];
        for (const auto& line : s.ui.log) EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    }
    SessionFixture s;
    s.ui.logon = profile;  // and no answer: the dialog is cancelled
    s.manager->AttachView();
    ASSERT_TRUE(s.loop.RunUntil([&] { return s.ui.logon_dialogs >= 2; }, std::chrono::seconds(20)));
    EXPECT_FALSE(s.manager->IsReady());
    EXPECT_EQ(s.ui.prompts.size(), 1u);
}

TEST(ManagerErrors, ProfilesSurviveARestartAndTheOpenedSessionGoesToItsDefaultHost) {
    keswin::testing::TempHome home;
    keswin::testing::TempDir root, local;
    PeerProcess peer = PeerProcess::Pyftpdlib(root.Path());
    ASSERT_TRUE(peer.Running()) << peer.Error();
    WriteAll(root.Path() / "f", "x");
    const CHostEntry profile{"Practice Host",
                             "127.0.0.1 " + std::to_string(peer.Port()),
                             "tester",
                             "secret pw",
                             "",
                             local.Path().string(),
                             "/",
                             {}};
    {
        SessionFixture s;
        s.ui.logon = profile;
        s.manager->AttachView();
        ASSERT_TRUE(s.loop.RunUntil([&] { return s.manager->IsReady() && s.manager->IsIdle(); },
                                    std::chrono::seconds(20)));
        // The host type found at the first logon is a change of the session's profile.
        EXPECT_TRUE(s.ui.modified);
        s.manager->SaveSettings(home.Path() / "session.vlw");
    }
    SessionFixture s;
    const CHostEntry* stored = s.manager->Hosts().Find("practice host");
    ASSERT_NE(stored, nullptr);
    // The profile comes back as it was given, with the host type that its logon found.
    CHostEntry expected = profile;
    expected.options.host_type = stored->options.host_type;
    EXPECT_EQ(*stored, expected);
    EXPECT_EQ(ParserKindOf(stored->options.host_type), kParserUnix);
    s.manager->LoadSettings(home.Path() / "session.vlw");
    s.manager->SetOpenedFromFile(true);
    s.manager->AttachView();
    ASSERT_TRUE(s.loop.RunUntil([&] { return s.manager->IsReady() && s.manager->HostFiles().HasItem("f"); },
                                std::chrono::seconds(20)));
    EXPECT_EQ(s.ui.logon_dialogs, 0);
    // The host type is known already: logging on again changes nothing of the session.
    EXPECT_FALSE(s.ui.modified);
}

TEST(ManagerErrors, HostPropertiesChangeTheStoredProfileButNotItsUnsavedPassword) {
    keswin::testing::TempHome home;
    keswin::testing::TempDir root;
    PeerProcess peer = PeerProcess::Pyftpdlib(root.Path());
    ASSERT_TRUE(peer.Running()) << peer.Error();
    const CHostEntry typed{
        "practice", "127.0.0.1 " + std::to_string(peer.Port()), "tester", "secret pw", "", "", "", {}};
    SessionFixture s;
    // "Save Password" was unchecked: the list holds the profile without its password.
    CHostEntry stored = typed;
    stored.password.clear();
    s.manager->Hosts().InsertOrUpdate(stored);
    s.ui.save_profile = false;
    s.ui.logon = typed;
    s.manager->AttachView();
    ASSERT_TRUE(s.loop.RunUntil([&] { return s.manager->IsReady() && s.manager->IsIdle(); },
                                std::chrono::seconds(20)));
    CHostOption changed = s.manager->CurrentProfile().options;
    changed.timeout_delay = 30;
    s.ui.properties_answer = changed;
    s.manager->HostPropertiesCommand();
    const CHostEntry* after = s.manager->Hosts().Find("practice");
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->options.timeout_delay, 30);
    EXPECT_EQ(after->password, "");
    EXPECT_TRUE(s.ui.modified);
    // Translation goes on at once, and only for a session that has an emulator session's
    // translation to use.
    changed.translate = true;
    s.ui.properties_answer = changed;
    s.manager->HostPropertiesCommand();
    EXPECT_FALSE(s.manager->GetOptions().translate);
    s.manager->SetAttached(true);
    changed.translate = false;
    s.ui.properties_answer = changed;
    s.manager->HostPropertiesCommand();
    changed.translate = true;
    s.ui.properties_answer = changed;
    s.manager->HostPropertiesCommand();
    EXPECT_TRUE(s.manager->GetOptions().translate);
    s.manager->SetAttached(false);
}

TEST(ManagerErrors, ASilentHostOpensWaitingForHostAndTheCountdownRestartsTheLogon) {
    keswin::testing::TempHome home;
    ManualClock clock;
    Clock::Install(&clock);
    {
        testing::ScriptedHost host;
        SessionFixture s;
        CHostEntry profile{"silent", host.Address(), "u", "p", "", "", "", {}};
        profile.options.timeout_delay = 3;
        s.ui.logon = profile;
        s.manager->AttachView();
        s.loop.ProcessPending();
        ASSERT_TRUE(host.Accept());
        // The host greets and then never answers USER.
        host.Send("220 hello\r\n");
        ASSERT_EQ(host.ReadLine(), "USER u");
        // The manual clock stands still: wait in real time for the engine's last status to arrive.
        auto pump_until = [&](const std::function<bool()>& done) {
            for (int i = 0; i < 500 && !done(); ++i) {
                s.loop.ProcessPending();
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            return done();
        };
        ASSERT_TRUE(pump_until([&] { return s.ui.status.rfind("Sent user name", 0) == 0; })) << s.ui.status;
        clock.Advance(CFTPManager::kNoReplyInterval - std::chrono::milliseconds(1));
        s.loop.ProcessPending();
        EXPECT_TRUE(s.ui.waiting.empty());
        clock.Advance(std::chrono::milliseconds(1));
        ASSERT_TRUE(pump_until([&] { return !s.ui.waiting.empty(); }));
        EXPECT_EQ(s.ui.waiting, std::vector<int>{3});
        // Don't Abort closes the dialog; the host stays silent, so it opens again an interval later.
        s.manager->OnWaitingDialogResult(false);
        EXPECT_EQ(s.ui.waiting_closed, 1);
        clock.Advance(CFTPManager::kNoReplyInterval - std::chrono::milliseconds(1));
        s.loop.ProcessPending();
        EXPECT_EQ(s.ui.waiting, std::vector<int>{3});
        clock.Advance(std::chrono::milliseconds(1));
        ASSERT_TRUE(pump_until([&] { return s.ui.waiting.size() == 2; }));
        s.ui.waiting = {3};
        for (int i = 0; i < 3; ++i) {
            clock.Advance(std::chrono::seconds(1));
            s.loop.ProcessPending();
        }
        EXPECT_EQ(s.ui.waiting, (std::vector<int>{3, 2, 1}));
        // The time-out reset the session, which closed the dialog and asked for a new logon.
        ASSERT_TRUE(pump_until([&] { return s.ui.logon_dialogs == 2; }));
        EXPECT_GE(s.ui.waiting_closed, 2);
    }
    Clock::Install(nullptr);
}

TEST(ManagerSettings, RegistryDefaultsTakeOnlyTheirKnownValuesAndATransferObjectAsksForCommandMode) {
    constexpr char kKey[] = "Software\\Varnel\\Velkor Keswin\\7.0\\DLLs\\FTP.DLL\\Settings";
    struct Case {
        std::uint32_t mode, xfer_mode;
        bool requested;
        int expected_mode, expected_xfer_mode;
    };
    constexpr Case kCases[] = {
        {1, 2, false, kCommandMode, 2},
        {2, 0, false, kDragAndDropMode, 3},
        {0, 4, false, kDragAndDropMode, 3},
        {0, 1, true, kCommandMode, 1},
    };
    for (const Case& c : kCases) {
        keswin::testing::TempHome home;
        Registry::ResetForTesting();
        ASSERT_TRUE(Registry::CreateKey(RegistryRoot::LocalMachine, kKey));
        Registry::SetValue(RegistryRoot::LocalMachine, kKey, "DefaultMode", RegistryValue::Dword(c.mode));
        Registry::SetValue(RegistryRoot::LocalMachine, kKey, "DefaultXferMode",
                           RegistryValue::Dword(c.xfer_mode));
        Registry::SetValue(RegistryRoot::LocalMachine, kKey, "DefaultHost",
                           RegistryValue::String("ftp.example"));
        CFTPManager::SetCommandModeRequest(c.requested);
        ScriptedUi ui;
        CFTPManager manager(ui);
        CFTPManager::SetCommandModeRequest(false);
        EXPECT_EQ(manager.Options().ftp_mode, c.expected_mode) << c.mode << " " << c.requested;
        EXPECT_EQ(manager.Options().xfer_mode, c.expected_xfer_mode) << c.xfer_mode;
        EXPECT_EQ(manager.Hosts().preselect_once, "ftp.example");
        Registry::ResetForTesting();
    }
}

TEST(ManagerSettings, EngineResultsBeforeTheLogonAndTheTransferModeEvent) {
    keswin::testing::TempHome home;
    MessageLoop loop;
    struct ModeEvents final : keswin::testing::NamedEventManager {
        std::vector<std::intptr_t> modes;
        void OnFire(const std::string& name, EventBlock* block) override {
            if (name == "XferSetXferMode" && block) modes.push_back(block->arg);
        }
    } events;
    ScriptedUi ui;
    CFTPManager manager(ui);
    manager.SetEventManager(&events);
    manager.AttachView();  // the logon dialog is cancelled
    loop.ProcessPending();
    // Setting the same mode again fires nothing.
    manager.SetXferMode(2);
    manager.SetXferMode(2);
    EXPECT_EQ(events.modes, std::vector<std::intptr_t>{2});
    // A known file error has its own text.
    manager.OnFileError(80);
    manager.OnFileError(9999);
    EXPECT_EQ(ui.messages, (std::vector<std::string>{"Copy File Error: File already exists",
                                                     "Copy File Error: File error 9999"}));
    ui.messages.clear();
    // A close without a code is no event; a host error before the logon with retries on shows
    // nothing and counts the retry on the status strip.
    manager.OnConnectionClosed(0);
    manager.CurrentProfile().options.retry_logon = true;
    manager.OnHostError("530 not now");
    manager.SetStatusText("");
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(manager.RetryCount(), 1);
    EXPECT_EQ(ui.status, "No connection  [retry count = 1]");

    // The status speaks the session's language, whatever the language of the window in front.
    static constexpr StringEntry kTexts[] = {{kTextNoConnectionStatus, "No connection"},
                                             {kTextRetryCount, "  [retry count = %d]"}};
    RegisterStringTable(kSessionResourceKey, kTexts);
    SetTranslationHook([](std::string_view, unsigned, LanguageId language,
                          std::string_view english) -> std::optional<std::string> {
        if (language != kLanguageGerman) return std::nullopt;
        return "DE" + std::string(english);
    });
    SetUILanguage(kLanguageEnglish);
    manager.SetLanguage(kLanguageGerman);
    manager.SetStatusText("");
    SetTranslationHook({});
    UnregisterStringTable(kSessionResourceKey, kTexts);
    EXPECT_EQ(ui.status, "DENo connectionDE  [retry count = 1]");
}

/// A session logged on to a host that the test plays, on a clock that the test advances.
class ScriptedSession : public ::testing::Test {
protected:
    void SetUp() override { Clock::Install(&clock_); }
    void TearDown() override {
        s_.reset();
        host_.reset();
        Clock::Install(nullptr);
    }
    /// Runs the loop in real time (the clock stands still) until `done`.
    bool PumpUntil(const std::function<bool()>& done, int rounds = 500) {
        for (int i = 0; i < rounds && !done(); ++i) {
            s_->loop.ProcessPending();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return done();
    }
    /// A new host and a new session logged on to it.
    void LogOn(CHostOption options = {}) {
        s_.reset();
        host_ = std::make_unique<testing::ScriptedHost>();
        s_ = std::make_unique<SessionFixture>();
        s_->ui.logon =
            CHostEntry{"scripted", host_->Address(), "u", "p", "", local_.Path().string(), "", options};
        s_->manager->AttachView();
        s_->loop.ProcessPending();
        ASSERT_TRUE(host_->Accept());
        host_->Send("220 hello\r\n");
        ASSERT_EQ(host_->ReadLine(), "USER u");
        host_->Send("331 password\r\n");
        ASSERT_EQ(host_->ReadLine(), "PASS p");
        host_->Send("230 in\r\n");
        ASSERT_EQ(host_->ReadLine(), "SYST");
        host_->Send("215 UNIX Type: L8\r\n");
        // The session asks for its folder once the logon has ended.
        std::string line = "<timeout>";
        ASSERT_TRUE(
            PumpUntil([&] { return line != "<timeout>" || (line = host_->ReadLine(10)) != "<timeout>"; }));
        ASSERT_EQ(line, "PWD");
        host_->Send("257 \"/\" is the current folder\r\n");
        ASSERT_TRUE(PumpUntil([&] { return s_->manager->IsReady() && s_->manager->IsIdle(); }));
    }

    keswin::testing::TempHome home_;
    keswin::testing::TempDir local_;
    ManualClock clock_;
    std::unique_ptr<testing::ScriptedHost> host_;
    std::unique_ptr<SessionFixture> s_;
};

TEST_F(ScriptedSession, ALineThatTheSessionResetEndsHasFailed) {
    CHostOption options;
    options.refresh = false;
    options.timeout_action = 0;  // abort at once when the host stays silent
    // A transfer (a job) and a listing into the log (a raw command, without one).
    for (const auto& [line, sent] : {std::pair{"get a", "RETR a"}, std::pair{"dir", "LIST"}}) {
        LogOn(options);
        s_->manager->RunCommandLine(line);
        ASSERT_TRUE(host_->AnswerTypeAndPort()) << line;
        ASSERT_EQ(host_->ReadLine(), sent);
        // The host never answers: the no-reply interval resets the session, which ends the line.
        for (int i = 0; i < 50 && s_->manager->LineRunning(); ++i) {
            clock_.Advance(CFTPManager::kNoReplyInterval);
            PumpUntil([&] { return !s_->manager->LineRunning(); }, 10);
        }
        ASSERT_FALSE(s_->manager->LineRunning()) << line;
        EXPECT_FALSE(s_->manager->LastLineOk()) << line;
        EXPECT_FALSE(s_->manager->IsReady()) << line;
    }
}

}  // namespace
}  // namespace keswin::ftp
