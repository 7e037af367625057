// Kermit command mode: every command, its refusals, and what it records.
#include "transfer/kermit/command/kermit_command_interpreter.h"

#include <gtest/gtest.h>
#include <utime.h>

#include <map>
#include <optional>

#include "fake_command_host.h"
#include "temp_home.h"
#include "test_files.h"
#include "transfer/kermit/command/kermit_texts.h"

namespace keswin::testing {
namespace {

using kermit::CKermitCommandInterpreter;
using kermit::KermitSendRequest;
using kermit::KermitSettings;
using kermit::KermitTextParameter;

class KermitCommandMode : public ::testing::Test {
protected:
    // The command folder is static and outlives an interpreter, so each test points it at its own
    // fresh folder before running a line.
    KermitCommandMode() { CKermitCommandInterpreter::SetCommandFolder(dir_.Path()); }

    // Returns the output of this one line, since out_ is emptied first. `expected_prompt` is what
    // ExecuteCommandLine has to return: 1 for a line after which command mode goes on, 0 for
    // login, finish, bye, logout and close in these tests.
    std::vector<std::string> Run(const std::string& line, int expected_prompt = 1) {
        out_.clear();
        EXPECT_EQ(interpreter_.ExecuteCommandLine(line), expected_prompt) << line;
        return out_;
    }
    void Touch(const std::string& name, const std::string& content = "x") {
        WriteContent(dir_.Path() / name, content);
    }

    TempDir dir_;
    FakeHost host_;
    std::vector<std::string> out_;
    // Declared last because it refers to host_ and its output callback writes to out_; both have
    // to exist before it and outlast it.
    CKermitCommandInterpreter interpreter_{host_, [this](const std::string& t) { out_.push_back(t); }};
};

TEST_F(KermitCommandMode, SetAndShowTheProtocolParameters) {
    using V = std::vector<std::string>;
    // A refused value gives two messages, the refusal and the value still in force, here the
    // default of 1024. An accepted one gives just the new value.
    EXPECT_EQ(Run("set packet-length 3000"), (V{"Bad argument.", "PACKET-LENGTH 1024"}));
    EXPECT_EQ(Run("set packet-length 2048"), V{"PACKET-LENGTH 2048"});
    EXPECT_EQ(host_.receive_record.maxPacketLength, 2048);
    EXPECT_EQ(Run("SET Receive Block-Check 2"), V{"BLOCK-CHECK 2"});
    EXPECT_EQ(host_.send_record.checkType, '2');  // the qualifier changes both records
    EXPECT_EQ(Run("set block-check 4"), (V{"Bad argument.", "BLOCK-CHECK 2"}));
    EXPECT_EQ(Run("set send timeout 5"), V{"TIMEOUT 5"});
    EXPECT_EQ(host_.receive_record.time, 5);
    // tochar adds 32 to make a printable character: 94 becomes 126, the last one, while 200 would
    // become 232 and could not be sent as such.
    EXPECT_EQ(Run("set timeout 200"), (V{"Bad argument.", "TIMEOUT 5"}));  // TIME travels as tochar
    EXPECT_EQ(Run("set quote &"), V{"QUOTE &"});
    EXPECT_EQ(host_.texts[static_cast<int>(KermitTextParameter::QuoteChar)], "&");
    // The stored carriage return is shown in caret notation: 13 + 64 = 77, the letter M.
    EXPECT_EQ(Run("show end-of-packet"), V{"END-OF-PACKET ^M"});
    EXPECT_EQ(Run("show packet-length"), V{"PACKET-LENGTH 2048"});
    EXPECT_EQ(Run("show"), V{"Need arguments."});
    EXPECT_EQ(Run("set padding"), V{"Need arguments."});
    EXPECT_EQ(Run("show colour"), V{"Bad argument."});
}

TEST_F(KermitCommandMode, RefusalsAreMessagesAndAreNotRecorded) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Run("fly"), V{"Error: Unknown command."});
    EXPECT_EQ(Run("cwd"), V{"Error: Invalid number of arguments."});
    EXPECT_EQ(Run("get a b"), V{"Error: Invalid number of arguments."});
    EXPECT_EQ(Run("abort"), V{"No file transfer in progress."});
    // With a transfer running the rule turns round: dir is refused and abort, refused a moment
    // ago, is accepted.
    host_.running = true;
    EXPECT_EQ(Run("dir"), V{"File transfer in progress."});
    // Checked before the accepted abort, so it covers the five refusals above: unknown word, two
    // wrong argument counts, abort without a transfer, and dir during one.
    EXPECT_TRUE(host_.recorded.empty());
    EXPECT_EQ(Run("abort"), V{"Aborting file transfer..."});
    EXPECT_EQ(host_.aborts, 1);
    EXPECT_EQ(host_.recorded, std::vector<std::string>{"Transfer.Command \"abort\"\r\n"});
}

