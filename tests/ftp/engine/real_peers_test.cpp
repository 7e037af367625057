// The engine against two real FTP servers, pyftpdlib and vsftpd, on loopback in active mode.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>

#include "event_recorder.h"
#include "file_bytes.h"
#include "ftp/engine/ftp_engine.h"
#include "peer_process.h"
#include "temp_home.h"

namespace keswin::ftp {
namespace {

using testing::EventRecorder;
using testing::PeerProcess;
using testing::ReadAll;
using testing::WriteAll;
namespace fs = std::filesystem;

// Runs the engine against a live server and compares what it reports with what is on the server's
// disk. The fixture starts the server over a temporary folder, logs on and waits until the engine
// is ready; the tests then start operations, and a recorder collects their events. Because
// operations end through an event, the event count is noted first and the wait looks for an end
// after that mark. folder_ is the local path of the folder the session works in. Random contents
// come from a fixed seed, so a failure can be repeated.
std::string RandomBytes(std::size_t n, unsigned seed) {
    std::mt19937 gen(seed);
    std::string s(n, '\0');
    for (auto& c : s) c = static_cast<char>(gen() & 0xFF);
    return s;
}

struct PeerKind {
    const char* name;
};

class RealPeerTest : public ::testing::TestWithParam<PeerKind> {
protected:
    void SetUp() override {
        const std::string kind = GetParam().name;
        if (kind == "vsftpd") {
            // Others may read and enter the root but not write to it, while "pub" is open to
            // everyone. Uploads therefore go to "pub", and folder_ and host_folder_ both point
            // there.
            fs::permissions(root_.Path(), fs::perms::owner_all | fs::perms::group_read |
                                              fs::perms::group_exec | fs::perms::others_read |
                                              fs::perms::others_exec);
            fs::create_directories(root_.Path() / "pub");
            fs::permissions(root_.Path() / "pub", fs::perms::all);
            peer_ = PeerProcess::Vsftpd(root_.Path(), work_.Path());
            user_ = "anonymous";
            password_ = "guest@example.com";
            folder_ = root_.Path() / "pub";
            host_folder_ = "/pub";
        } else {
            peer_ = PeerProcess::Pyftpdlib(root_.Path());
            user_ = "tester";
            password_ = "secret pw";
            folder_ = root_.Path();
            host_folder_ = "/";
        }
        // A failed ASSERT in SetUp skips the test body, so no test runs against a server that did
        // not start or a session that is not ready.
        ASSERT_TRUE(peer_.Running()) << peer_.Error();
        engine_ = std::make_unique<CFTPEngine>(events_);
        // The mark is taken before Connect, because the end may be recorded before the wait
        // begins.
        auto from = events_.Count();
        engine_->Connect("127.0.0.1 " + std::to_string(peer_.Port()), user_, password_, "");
        auto end = events_.WaitEnd(from);
        ASSERT_EQ(end.kind, "done");
        ASSERT_EQ(end.a, kOperationCompleted);
        ASSERT_TRUE(engine_->IsReady());
    }

    void TearDown() override {
        if (!HasFailure()) return;
        for (const auto& e : events_.Since(0))
            if (e.kind != "progress") std::cerr << "  " << e.kind << " " << e.text << " " << e.a << "\n";
    }

    EventRecorder::Event Run(const std::function<void()>& operation) {
        auto from = events_.Count();
        operation();
        return events_.WaitEnd(from);
    }

