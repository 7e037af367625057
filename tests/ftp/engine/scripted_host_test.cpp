// The engine against a host that the test plays itself, for the replies and faults that real
// servers do not produce on demand.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "event_recorder.h"
#include "file_bytes.h"
#include "ftp/engine/ftp_engine.h"
#include "ftp/engine/ftp_local_file.h"
#include "peer_process.h"
#include "scripted_host.h"
#include "temp_home.h"

namespace keswin::ftp {
namespace {

using testing::EventRecorder;
using testing::ReadAll;
using testing::ScriptedHost;
namespace fs = std::filesystem;

// Each test starts an operation on the engine and then plays the host's side from the same thread,
// so it relies on the engine's calls returning before the host has answered. engine_ is declared
// after host_ and events_ and is therefore destroyed before both.
class ScriptedHostTest : public ::testing::Test {
protected:
    void SetUp() override { engine_ = std::make_unique<CFTPEngine>(events_); }

    // Connects and logs on; the greeting is a multi-line reply whose text lines look like replies.
    void LogOn(const std::string& syst_reply = "215 UNIX Type: L8\r\n") {
        // The count is taken before Connect, so the wait at the end covers every event of this
        // log-on, even one that comes before the test gets there.
        auto from = events_.Count();
        engine_->Connect(host_.Address(), "pat", "pw", "");
        ASSERT_TRUE(host_.Accept());
        // "220-" opens the reply and only "220" followed by a space ends it. "200 users max"
        // carries another code, and "2024 was" has a digit where the space would be, so neither
        // may be taken for the final line.
        host_.Send("220-Welcome\r\n200 users max\r\n2024 was a good year\r\n220 ready\r\n");
        ASSERT_EQ(host_.ReadLine(), "USER pat");
        host_.Send("331 password please\r\n");
        ASSERT_EQ(host_.ReadLine(), "PASS pw");
        host_.Send("230 in\r\n");
        ASSERT_EQ(host_.ReadLine(), "SYST");
        host_.Send(syst_reply);
        // The reply to SYST is the last one the log-on waits for; the operation reports its end
        // only after it.
        auto end = events_.WaitEnd(from);
        ASSERT_EQ(end.kind, "done");
        ASSERT_TRUE(engine_->IsReady());
    }

    // Prints the recorded events only when the test failed, to show how far the dialogue got.
    // Progress events are left out because they would bury the others.
    void TearDown() override {
        if (!HasFailure()) return;
        for (const auto& e : events_.Since(0))
            if (e.kind != "progress") std::cerr << "  " << e.kind << " " << e.text << " " << e.a << "\n";
    }