TEST_F(KermitCommandMode, RecordsEveryAcceptedLineWithQuotesDoubledAndNoPassword) {
    Run("pwd");
    Run("show \"packet-length\"");
    // Of the three arguments the record keeps the user name alone; the account is left out along
    // with the password.
    Run("login ann s3cret acct", 0);
    ASSERT_EQ(host_.recorded.size(), 3u);
    EXPECT_EQ(host_.recorded[0], "Transfer.Command \"pwd\"\r\n");
    // Each quote inside the line is doubled and the whole is then quoted, so the text ends in
    // three quotes: two for the inner one and one that closes the string.
    EXPECT_EQ(host_.recorded[1], "Transfer.Command \"show \"\"packet-length\"\"\"\r\n");
    EXPECT_EQ(host_.recorded[2], "Transfer.Command \"login ann\"\r\n");
    for (const auto& line : host_.recorded) EXPECT_EQ(line.find("s3cret"), std::string::npos);
    // The server still gets the whole line.
    ASSERT_TRUE(host_.server);
    EXPECT_EQ(host_.server->letter, 'I');
    EXPECT_EQ(host_.server->text, "ann s3cret acct");
    EXPECT_FALSE(host_.server->close_first);
}

TEST_F(KermitCommandMode, ServerCommandsCloseTheWindowFirstExceptLogin) {
    const std::pair<const char*, char> cases[] = {{"finish", 'F'}, {"bye", 'L'}, {"logout", 'L'}};
    for (const auto& [word, letter] : cases) {
        // Emptied on each round, so that a request left by the previous word cannot satisfy the
        // checks.
        host_.server.reset();
        EXPECT_EQ(Run(word, 0), std::vector<std::string>{"Exiting server mode..."});
        ASSERT_TRUE(host_.server) << word;
        EXPECT_EQ(host_.server->letter, letter);
        EXPECT_TRUE(host_.server->close_first);
    }
    Run("close", 0);
    EXPECT_EQ(host_.closes, 1);
}

TEST_F(KermitCommandMode, FoldersKeepTheirCaseAndDoNotDependOnTheCurrentDirectory) {
    std::filesystem::create_directory(dir_.Path() / "Ann");
    const auto before = std::filesystem::current_path();
    EXPECT_EQ(Run("cwd Ann"), std::vector<std::string>{(dir_.Path() / "Ann").string()});
    EXPECT_EQ(CKermitCommandInterpreter::CommandFolder(), dir_.Path() / "Ann");
    // A backslash is taken as a folder separator, so this goes up one level although the file
    // system itself uses slashes.
    EXPECT_EQ(Run("cwd ..\\"), std::vector<std::string>{dir_.Path().string()});
    // The folder is called Ann, and names are matched with their case. The failed change leaves
    // the command folder where it was, as the next check shows.
    EXPECT_EQ(Run("cwd ann"), std::vector<std::string>{"Error: Unable to change directory."});
    EXPECT_EQ(CKermitCommandInterpreter::CommandFolder(), dir_.Path());
    EXPECT_EQ(Run("cwd " + (dir_.Path() / "Ann").string()),
              std::vector<std::string>{(dir_.Path() / "Ann").string()});
    EXPECT_EQ(std::filesystem::current_path(), before);
}

