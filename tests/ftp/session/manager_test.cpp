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
#include "ftp/session/ftp_manager.h"
#include "peer_process.h"
#include "platform/clock.h"
#include "platform/message_loop.h"
#include "scripted_host.h"
#include "scripted_ui.h"
#include "temp_home.h"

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
    EXPECT_TRUE(s.manager->AbortOperation());
    ASSERT_TRUE(s.loop.RunUntil([&] { return s.manager->IsIdle(); }, std::chrono::seconds(20))) << Dump(s);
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
}

INSTANTIATE_TEST_SUITE_P(Peers, ManagerTest, ::testing::Values(PeerKind{"pyftpdlib"}, PeerKind{"vsftpd"}),
                         [](const auto& info) { return std::string(info.param.name); });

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

}  // namespace
}  // namespace keswin::ftp