    ScriptedHost host_;
    EventRecorder events_;
    std::unique_ptr<CFTPEngine> engine_;
    keswin::testing::TempDir local_;
};

TEST_F(ScriptedHostTest, MultiLineGreetingIsOneReplyAndPasswordsNeverShow) {
    LogOn();
    auto out = events_.Of("out");
    // The three text lines were part of the greeting; USER went once, right after it.
    std::vector<std::string> head(out.begin(), out.begin() + 5);
    EXPECT_EQ(head, (std::vector<std::string>{"220-Welcome", "200 users max", "2024 was a good year",
                                              "220 ready", "USER pat"}));
    // The host has read the real "PASS pw" in LogOn, so the masking concerns the output alone and
    // not what is sent.
    EXPECT_NE(std::find(out.begin(), out.end(), "PASS **"), out.end());
    // A raw PASS or ACCT is masked in the output as well.
    auto from = events_.Count();
    // The command is in lower case on purpose: the masking must not depend on the case, while the
    // host still receives the line exactly as typed.
    engine_->SendRawCommand("pass hush", false);
    EXPECT_EQ(host_.ReadLine(), "pass hush");
    host_.Send("503 Login with USER first.\r\n");
    events_.WaitEnd(from);
    engine_->SendRawCommand("ACCT secret", false);
    EXPECT_EQ(host_.ReadLine(), "ACCT secret");
    host_.Send("202 not needed\r\n");
    events_.WaitEnd(events_.Count() - 1);
    // from was taken before the first of the two raw commands, so one pass looks for both
    // passwords.
    for (const auto& line : events_.Of("out", from)) {
        EXPECT_EQ(line.find("hush"), std::string::npos);
        EXPECT_EQ(line.find("secret"), std::string::npos);
    }
}

TEST_F(ScriptedHostTest, MissingPasswordIsAskedForAndAnswered) {
    engine_ = std::make_unique<CFTPEngine>(events_);
    auto from = events_.Count();
    engine_->Connect(host_.Address(), "pat", "", "");
    ASSERT_TRUE(host_.Accept());
    host_.Send("220 ready\r\n");
    ASSERT_EQ(host_.ReadLine(), "USER pat");
    host_.Send("331-Password required\r\n331 for pat\r\n");
    // The host's 331 has to reach the engine and be turned into a question before SupplyAnswer has
    // anything to answer, hence the wait for the event rather than a direct call.
    ASSERT_TRUE(events_.Wait([&](const auto& ev) {
        return std::any_of(ev.begin() + static_cast<std::ptrdiff_t>(from), ev.end(),
                           [](const auto& e) { return e.kind == "needinput"; });
    }));
    // The question carries the whole multi-line reply with its line ends, not just the final line.
    EXPECT_EQ(events_.Of("needinput", from).front(), "331-Password required\r\n331 for pat\r\n");
    engine_->SupplyAnswer("typed");
    EXPECT_EQ(host_.ReadLine(), "PASS typed");
    host_.Send("230 ok\r\n");
    EXPECT_EQ(host_.ReadLine(), "SYST");
    host_.Send("500 unknown\r\n");  // SYST refused: the log-on still completes
    EXPECT_EQ(events_.WaitEnd(from).kind, "done");
}

TEST_F(ScriptedHostTest, OnlyAnExplicitByteCountMarksADownloadShort) {
    LogOn();
    engine_->SetOptions({8, false, kModeBinary});
    struct Case {
        std::string opening;
        std::string data;
        bool kept;
    };
    // Only a number in the form "(n bytes)" counts as a size. The port 50123 and the year 2024
    // must not be compared with the 10 and 3 bytes that arrive. "(3 bytes)" agrees with "abc", and
    // "(9000 bytes)" does not, so that download fails and its file goes.
    const std::vector<Case> cases{
        {"150 Connecting to port 50123", "short data", true},
        {"150 Opening data connection for report 2024", "abc", true},
        {"150 Opening BINARY mode data connection for f (3 bytes)", "abc", true},
        {"150 Opening BINARY mode data connection for f (9000 bytes)", "abc", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opening);
        fs::path target = local_.Path() / "f";
        // All cases download to the same path; a file left by the case before would make the
        // exists check below meaningless.
        fs::remove(target);
        auto from = events_.Count();
        engine_->GetFile("f", target.string());
        ASSERT_TRUE(host_.AnswerTypeAndPort());
        ASSERT_EQ(host_.ReadLine(), "RETR f");
        ASSERT_TRUE(host_.OpenData());
        host_.Send(c.opening + "\r\n");
        host_.SendData(c.data);
        // Closing the connection is what marks the end of the data, so it comes before the final
        // reply.
        host_.CloseData();
        host_.Send("226 done\r\n");
        auto end = events_.WaitEnd(from);
        EXPECT_EQ(fs::exists(target), c.kept);
        EXPECT_EQ(end.kind, c.kept ? "done" : "failed");
        // The contents are compared only where a file is expected, since the short download leaves
        // none to read.
        if (c.kept) {
            EXPECT_EQ(ReadAll(target), c.data);
        }
    }
}

TEST_F(ScriptedHostTest, ListingKeepsPeriodsAndTheLastLineAndStartsClean) {
    LogOn("215 Something else\r\n");  // type unknown: NLST, names taken whole
    ListingRequest request{"", "", false};
    // The first listing ends in a line without LF and the second follows on the same engine. If
    // that last piece were kept in a buffer, the second round would begin with
    // "last-without-lf.profile" instead of ".profile".
    for (const std::string& tail : {std::string("last-without-lf"), std::string("second")}) {
        auto from = events_.Count();
        engine_->ChangeFolderAndList(request, "", true, true);
        EXPECT_EQ(host_.ReadLine(), "PWD");
        host_.Send("257 \"pat\" is current\r\n");  // says nothing of the path syntax
        ASSERT_TRUE(host_.AnswerTypeAndPort());
        EXPECT_EQ(host_.ReadLine(), "NLST");
        ASSERT_TRUE(host_.OpenData());
        host_.Send("150 here\r\n");
        host_.SendData(".profile\r\n.\r\n..\r\nplain\r\n" + tail);
        host_.CloseData();
        host_.Send("226 done\r\n");
        EXPECT_EQ(events_.WaitEnd(from).kind, "done");
        // The entries "." and ".." are dropped, but ".profile" stays, so a leading period alone is
        // no reason to skip a name. The unfinished last line counts as an entry too.
        EXPECT_EQ(events_.Of("entry", from), (std::vector<std::string>{".profile", "plain", tail}));
        EXPECT_EQ(events_.Of("folder", from), (std::vector<std::string>{"pat|pat"}));
    }
    // Neither the SYST reply, nor the PWD reply, nor the bare names tell the host's type, so it is
    // still 0 after two listings.
    EXPECT_EQ(engine_->GetOptions().host_type, 0);
}

TEST_F(ScriptedHostTest, ListingOfTheCurrentFolderAgainCountsFromNothing) {
    LogOn("215 Something else\r\n");
    std::string names;
    for (int i = 0; i < 10; ++i) names += "f" + std::to_string(i) + "\r\n";
    for (int round = 0; round < 2; ++round) {
        auto from = events_.Count();
        engine_->ChangeFolderAndList({"pat", "", false}, "", true, true);
        // Only the first round answers CWD and PWD. If the engine sent them again in the second,
        // AnswerTypeAndPort would read a line that is neither TYPE nor PORT and return false.
        if (round == 0) {
            EXPECT_EQ(host_.ReadLine(), "CWD pat");
            host_.Send("250 ok\r\n");
            EXPECT_EQ(host_.ReadLine(), "PWD");
            host_.Send("257 \"pat\"\r\n");
        }
        // The second time the folder is already current: no folder change, no folder reply.
        ASSERT_TRUE(host_.AnswerTypeAndPort());
        EXPECT_EQ(host_.ReadLine(), "NLST");
        ASSERT_TRUE(host_.OpenData());
        host_.Send("150 here\r\n");
        host_.SendData(names);
        host_.CloseData();
        host_.Send("226 done\r\n");
        EXPECT_EQ(events_.WaitEnd(from).kind, "done");
        std::vector<std::pair<std::int64_t, std::int64_t>> progress;
        for (const auto& e : events_.Since(from))
            if (e.kind == "listprogress") progress.emplace_back(e.a, e.b);
        // Ten names give exactly one progress event with the count 10. A count carried over from
        // the first round would show 20 in the second.
        EXPECT_EQ(progress, (std::vector<std::pair<std::int64_t, std::int64_t>>{{10, 0}}))
            << "round " << round;
    }
}

TEST_F(ScriptedHostTest, FinalReplyWithoutDataConnectionCompletesAfterGrace) {
    LogOn();
    auto from = events_.Count();
    engine_->SendRawCommand("LIST empty", true);
    ASSERT_TRUE(host_.AnswerTypeAndPort());
    EXPECT_EQ(host_.ReadLine(), "LIST empty");
    host_.Send("226 nothing to send\r\n");  // and never connects
    // No data connection will ever come, so the engine has to give up waiting for it by itself
    // once the final reply is in; the test allows five seconds for that.
    EXPECT_EQ(events_.WaitEnd(from, std::chrono::seconds(5)).kind, "done");
    // The listener opened for the PORT command must be gone when the operation ends, so a fresh
    // connect to the same port has to fail.
    EXPECT_FALSE(host_.DataPortOpen());
}

TEST_F(ScriptedHostTest, DataConnectionFromAnotherAddressIsTurnedAway) {
    LogOn();
    auto from = events_.Count();
    engine_->SendRawCommand("NLST", true);
    ASSERT_TRUE(host_.AnswerTypeAndPort());
    EXPECT_EQ(host_.ReadLine(), "NLST");
    ASSERT_TRUE(host_.OpenData("127.0.0.2"));
    host_.Send("150 here\r\n");
    host_.SendData("intruder\r\n");
    host_.CloseData();
    // The real host connects afterwards and is served.
    ASSERT_TRUE(host_.OpenData("127.0.0.1"));
    host_.SendData("genuine\r\n");
    host_.CloseData();
    host_.Send("226 done\r\n");
    EXPECT_EQ(events_.WaitEnd(from).kind, "done");
    // Both directions are checked: the text of the accepted connection is in the output and that
    // of the rejected one is not.
    auto out = events_.Of("out", from);
    EXPECT_NE(std::find(out.begin(), out.end(), "genuine"), out.end());
    EXPECT_EQ(std::find(out.begin(), out.end(), "intruder"), out.end());
}

TEST_F(ScriptedHostTest, SecondOperationWaitsForTheDataConnection) {
    LogOn();
    engine_->SetOptions({8, false, kModeBinary});
    fs::path target = local_.Path() / "x";
    auto from = events_.Count();
    // Both operations are requested before the host has answered anything, so the second has to
    // queue behind the first.
    engine_->SendRawCommand("LIST", true);
    engine_->GetFile("x", target.string());
    ASSERT_TRUE(host_.AnswerTypeAndPort());
    EXPECT_EQ(host_.ReadLine(), "LIST");
    ASSERT_TRUE(host_.OpenData());
    host_.Send("150 listing\r\n");
    host_.SendData("listing text\r\n");
    host_.CloseData();
    host_.Send("226 done\r\n");
    // The lines are read one by one here instead of through AnswerTypeAndPort, which would accept
    // a missing TYPE or one with another argument. The next command may follow only after the 226
    // of the listing.
    EXPECT_EQ(host_.ReadLine(), "TYPE I");
    host_.Send("200 ok\r\n");
    EXPECT_EQ(host_.ReadLine().rfind("PORT", 0), 0u);
    host_.Send("200 ok\r\n");
    EXPECT_EQ(host_.ReadLine(), "RETR x");
    ASSERT_TRUE(host_.OpenData());
    host_.Send("150 file\r\n");
    host_.SendData("file data");
    host_.CloseData();
    host_.Send("226 done\r\n");
    auto end = events_.WaitEnd(from);
    EXPECT_EQ(end.kind, "done");
    // The listing's text went to the output and the file holds only the file's data.
    EXPECT_EQ(ReadAll(target), "file data");
    auto out = events_.Of("out", from);
    EXPECT_NE(std::find(out.begin(), out.end(), "listing text"), out.end());
}

TEST_F(ScriptedHostTest, FolderChangeRules) {
    LogOn();
    // A failed CWD fails the listing, even before the first PWD...
    auto from = events_.Count();
    // The third field is what separates this request from the one below: with false a refused CWD
    // is final, with true the engine goes on to ask for the current folder.
    engine_->ChangeFolderAndList({"nosuch", "", false}, "", false, true);
    EXPECT_EQ(host_.ReadLine(), "CWD nosuch");
    host_.Send("550 no such folder\r\n");
    EXPECT_EQ(events_.WaitEnd(from).kind, "failed");
    // ...except the change to the profile's start folder, which leaves the host's own.
    from = events_.Count();
    engine_->ChangeFolderAndList({"start", "", true}, "", false, true);
    EXPECT_EQ(host_.ReadLine(), "CWD start");
    host_.Send("550 no such folder\r\n");
    EXPECT_EQ(host_.ReadLine(), "PWD");
    // A refused PWD is not the end either; the engine tries XPWD next and remembers that it
    // worked.
    host_.Send("500 PWD unknown\r\n");
    EXPECT_EQ(host_.ReadLine(), "XPWD");
    host_.Send("257 \"/u/pat\"\r\n");
    EXPECT_EQ(events_.WaitEnd(from).kind, "done");
    // XPWD worked, so folder commands use the X forms from now on.
    from = events_.Count();
    // ".." is sent as the change-up command and not as a CWD with an argument, here in its X form.
    engine_->ChangeFolderAndList({"..", "", false}, "", false, true);
    EXPECT_EQ(host_.ReadLine(), "XCUP");
    host_.Send("200 ok\r\n");
    EXPECT_EQ(host_.ReadLine(), "XPWD");
    host_.Send("257 \"/u\"\r\n");
    EXPECT_EQ(events_.WaitEnd(from).kind, "done");
    from = events_.Count();
    engine_->MakeFolder("new");
    EXPECT_EQ(host_.ReadLine(), "XMKD new");
    host_.Send("257 \"/u/new\" created\r\n");
    EXPECT_EQ(events_.WaitEnd(from).kind, "done");
}

TEST_F(ScriptedHostTest, AbortOfASilentTransferEndsWithinTheAbortTimer) {
    LogOn();
    engine_->SetOptions({8, false, kModeBinary});
    fs::path target = local_.Path() / "slow";
    auto from = events_.Count();
    engine_->GetFile("slow", target.string());
    ASSERT_TRUE(host_.AnswerTypeAndPort());
    EXPECT_EQ(host_.ReadLine(), "RETR slow");
    ASSERT_TRUE(host_.OpenData());
    host_.Send("150 Opening (100000 bytes)\r\n");
    // Ten of the 100000 announced bytes are sent and the connection stays open, so the transfer
    // can neither complete nor fail by itself before the abort.
    host_.SendData("some of it");
    // The data may overtake the preliminary reply; the abort must come after both, or the 150
    // would count as the host's answer to it.
    ASSERT_TRUE(events_.Wait([&](const auto& ev) {
        return fs::exists(target) &&
               std::any_of(ev.begin() + static_cast<std::ptrdiff_t>(from), ev.end(),
                           [](const auto& e) { return e.kind == "out" && e.text.rfind("150", 0) == 0; });
    }));
    engine_->Abort();
    EXPECT_EQ(host_.ReadLine(), "ABOR");
    // Silent: after a second the urgent sequence and a second ABOR arrive.
    auto urgent = host_.ReadLine(3000);
    EXPECT_NE(urgent.find("ABOR"), std::string::npos);
    auto end = events_.WaitEnd(from, std::chrono::seconds(10));
    // An aborted operation ends as "done" with kOperationAborted in its number, not as "failed".
    // The part already received is removed.
    EXPECT_EQ(end.kind, "done");
    EXPECT_EQ(end.a, kOperationAborted);
    EXPECT_FALSE(fs::exists(target));
}

TEST_F(ScriptedHostTest, ConnectFailuresAreSocketErrors) {
    struct Case {
        std::string host;
        int error;
    };
    // One case for each step that can fail: a port where nothing listens, a host name that does
    // not resolve (the .invalid domain is reserved for that), and a service name in place of the
    // port number. Each has its own error number.
    for (const auto& c :
         std::vector<Case>{{"127.0.0.1 " + std::to_string(testing::FreeLoopbackPort()), 10061},
                           {"nosuch.invalid", 11001},
                           {"127.0.0.1 nosuchservice", 11004}}) {
        SCOPED_TRACE(c.host);
        auto from = events_.Count();
        engine_->Connect(c.host, "u", "p", "");
        auto end = events_.WaitEnd(from);
        EXPECT_EQ(end.kind, "socket");
        EXPECT_EQ(end.a, c.error);
        // A failed connect must leave no host name behind, so the next case starts from an
        // unconnected engine.
        EXPECT_FALSE(engine_->GetHostName());
    }
}

TEST_F(ScriptedHostTest, AbortDuringLogOnEndsAtOnce) {
    auto from = events_.Count();
    engine_->Connect(host_.Address(), "pat", "pw", "");
    ASSERT_TRUE(host_.Accept());
    // The abort has to fall between the connect and the greeting. The status event shows that the
    // engine has reached that point, and the host sends nothing in this test.
    ASSERT_TRUE(events_.Wait([&](const auto& ev) {
        return std::any_of(ev.begin() + static_cast<std::ptrdiff_t>(from), ev.end(), [](const auto& e) {
            return e.kind == "status" && e.text == "Connected: waiting for reply";
        });
    }));
    engine_->Abort();
    // The end has to come without any reply, as there is no answer from the host that the engine
    // could wait for.
    auto end = events_.WaitEnd(from);
    EXPECT_EQ(end.kind, "done");
    EXPECT_EQ(end.a, kOperationAborted);
    EXPECT_FALSE(engine_->IsReady());
}

TEST_F(ScriptedHostTest, AnsweredAbortSendsNoUrgentDataAndTheNextCommandGetsItsOwnReply) {
    LogOn();
    auto from = events_.Count();
    engine_->SendRawCommand("LIST", true);
    ASSERT_TRUE(host_.AnswerTypeAndPort());
    EXPECT_EQ(host_.ReadLine(), "LIST");
    ASSERT_TRUE(host_.OpenData());
    host_.Send("150 listing\r\n");
    host_.SendData("line one\r\n");
    // Once the first line is in the output, the listing is known to be under way, and the abort
    // hits a running transfer.
    ASSERT_TRUE(events_.Wait([&](const auto& ev) {
        return std::any_of(ev.begin() + static_cast<std::ptrdiff_t>(from), ev.end(),
                           [](const auto& e) { return e.kind == "out" && e.text == "line one"; });
    }));
    engine_->Abort();
    EXPECT_EQ(host_.ReadLine(), "ABOR");
    host_.CloseData();
    // Two replies answer one abort: 426 ends the transfer and 226 belongs to ABOR. The engine has
    // to take both, or the 226 left over would be read as the reply to DELE below and the deletion
    // would pass as done.
    host_.Send("426 Transfer aborted\r\n226 ABOR command successful\r\n");
    auto end = events_.WaitEnd(from);
    EXPECT_EQ(end.a, kOperationAborted);
    // No urgent ABOR follows an answered one.
    EXPECT_EQ(host_.ReadLine(1500), "<timeout>");
    from = events_.Count();
    // The next command proves that the replies are still in step: its result has to be the 550
    // sent for it.
    engine_->DeleteFile("x");
    EXPECT_EQ(host_.ReadLine(), "DELE x");
    host_.Send("550 x: no such file\r\n");
    end = events_.WaitEnd(from);
    EXPECT_EQ(end.kind, "failed");
    EXPECT_EQ(end.text, "550 x: no such file\r\n");
}

TEST_F(ScriptedHostTest, LocalFileErrors) {
    LogOn();
    engine_->SetOptions({8, false, kModeBinary});
    // A file that cannot be read is reported before anything is sent.
    auto from = events_.Count();
    engine_->PutFile((local_.Path() / "missing").string(), "x");
    auto end = events_.WaitEnd(from);
    EXPECT_EQ(end.kind, "file");
    EXPECT_EQ(end.a, kFileNotFound);
    // Silence on the control connection shows that the missing local file was noticed before any
    // TYPE, PORT or STOR went out.
    EXPECT_EQ(host_.ReadLine(300), "<timeout>");
    // A download whose local file cannot be made ends with the local error at the first data.
    from = events_.Count();
    engine_->GetFile("x", (local_.Path() / "no folder" / "x").string());
    ASSERT_TRUE(host_.AnswerTypeAndPort());
    EXPECT_EQ(host_.ReadLine(), "RETR x");
    ASSERT_TRUE(host_.OpenData());
    // Neither a final reply nor a close of the data connection follows, so the end awaited below
    // can only come from the local error.
    host_.Send("150 here\r\n");
    host_.SendData("data");
    end = events_.WaitEnd(from);
    EXPECT_EQ(end.kind, "file");
    EXPECT_EQ(end.a, kFileNotFound);
}

// One row describes a host: its reply to SYST, the type the engine must derive, its reply to PWD,
// the listing command expected from the engine, the bytes of the listing and the entries to be
// read from them.
struct HostTypeCase {
    const char* syst;
    int host_type;
    const char* pwd_reply;
    const char* verb;
    const char* listing;
    std::vector<std::string> entries;  // folders end in "/"
};

// Joins the fixture's LogOn and members with GetParam, so the same dialogue runs once for each
// row.
class HostTypeListingTest : public ScriptedHostTest, public ::testing::WithParamInterface<HostTypeCase> {};

TEST_P(HostTypeListingTest, DetectsTheTypeAndParsesItsListing) {
    const auto& c = GetParam();
    LogOn(std::string(c.syst) + "\r\n");
    // The type has to be known from the SYST reply alone, before any folder name or listing has
    // been seen.
    EXPECT_EQ(engine_->GetOptions().host_type, c.host_type);
    auto from = events_.Count();
    engine_->ChangeFolderAndList({"", "", false}, "", true, true);
    EXPECT_EQ(host_.ReadLine(), "PWD");
    host_.Send(std::string(c.pwd_reply) + "\r\n");
    ASSERT_TRUE(host_.AnswerTypeAndPort());
    EXPECT_EQ(host_.ReadLine(), c.verb);
    ASSERT_TRUE(host_.OpenData());
    host_.Send("150 here\r\n");
    host_.SendData(c.listing);
    host_.CloseData();
    host_.Send("226 done\r\n");
    EXPECT_EQ(events_.WaitEnd(from).kind, "done");
    std::vector<std::string> entries;
    // A non-zero number in an entry event marks a folder, shown here by a slash. The comparison
    // covers names, kinds and order at once.
    for (const auto& e : events_.Since(from))
        if (e.kind == "entry") entries.push_back(e.text + (e.a ? "/" : ""));
    EXPECT_EQ(entries, c.entries);
}

// The rows hold the oddities of each format. On VMS "SUBDIR.DIR;1" becomes the folder "subdir",
// while "LOGIN.COM;3" keeps its version. The Windows size "1,234" has a comma and must not spill
// into the name "my file.txt". On AOS/VS a long name stands alone and its type follows on the next
// line; both make one entry. The MVS heading line yields no entry. Each test is named after its
// host type, so a type may appear in one row only.
INSTANTIATE_TEST_SUITE_P(
    HostTypes, HostTypeListingTest,
    ::testing::Values(
        HostTypeCase{"215 UNIX Type: L8",
                     8,
                     "257 \"/home/pat\"",
                     "LIST",
                     "total 2\r\ndrwxr-xr-x 2 p s 4096 Jan  5 12:30 docs\r\n-rw-r--r-- 1 p s 10 Jan  5  2024 "
                     "a b.txt\r\n",
                     {"docs/", "a b.txt"}},
        HostTypeCase{"215 Windows_NT",
                     12,
                     "257 \"/C:/pat\"",
                     "LIST",
                     "01-02-99  10:00AM       <DIR>          docs\r\n01-02-99  10:00AM            1,234 my "
                     "file.txt\r\n",
                     {"docs/", "my file.txt"}},
        HostTypeCase{"215 VMS system",
                     11,
                     "257 \"DISK1:[PAT]\"",
                     "NLST",
                     "SUBDIR.DIR;1\r\nLOGIN.COM;3\r\n",
                     {"subdir/", "login.com;3"}},
        HostTypeCase{"215 MSDOS",
                     3,
                     "257 \"C:\\PAT\"",
                     "LIST",
                     "DOCS         <DIR>   docs      01-02-99\r\n README   TXT    1234  01-02-99  10:00\r\n",
                     {"docs/", "txt"}},
        HostTypeCase{"220 (NEWT v4.01) host",
                     4,
                     "257 \"C:\\PAT\"",
                     "LIST",
                     ".\t<DIR>\r\nDocs\t<DIR>\t01-02-99\r\nf.txt 12\r\n",
                     {"docs/", "f.txt"}},
        HostTypeCase{"215 OS/2",
                     6,
                     "257 \"C:\\PAT\"",
                     "LIST",
                     "0 DIR 01-02-99 10:00 Docs\r\n12 A 01-02-99 10:00 f.cmd\r\n",
                     {"Docs/", "f.cmd"}},
        HostTypeCase{"215 OS/MVS",
                     7,
                     "257 \"'PAT.'\" is working",
                     "LIST",
                     "Volume Unit    Referred Ext Used Recfm Lrecl BlkSz Dsorg Dsname\r\n"
                     "WORK01 3390   2024/01/05  1   15  FB      80  3120  PO  SOURCE\r\n"
                     "WORK01 3390   2024/01/05  1   15  FB      80  3120  PS  DATA\r\n",
                     {"SOURCE/", "DATA"}},
        HostTypeCase{"215 VM/ESA",
                     13,
                     "257 \"PAT.191\"",
                     "LIST",
                     "PROFILE  EXEC     V   80   10   1 1/05/24 10:00:00 A1\r\n",
                     {"PROFILE.EXEC"}},
        HostTypeCase{
            "215 OS/400 is the remote operating system.",
            14,
            "257 \"/QSYS.LIB/PAT.LIB\"",
            "LIST",
            "PAT  12345 01/05/24 10:00:00 *FILE  PAT.LIB/SRC.FILE\r\nPAT   *MEM  PAT.LIB/SRC.FILE/M1.MBR\r\n",
            {"PAT.LIB/SRC.FILE/M1.MBR"}},
        HostTypeCase{"215 AOS/VS",
                     2,
                     "257 \":UDD:PAT\"",
                     "LIST",
                     "Directory :UDD:PAT\r\nSUBDIR    DIR  1024\r\nA_VERY_LONG_FILE_NAME.TEXT\r\n   TXT  "
                     "2048\r\nx.txt TXT 1\r\n",
                     {"subdir/", "a_very_long_file_name.text", "x.txt"}}),
    [](const auto& info) { return std::to_string(info.param.host_type); });

TEST_F(ScriptedHostTest, DownloadThatFailsMidwayLeavesNoFile) {
    LogOn();
    engine_->SetOptions({8, false, kModeBinary});
    fs::path target = local_.Path() / "f";
    auto from = events_.Count();
    engine_->GetFile("f", target.string());
    ASSERT_TRUE(host_.AnswerTypeAndPort());
    EXPECT_EQ(host_.ReadLine(), "RETR f");
    ASSERT_TRUE(host_.OpenData());
    host_.Send("150 Opening BINARY mode data connection for f (9000 bytes)\r\n");
    host_.SendData("abc");
    // Waits until the three bytes have been counted, so that the refusal finds a download in
    // progress and not one that has yet to receive anything.
    ASSERT_TRUE(events_.Wait([&](const auto& ev) {
        return std::any_of(ev.begin() + static_cast<std::ptrdiff_t>(from), ev.end(),
                           [](const auto& e) { return e.kind == "progress" && e.a == 3; });
    }));
    // The data connection is still open at this point: the error reply alone has to end the
    // operation and remove the part.
    host_.Send("451 Local error in processing\r\n");
    auto end = events_.WaitEnd(from);
    EXPECT_EQ(end.kind, "failed");
    EXPECT_FALSE(fs::exists(target));
}

// Faults along a transfer: a connection cut, or a disk that fills. None ends as success, none
// hangs (each end is awaited with a deadline), and a download that fails leaves no part behind.
TEST_F(ScriptedHostTest, CutConnectionsAndFullDiskFailTheTransfer) {
    enum class Fault { DataCut, ControlCut, RefusedAtTheEnd, DiskFull, UploadCut };
    struct Case {
        const char* name;
        Fault fault;
        // A list, because cutting both connections during an upload is a race: the engine may
        // notice the failed data connection first ("socket") or the lost control connection
        // ("closed").
        std::vector<std::string> ends;  ///< the events that may end the operation
    };
    const Case cases[] = {
        {"data connection cut during a download", Fault::DataCut, {"closed"}},
        {"control connection cut during a download", Fault::ControlCut, {"closed"}},
        {"download refused after its data", Fault::RefusedAtTheEnd, {"failed"}},
        {"disk full during a download", Fault::DiskFull, {"file"}},
        {"both connections cut during an upload", Fault::UploadCut, {"socket", "closed"}},
    };
    // By default SIGPIPE and SIGXFSZ end the process. Ignored, a write to a cut connection or past
    // the file size limit returns an error instead, which the engine can report. The old handlers
    // are put back after the loop.
    const auto old_pipe_handler = ::signal(SIGPIPE, SIG_IGN);
    const auto old_size_handler = ::signal(SIGXFSZ, SIG_IGN);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own host, recorder and engine, since most of them destroy the
        // connection. The recorder starts empty, which is why the log-on can be awaited from event
        // 0.
        ScriptedHost host;
        EventRecorder events;
        CFTPEngine engine(events);
        engine.Connect(host.Address(), "pat", "pw", "");
        ASSERT_TRUE(host.Accept());
        host.Send("220 ready\r\n");
        ASSERT_EQ(host.ReadLine(), "USER pat");
        // A 230 straight after USER means that no password is wanted, so SYST follows at once and
        // PASS is never sent.
        host.Send("230 in\r\n");
        ASSERT_EQ(host.ReadLine(), "SYST");
        host.Send("215 UNIX Type: L8\r\n");
        ASSERT_EQ(events.WaitEnd(0).kind, "done");
        engine.SetOptions({8, false, kModeBinary});

        const fs::path local = local_.Path() / "f";
        fs::remove(local);
        const auto from = events.Count();
        struct rlimit old_limit {};
        ::getrlimit(RLIMIT_FSIZE, &old_limit);
        if (c.fault == Fault::UploadCut) {
            // The host reads none of these 4 << 20 = 4194304 bytes before it cuts both
            // connections.
            std::ofstream(local, std::ios::binary) << std::string(4 << 20, 'u');
            engine.PutFile(local.string(), "f");
            ASSERT_TRUE(host.AnswerTypeAndPort());
            EXPECT_EQ(host.ReadLine(), "STOR f");
            ASSERT_TRUE(host.OpenData());
            host.Send("150 go ahead\r\n");
            host.CloseData();
            host.CloseControl();
        } else {
            if (c.fault == Fault::DiskFull) {
                // Files of this process may not grow past 1000 bytes while the download runs.
                struct rlimit small = old_limit;
                // Only the soft limit is lowered. The hard limit stays as it was, so the process
                // may raise the soft one again afterwards without special rights.
                small.rlim_cur = 1000;
                ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
            }
            engine.GetFile("f", local.string());
            ASSERT_TRUE(host.AnswerTypeAndPort());
            EXPECT_EQ(host.ReadLine(), "RETR f");
            ASSERT_TRUE(host.OpenData());
            host.Send("150 Opening BINARY mode data connection for f\r\n");
            // 64000 bytes run well past the limit of 1000, while 300 bytes are an ordinary short
            // download for the other faults.
            host.SendData(std::string(c.fault == Fault::DiskFull ? 64000 : 300, 'd'));
            // The data has arrived, with no count to check it by; only the final reply says whole.
            if (c.fault != Fault::DiskFull) {
                ASSERT_TRUE(events.Wait([&](const std::vector<EventRecorder::Event>& all) {
                    return std::any_of(all.begin() + static_cast<std::ptrdiff_t>(from), all.end(),
                                       [](const auto& e) { return e.kind == "progress" && e.a == 300; });
                }));
            }
            // The order of these steps makes the fault. ControlCut loses the control connection
            // while the data connection is still open. DataCut ends the data first and then hangs
            // up without a final reply. RefusedAtTheEnd closes the data normally, and only the 426
            // tells of the failure. DiskFull even gets a 226, so its failure must come from the
            // local write.
            if (c.fault == Fault::ControlCut) host.CloseControl();
            host.CloseData();
            if (c.fault == Fault::RefusedAtTheEnd) host.Send("426 Connection closed; transfer aborted\r\n");
            if (c.fault == Fault::DataCut) host.CloseControl();
            if (c.fault == Fault::DiskFull) host.Send("226 done\r\n");
        }
        // A host that hangs up ends the operation with the connection: the session layer then
        // ends the transfer as failed.
        std::string end_kind = "timeout";
        std::int64_t end_error = 0;
        events.Wait([&](const std::vector<EventRecorder::Event>& all) {
            for (std::size_t i = from; i < all.size(); ++i) {
                const auto& k = all[i].kind;
                // The first event of these kinds after from decides; whatever follows it is not
                // looked at.
                if (k == "done" || k == "failed" || k == "socket" || k == "file" || k == "closed") {
                    end_kind = k;
                    end_error = all[i].a;
                    return true;
                }
            }
            return false;
        });
        ::setrlimit(RLIMIT_FSIZE, &old_limit);
        EXPECT_NE(std::find(c.ends.begin(), c.ends.end(), end_kind), c.ends.end())
            << "the operation ended with " << end_kind << ": it hung, or a failure was reported as done";
        if (c.fault == Fault::DiskFull) {
            // The kind "file" would fit other local errors too, so the number has to say that the
            // disk was full.
            EXPECT_EQ(end_error, kDiskFull);
        }
        if (c.fault == Fault::UploadCut) {
            // A failed upload must leave the local file whole, whereas a failed download must
            // remove it.
            EXPECT_EQ(fs::file_size(local), 4u << 20) << "the source is kept";
        } else {
            EXPECT_FALSE(fs::exists(local)) << "a part is left";
        }
    }
    ::signal(SIGXFSZ, old_size_handler);
    ::signal(SIGPIPE, old_pipe_handler);
}

}  // namespace
}  // namespace keswin::ftp