TEST_F(KermitCommandMode, SendFindsFilesAndTakesASecondNameOnlyWhenItNamesNoFile) {
    Touch("README", "12345");
    Touch("a.txt", "aa");
    Touch("b.txt", "bbb");
    Touch(".hidden.txt");
    Run("send README");
    ASSERT_TRUE(host_.send);
    EXPECT_EQ(host_.send->files, std::vector<std::filesystem::path>{dir_.Path() / "README"});
    EXPECT_EQ(host_.send->totalBytes, 5);

    // No file called host.txt exists in the folder, so the second word becomes the name for the
    // host. In the next send b.txt does exist, so both words are files and asName stays empty.
    Run("send a.txt host.txt");
    EXPECT_EQ(host_.send->files, std::vector<std::filesystem::path>{dir_.Path() / "a.txt"});
    EXPECT_EQ(host_.send->asName, "host.txt");

    Run("send a.txt b.txt");
    EXPECT_EQ(host_.send->files.size(), 2u);
    EXPECT_EQ(host_.send->asName, "");

    // The pattern passes over README and the dot file. The total is 2 + 3 = 5 bytes, for a.txt and
    // b.txt.
    Run("send *.txt");
    EXPECT_EQ(host_.send->files,
              (std::vector<std::filesystem::path>{dir_.Path() / "a.txt", dir_.Path() / "b.txt"}));
    EXPECT_EQ(host_.send->totalBytes, 5);

    // Cleared first, so that the last check proves that the refused line started no send.
    host_.send.reset();
    EXPECT_EQ(Run("send readme"), std::vector<std::string>{"No files found."});
    EXPECT_FALSE(host_.send);
}

TEST_F(KermitCommandMode, ReceiveAndGetStartAReceiveIntoTheCommandFolder) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Run("get Data.BIN"), V{"Transfer started..."});
    ASSERT_TRUE(host_.receive);
    // `first` is the local target and `second` the name asked of the host. Get fills both, with
    // the folder as target; receive puts its argument into the local path and asks for no name.
    EXPECT_EQ(host_.receive->first, dir_.Path());
    EXPECT_EQ(host_.receive->second, "Data.BIN");  // a host's names keep their case too
    Run("receive Local.bin");
    EXPECT_EQ(host_.receive->first, dir_.Path() / "Local.bin");
    EXPECT_EQ(host_.receive->second, "");
}

TEST_F(KermitCommandMode, DirListsFoldersAndFilesWithTwoDigitYears) {
    Touch("old.txt", "abc");
    std::filesystem::create_directory(dir_.Path() / "sub");
    utimbuf stamp{};
    stamp.actime = stamp.modtime = 1044190800;  // 2003-02-02 13:00 UTC
    ASSERT_EQ(::utime((dir_.Path() / "old.txt").c_str(), &stamp), 0);
    // The whole listing arrives as one output text with its own line ends, hence the size of 1.
    const auto out = Run("dir");
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], "       3  02-02-03 13:00 old.txt\r\n<DIR>                    sub\r\n");
    EXPECT_EQ(Run("dir *.txt"), std::vector<std::string>{"       3  02-02-03 13:00 old.txt\r\n"});
    // Naming a folder does not list what is in it; the argument is matched against files.
    EXPECT_EQ(Run("dir sub"), std::vector<std::string>{"No files found."});
    // Eight digits fill the size column completely; smaller sizes are padded on the left, as the 3
    // above is with seven blanks.
    EXPECT_EQ(CKermitCommandInterpreter::DirFileLine(12345678, 915148800, "n"), "12345678  01-01-99 00:00 n");
}

TEST_F(KermitCommandMode, HelpShowsTwoLinesOfNames) {
    const auto out = Run("help");
    ASSERT_EQ(out.size(), 1u);
    // Names are padded to 9 columns, the last on a line too, which is why both lines end in
    // blanks.
    EXPECT_EQ(out[0],
              "Kermit commands supported:\r\n"
              "ABORT    BYE      CLOSE    CWD      DIR      FINISH   GET      HELP     \r\n"
              "LOGIN    LOGOUT   PWD      RECEIVE  SEND     SET      SHOW     \r\n");
}

}  // namespace
}  // namespace keswin::testing
