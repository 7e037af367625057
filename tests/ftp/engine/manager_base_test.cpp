// The session interface on a message loop: callbacks in order on the session's thread, the host
// listing filled there, and the macro lines a recorded session replays.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ftp/engine/ftp_manager_base.h"
#include "ftp/engine/macro_lines.h"
#include "peer_process.h"
#include "platform/message_loop.h"
#include "recording_event_manager.h"
#include "temp_home.h"

namespace keswin::ftp {
namespace {

namespace fs = std::filesystem;

class RecordingManager : public CFTPManagerBase {
public:
    ~RecordingManager() override { Destroy(); }
    void OnOperationDone(int result) override {
        done.push_back(result);
        EXPECT_EQ(std::this_thread::get_id(), thread);
    }
    void OnHostError(const std::string& reply) override { errors.push_back(reply); }
    void OnHostFolder(const std::string& folder) override { folders.push_back(folder); }
    void OnOutputLine(const std::string& line) override { output.push_back(line); }
    void OnConnectionClosed(int reason) override { closed.push_back(reason); }

    std::thread::id thread = std::this_thread::get_id();
    std::vector<int> done, closed;
    std::vector<std::string> errors, folders, output;
};

class ManagerBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        peer_ = testing::PeerProcess::Pyftpdlib(root_.Path());
        ASSERT_TRUE(peer_.Running()) << peer_.Error();
        manager_ = std::make_unique<RecordingManager>();
        manager_->SetEventManager(&events_);
        manager_->Create();
    }
    bool WaitDone(std::size_t count) {
        return loop_.RunUntil([&] { return manager_->done.size() >= count; }, std::chrono::seconds(20));
    }

    MessageLoop loop_;
    keswin::testing::TempDir root_, local_;
    testing::PeerProcess peer_;
    testing::RecordingEventManager events_;
    std::unique_ptr<RecordingManager> manager_;
};

TEST_F(ManagerBaseTest, ListsIntoTheListingAndRecordsAReplayableMacro) {
    std::ofstream(root_.Path() / "my file.txt") << "content";
    fs::create_directory(root_.Path() / "docs");
    const std::string host = "127.0.0.1 " + std::to_string(peer_.Port());
    manager_->Connect(host, "tester", "secret pw", "");
    ASSERT_TRUE(WaitDone(1));
    EXPECT_EQ(manager_->done.back(), 0);
    EXPECT_TRUE(manager_->IsReady());

    CFTPListing listing;
    listing.target_folder = "/";
    manager_->ChangeFolderAndList(&listing, "", true, true);
    ASSERT_TRUE(WaitDone(2));
    EXPECT_EQ(manager_->done.back(), 0);
    EXPECT_EQ(listing.current_folder, "/");
    ASSERT_EQ(listing.Entries().size(), 2u);
    EXPECT_EQ(listing.FileCount(), 1);
    EXPECT_EQ(listing.FolderCount(), 1);
    ASSERT_NE(listing.Find("my file.txt"), nullptr);

    auto target = local_.Path() / "copy.txt";
    manager_->GetFile("my file.txt", target.string());
    ASSERT_TRUE(WaitDone(3));
    EXPECT_TRUE(fs::exists(target));
    manager_->DeleteFile("say \"hi\"");  // no such file: the host's reply is the error text
    ASSERT_TRUE(WaitDone(4));
    EXPECT_EQ(manager_->done.back(), 1);
    ASSERT_EQ(manager_->errors.size(), 1u);
    EXPECT_EQ(manager_->errors[0].substr(0, 4), "550 ");
    manager_->SendRawCommand("NOOP", false);
    manager_->SendRawCommand("PASS hidden", false);
    ASSERT_TRUE(WaitDone(5));  // queued together, they end as one operation
    EngineOptions options = manager_->GetOptions();
    options.transfer_mode = kModeBinary;
    manager_->SetOptions(options);
    manager_->SetOptions(options);  // the same mode again records nothing
    manager_.reset();

    const std::vector<std::string> expected{
        "    Transfer.FTPHostName = \"" + host + "\"\r\n",
        "    Transfer.FTPUserName = \"tester\"\r\n",
        "    Transfer.FTPUserPassword = \"\"\r\n",
        "    Transfer.Command \"Cd /\"\r\n",
        "    Transfer.Command \"Get \"\"my file.txt\"\" " + target.string() + "\"\r\n",
        "    Transfer.Command \"Delete 'say \"\"hi\"\"'\"\r\n",
        "    Transfer.Command \"Quote NOOP\"\r\n",
        "    Transfer.Command \"binary\"\r\n",
        "    Transfer.Command \"quit\"\r\n",
    };
    EXPECT_EQ(events_.lines, expected);
    for (const auto& line : events_.lines) EXPECT_EQ(line.find("secret"), std::string::npos);
}

TEST(MacroLines, WordsAndScriptStrings) {
    EXPECT_EQ(CommandWord("plain"), "plain");
    EXPECT_EQ(CommandWord("my file"), "\"my file\"");
    EXPECT_EQ(CommandWord("say \"x\""), "'say \"x\"'");
    EXPECT_EQ(CommandLine("Delete \"a b\""), "    Transfer.Command \"Delete \"\"a b\"\"\"\r\n");
    EXPECT_EQ(PropertyLine("Transfer.FTPHostName", "h\"x"), "    Transfer.FTPHostName = \"h\"\"x\"\r\n");
    // A line end in a name (legal in a local file name) stays inside the one macro line.
    EXPECT_EQ(CommandLine("Put 'a\nb\r'"),
              "    Transfer.Command \"Put 'a\" & Chr(10) & \"b\" & Chr(13) & \"'\"\r\n");
    EXPECT_TRUE(IsSecretCommand(" pass x"));
    EXPECT_TRUE(IsSecretCommand("ACCT 1"));
    EXPECT_FALSE(IsSecretCommand("PASV"));
}

}  // namespace
}  // namespace keswin::ftp