    std::vector<std::string> List(const std::string& folder) {
        auto from = events_.Count();
        ListingRequest request{folder, "", false};
        engine_->ChangeFolderAndList(request, "", true, true);
        auto end = events_.WaitEnd(from);
        EXPECT_EQ(end.kind, "done");
        std::vector<std::string> names;
        for (const auto& e : events_.Since(from)) {
            // A new listing or folder event starts the names over, so entries from an earlier
            // listing in the same span are not counted. Folders get a slash, and the sorting below
            // makes the result independent of the server's order.
            if (e.kind == "liststart" || e.kind == "folder") names.clear();
            if (e.kind == "entry") names.push_back(e.text + (e.a ? "/" : ""));
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // The order of the members matters: they are destroyed from last to first, so engine_ goes
    // before the recorder it was given, and before the server and its folders.
    keswin::testing::TempDir root_, work_, local_;
    PeerProcess peer_;
    EventRecorder events_;
    std::unique_ptr<CFTPEngine> engine_;
    std::string user_, password_, host_folder_;
    fs::path folder_;
};

TEST_P(RealPeerTest, LogsOnListsAndDetectsUnix) {
    WriteAll(folder_ / "a.txt", "x");
    fs::create_directories(folder_ / "sub dir");
    WriteAll(folder_ / ".profile", "p");
    // SYST named UNIX, so LIST is read with the Unix parser: folders flagged, a name with a blank
    // whole, the leading period kept.
    EXPECT_EQ(engine_->GetOptions().host_type, 8);
    auto names = List(host_folder_);
    std::vector<std::string> expected{".profile", "a.txt", "sub dir/"};
    EXPECT_EQ(names, expected);
    // Listing again gives the same entries, not twice as many.
    EXPECT_EQ(List(host_folder_), expected);
    auto output = events_.Of("out");
    for (const auto& line : output) EXPECT_EQ(line.find(password_), std::string::npos) << line;
}

TEST_P(RealPeerTest, FilesGoBothWaysByteForByte) {
    EventRecorder::Event end;
    // The file names below are relative, so on vsftpd the session must first move into /pub to
    // agree with folder_.
    if (host_folder_ != "/") {
        ListingRequest request{host_folder_, "", false};
        end = Run([&] { engine_->ChangeFolderAndList(request, "", false, true); });
        ASSERT_EQ(end.kind, "done");
    }
    // Binary mode is needed for the comparison: a text transfer would change line ends that occur
    // by chance in the random data.
    engine_->SetOptions({0, false, kModeBinary});
    // This is 3145745 bytes; the extra 17 keep the length from being a multiple of a block size
    // such as 4096.
    const std::string big = RandomBytes(3 * 1024 * 1024 + 17, 7);
    struct Case {
        std::string name;
        std::string bytes;
    };
    std::vector<Case> cases{
        {"big.bin", big}, {"empty", ""}, {"Name With Blanks ÄÖü.bin", RandomBytes(5000, 3)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAll(local_.Path() / c.name, c.bytes);
        end = Run([&] { engine_->PutFile((local_.Path() / c.name).string(), c.name); });
        ASSERT_EQ(end.kind, "done");
        ASSERT_EQ(end.a, kOperationCompleted);
        ASSERT_EQ(ReadAll(folder_ / c.name), c.bytes);
        fs::path back = local_.Path() / ("back-" + c.name);
        end = Run([&] { engine_->GetFile(c.name, back.string()); });
        ASSERT_EQ(end.kind, "done");
        ASSERT_TRUE(fs::exists(back));
        ASSERT_EQ(ReadAll(back), c.bytes);
    }
    // An empty download replaces old contents too.
    WriteAll(local_.Path() / "stale", "old contents");
    end = Run([&] { engine_->GetFile("empty", (local_.Path() / "stale").string()); });
    ASSERT_EQ(end.kind, "done");
    EXPECT_EQ(ReadAll(local_.Path() / "stale"), "");
    // A host file that does not exist leaves no local file.
    end = Run([&] { engine_->GetFile("nosuch", (local_.Path() / "nosuch").string()); });
    EXPECT_EQ(end.kind, "failed");
    EXPECT_FALSE(fs::exists(local_.Path() / "nosuch"));
}

TEST_P(RealPeerTest, TextLineEnds) {
    if (host_folder_ != "/") {
        ListingRequest request{host_folder_, "", false};
        ASSERT_EQ(Run([&] { engine_->ChangeFolderAndList(request, "", false, true); }).kind, "done");
    }
    // Auto-sense: a text download gets CR LF, an existing CR LF stays single.
    WriteAll(folder_ / "unix.txt", "one\ntwo\r\nthree\n");
    auto end = Run([&] { engine_->GetFile("unix.txt", (local_.Path() / "unix.txt").string()); });
    ASSERT_EQ(end.kind, "done");
    // The two bare line feeds gain a CR and the one behind "two" is left alone, so 15 bytes become
    // 17.
    EXPECT_EQ(ReadAll(local_.Path() / "unix.txt"), "one\r\ntwo\r\nthree\r\n");
    // A text upload goes as TYPE A with CR LF on the wire; the host stores its own line ends.
    engine_->SetOptions({8, false, kModeText});
    WriteAll(local_.Path() / "up.txt", "alpha\nbeta\n");
    end = Run([&] { engine_->PutFile((local_.Path() / "up.txt").string(), "up.txt"); });
    ASSERT_EQ(end.kind, "done");
    // The 11 bytes travel as 13, and the host turns CR LF back into a single LF when it stores
    // them.
    EXPECT_EQ(ReadAll(folder_ / "up.txt"), "alpha\nbeta\n");
}

TEST_P(RealPeerTest, FolderAndFileOperations) {
    if (host_folder_ != "/") {
        ListingRequest request{host_folder_, "", false};
        ASSERT_EQ(Run([&] { engine_->ChangeFolderAndList(request, "", false, true); }).kind, "done");
    }
    ASSERT_EQ(Run([&] { engine_->MakeFolder("new folder"); }).kind, "done");
    EXPECT_TRUE(fs::is_directory(folder_ / "new folder"));
    ASSERT_EQ(Run([&] { engine_->RemoveFolder("new folder"); }).kind, "done");
    EXPECT_FALSE(fs::exists(folder_ / "new folder"));
    WriteAll(folder_ / "old", "o");
    ASSERT_EQ(Run([&] { engine_->RenameFile("old", "new"); }).kind, "done");
    EXPECT_TRUE(fs::exists(folder_ / "new"));
    ASSERT_EQ(Run([&] { engine_->DeleteFile("new"); }).kind, "done");
    EXPECT_FALSE(fs::exists(folder_ / "new"));
    // A rename of a missing file fails at RNFR, and RNTO is never sent.
    auto from = events_.Count();
    auto end = Run([&] { engine_->RenameFile("nosuch", "other"); });
    EXPECT_EQ(end.kind, "failed");
    // rfind with a start of 0 can match just at the beginning, so this asks whether the line
    // starts with RNTO.
    for (const auto& line : events_.Of("out", from)) EXPECT_NE(line.rfind("RNTO", 0), 0u);
    EXPECT_EQ(Run([&] { engine_->DeleteFile("nosuch"); }).kind, "failed");
    // A raw data command writes the listing to the output.
    WriteAll(folder_ / "listed.txt", "l");
    from = events_.Count();
    ASSERT_EQ(Run([&] { engine_->SendRawCommand("NLST", true); }).kind, "done");
    auto out = events_.Of("out", from);
    EXPECT_NE(std::find(out.begin(), out.end(), "listed.txt"), out.end());
    // A line break in a name is refused before anything is sent.
    EXPECT_FALSE(engine_->DeleteFile("x\r\nDELE listed.txt"));
    EXPECT_TRUE(fs::exists(folder_ / "listed.txt"));
}

TEST_P(RealPeerTest, AbortedDownloadLeavesNoFileAndNextCommandGetsItsOwnReply) {
    if (host_folder_ != "/") {
        ListingRequest request{host_folder_, "", false};
        ASSERT_EQ(Run([&] { engine_->ChangeFolderAndList(request, "", false, true); }).kind, "done");
    }
    engine_->SetOptions({8, false, kModeBinary});
    // 64 MiB, or 67108864 bytes, give the abort time to arrive while the transfer is still going.
    WriteAll(folder_ / "huge.bin", RandomBytes(64 * 1024 * 1024, 1));
    auto from = events_.Count();
    fs::path target = local_.Path() / "huge.bin";
    engine_->GetFile("huge.bin", target.string());
    // Progress above zero shows that data is flowing. An abort sent right after GetFile might meet
    // a transfer that has not begun.
    ASSERT_TRUE(events_.Wait([&](const auto& ev) {
        for (std::size_t i = from; i < ev.size(); ++i)
            if (ev[i].kind == "progress" && ev[i].a > 0) return true;
        return false;
    }));
    engine_->Abort();
    auto end = events_.WaitEnd(from);
    // An aborted operation ends as "done", not "failed"; the code beside it tells it from a
    // completed one.
    EXPECT_EQ(end.kind, "done");
    EXPECT_EQ(end.a, kOperationAborted);
    // On loopback the host may have sent everything before the abort reached it; then the file is
    // whole. A partial file never stays.
    if (fs::exists(target)) {
        EXPECT_EQ(fs::file_size(target), fs::file_size(folder_ / "huge.bin"));
    }
    // The next command is answered by its own reply, not by what was left of the abort.
    WriteAll(folder_ / "after.txt", "a");
    from = events_.Count();
    end = Run([&] { engine_->DeleteFile("after.txt"); });
    EXPECT_EQ(end.kind, "done");
    // A late success reply from the transfer could pass for the answer to the deletion, so the
    // file itself is checked as well.
    EXPECT_FALSE(fs::exists(folder_ / "after.txt"));
}

// Each test above runs once per server, for example as LogsOnListsAndDetectsUnix/vsftpd.
// GoogleTest wants unique suffixes of letters, digits and underscores, so a new peer's name must
// keep to that.
INSTANTIATE_TEST_SUITE_P(Peers, RealPeerTest, ::testing::Values(PeerKind{"pyftpdlib"}, PeerKind{"vsftpd"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace keswin::ftp
