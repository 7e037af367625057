// IND$FILE end to end: the 3270 engine, over a real socket and the Telnet engine, logs on to
// the practice host and moves files up and back in DFT (model 29) and CUT (model 21), then
// meets the host's faults.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "comm/socket/child_process.h"
#include "comm/telnet/telnet_test_connection.h"
#include "emulator3270/engine/engine_harness.h"
#include "emulator3270/engine/ind_file.h"
#include "emulator3270/engine/key_tables.h"
#include "support/temp_home.h"

namespace keswin::tn3270::testing {
namespace {

namespace fs = std::filesystem;
using comm::testing::ChildProcess;
using telnet::testing::TelnetTestConnection;

// Starts the practice host as a child process, logs a 3270 engine on to it over a socket and
// checks transfers by the files, the host's transcript and the notices raised. A Session is used
// in a fixed order: Connect, LogOn, then Run once per transfer. Traffic moves in PumpUntil, which
// carries the connection's records to the engine, sends the engine's replies back and polls the
// transfer's timer. Notify collects the results in the Session's fields, which the tests read
// after Run. File contents are read and written in binary mode, so the comparisons are byte for
// byte.
Bytes ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

/// The practice host, a Telnet connection to it and a 3270 engine with its transfer.
class Session : public C3270TransferHost {
public:
    // Port 0 lets the system pick a free port, which Connect later reads from the host's output.
    // The test's own options come last on the command line.
    Session(int model, const std::vector<std::string>& options)
        : harness(LinkMode::Tn3270, model), transfer(harness.engine, *this), connection(model, false, "") {
        host_folder = folder.Path() / "host";
        fs::create_directories(host_folder);
        std::vector<std::string> argv = {
            "python3",
            std::string(KESWIN_SOURCE_TREE) + "/tools/practice-host/practice_host.py",
            "--tn3270",
            "0",
            "--no-tn3270e",
            "--transfer-dir",
            host_folder.string(),
            "--log",
            (folder.Path() / "transcript.jsonl").string()};
        argv.insert(argv.end(), options.begin(), options.end());
        host = std::make_unique<ChildProcess>(argv, folder.Path() / "host.log");
    }

    // Answers false when the host never gets ready or names no port. The 17 skips the searched
    // text itself, and std::stoi stops at the first character after the port's digits.
    bool Connect() {
        if (!host->WaitForOutput("ready")) return false;
        const std::string output = host->Output();
        const auto at = output.find("tn3270 127.0.0.1 ");
        if (at == std::string::npos) return false;
        return connection.Open(std::stoi(output.substr(at + 17))) == 0;
    }

    /// Moves records both ways until `done` holds or the time is up.
    bool PumpUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(60)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            std::vector<Bytes> records;
            bool closed = false;
            {
                // The lock covers just the swap. The records are then worked through outside it,
                // so the connection can queue new ones meanwhile.
                std::lock_guard lock(connection.signal.Mutex());
                records.swap(connection.records);
                closed = connection.closed;
            }
            for (const auto& record : records) harness.ReceiveRecord(record);
            // Replies leave after the whole batch has reached the engine, in the order the engine
            // made them.
            for (const auto& reply : harness.TakeSent()) connection.engine->Send(reply, true);
            // Polled on each round, even when no record came, because a silent host can be noticed
            // by its timeout alone.
            transfer.OnTimer(C3270IndFile::kWatchdogTimerId);
            if (done()) return true;
            if (records.empty()) {
                // After a close with nothing left to read, waiting is pointless unless a transfer
                // still runs; then the loop goes on until the transfer's own timeout ends it. The
                // "drop" faults depend on this.
                if (closed && !transfer.Running()) return done();
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        }
        return false;
    }

    // Looks at one row at a time, so a text that wraps on to the next row is not found.
    bool ScreenShows(const std::string& text) {
        for (int r = 0; r < harness.rows; ++r) {
            std::string row = harness.DisplayRow(r);
            if (row.find(text) != std::string::npos) return true;
        }
        return false;
    }

    // Each screen is awaited before going on: typing before the "User ID" screen has arrived would
    // miss its fields. Tab moves from the user to the password field.
    bool LogOn() {
        if (!PumpUntil([&] { return ScreenShows("User ID"); })) return false;
        harness.Type("joe");
        harness.Key(key::kTab);
        harness.Type("demo");
        harness.Key(key::kEnter);
        return PumpUntil([&] { return ScreenShows("Welcome, JOE"); });
    }

    // The local name is taken inside the temporary folder, while the host name is passed on as
    // given. The timeouts are short so that a silent host fails well before Run's own limit of 90
    // seconds.
    OrliskTransferRequest Request(bool send, const std::string& local, const std::string& host_file,
                                  int format) {
        OrliskTransferRequest r;
        r.send = send;
        r.local_file = (folder.Path() / local).string();
        r.host_file = host_file;
        r.file_format = format;
        r.startup_timeout = 5;
        r.response_timeout = 3;
        return r;
    }

    /// Runs one transfer to its end, optionally cancelled once data moved; answers the notice
    /// that ended it.
    TransferNotice Run(const OrliskTransferRequest& r, bool cancel = false) {
        // A notice left from the previous run would otherwise end this one at once. `progress` is
        // not reset, so its present value is kept for comparison.
        ended.reset();
        const std::int64_t before = progress;
        transfer.StartOrliskTransfer(r);
        bool cancelled = false;
        PumpUntil(
            [&] {
                // Waits for progress beyond the starting value, so the abort meets a transfer
                // under way; `cancelled` keeps it from being sent again on later rounds.
                if (cancel && !cancelled && progress > before) {
                    transfer.HandleOrliskRequest(OrliskGeneralCode::kAbort);
                    cancelled = true;
                }
                // Both conditions are needed: the notice may arrive while the transfer is still
                // running, and the next Run must not start on top of it.
                return ended.has_value() && !transfer.Running();
            },
            std::chrono::seconds(90));
        // The host's screen after the transfer.
        PumpUntil([] { return false; }, std::chrono::seconds(0));
        // When no ending notice came within the limit, a default one is returned instead.
        return ended.value_or(TransferNotice{});
    }

    // Keeps the latest ending notice and adds up the rest. Message texts are joined with "|", so a
    // test can search one string for any of them.
    void Notify(const TransferNotice& notice) override {
        if (notice.type == TransferNoticeType::kFileDone || notice.type == TransferNoticeType::kEnded)
            ended = notice;
        if (notice.type == TransferNoticeType::kMessages) messages += notice.text + "|";
        if (notice.type == TransferNoticeType::kRetry) ++retries;
        if (notice.type == TransferNoticeType::kProgress) progress += notice.count;
    }
    // No timer is set up here, since PumpUntil calls OnTimer itself.
    void StartWatchdog() override {}
    void StopWatchdog() override {}

    // Declared first and so destroyed last: the folder outlives the child process and the transfer
    // that use files in it.
    keswin::testing::TempDir folder;
    fs::path host_folder;
    std::unique_ptr<ChildProcess> host;
    // Has to stay above `transfer`, which is constructed with this harness's engine.
    EngineHarness harness;
    C3270IndFile transfer;
    TelnetTestConnection connection;
    // Empty from the start of a run until its ending notice arrives.
    std::optional<TransferNotice> ended;
    std::string messages;
    int retries = 0;
    // Sum over all runs of the Session, not of the latest one.
    std::int64_t progress = 0;
};

bool Succeeded(const TransferNotice& n) {
    return n.type == TransferNoticeType::kFileDone;
}
// An ending with another outcome is neither a failure nor a success here, so a test cannot mistake
// it for either.
bool Failed(const TransferNotice& n) {
    return n.type == TransferNoticeType::kEnded && n.outcome == TransferOutcome::kFailed;
}

// One transfer mode: the name becomes the test's suffix, and the options are added to the host's
// command line.
struct ModeCase {
    const char* name;
    int model;
    std::vector<std::string> options;
};

class UpAndBack : public ::testing::TestWithParam<ModeCase> {};

TEST_P(UpAndBack, EveryByteAnEmptyFileAndAccentedText) {
    const ModeCase& c = GetParam();
    Session s(c.model, c.options);
    ASSERT_TRUE(s.Connect());
    ASSERT_TRUE(s.LogOn()) << s.host->Output();

    Bytes every;
    // 300 rounds of the 256 byte values make 76,800 bytes, so values with a meaning in Telnet or
    // 3270 framing, such as 0xFF, must survive both ways.
    for (int k = 0; k < 300; ++k)
        for (int i = 0; i < 256; ++i) every.push_back(static_cast<std::uint8_t>(i));
    // The accented letters are single Latin-1 bytes, for example 0xFC for u with two dots, and
    // must return as the same bytes after the text transfer.
    const Bytes accents = {'G', 'r', 0xFC, 0xDF, 'e', ',', ' ', 'c', 'a', 'f', 0xE9, ' ', '{', '}', '\n'};
    struct File {
        const char* local;
        const char* host;
        int format;
        Bytes content;
    };
    const File files[] = {
        {"every.bin", "EVERY.BIN", OrliskTransferRequest::kBinary, every},
        {"empty.bin", "EMPTY.BIN", OrliskTransferRequest::kBinary, {}},
        {"accents.txt", "TEXT.DATA", OrliskTransferRequest::kAnsi, accents},
    };
    for (const auto& f : files) {
        WriteFile(s.folder.Path() / f.local, f.content);
        const auto up = s.Run(s.Request(true, f.local, f.host, f.format));
        EXPECT_TRUE(Succeeded(up)) << f.local << " " << s.messages << s.host->Output();
        ASSERT_TRUE(fs::exists(s.host_folder / f.host)) << f.host;
        // The download gets a name of its own, so the comparison cannot read the uploaded original
        // by mistake.
        const std::string back = std::string(f.local) + ".back";
        const auto down = s.Run(s.Request(false, back, f.host, f.format));
        EXPECT_TRUE(Succeeded(down)) << back << " " << s.messages;
        EXPECT_EQ(ReadFile(s.folder.Path() / back), f.content) << f.local;
    }
    if (c.model == 21) {
        EXPECT_EQ(s.retries, 1) << "the host asked for one block twice";
    }
    // Two passes of 76,800 bytes make 153,600, so progress reported for one direction alone would
    // fall short.
    EXPECT_GT(s.progress, 2 * 300 * 256);
    // The host took TSO commands and moved the files in the mode of the model.
    std::ifstream in(s.folder.Path() / "transcript.jsonl");
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string mode = c.model == 21 ? "\"mode\": \"CUT\"" : "\"mode\": \"DFT\"";
    EXPECT_NE(log.find("\"system\": \"TSO\""), std::string::npos);
    EXPECT_NE(log.find(mode), std::string::npos) << log.substr(0, 2000) << s.host->Output();
    // The other mode must be absent as well, since a log that held both would pass the check
    // above.
    EXPECT_EQ(log.find(c.model == 21 ? "\"mode\": \"DFT\"" : "\"mode\": \"CUT\""), std::string::npos);
    if (c.model == 21) {
        EXPECT_NE(log.find("\"same\": true"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, UpAndBack,
                         ::testing::Values(ModeCase{"Dft", 29, {}},
                                           ModeCase{"Cut", 21, {"--cut-repeat", "3"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Sends one small file under three command forms. The third leaves the environment at its default
// and adds a data set and a password.
TEST(Commands, CmsAndCicsFormsReachTheHost) {
    Session s(29, {});
    ASSERT_TRUE(s.Connect());
    ASSERT_TRUE(s.LogOn()) << s.host->Output();
    const Bytes content = {'a', 'b', '\n'};
    WriteFile(s.folder.Path() / "profile.exec", content);
    auto cms = s.Request(true, "profile.exec", "PROFILE.EXEC.A", OrliskTransferRequest::kAnsi);
    cms.environment = OrliskTransferRequest::kCms;
    cms.crlf = true;
    EXPECT_TRUE(Succeeded(s.Run(cms))) << s.messages;
    auto cics = s.Request(true, "profile.exec", "NAME", OrliskTransferRequest::kBinary);
    cics.environment = OrliskTransferRequest::kCics;
    EXPECT_TRUE(Succeeded(s.Run(cics))) << s.messages;
    auto tso = s.Request(true, "profile.exec", "MEMBER1", OrliskTransferRequest::kBinary);
    // Data set and member are joined on the host: USER.DATA with MEMBER1 is stored as
    // USER.DATA(MEMBER1).
    tso.data_set = "USER.DATA";
    tso.password = "SECRET";
    EXPECT_TRUE(Succeeded(s.Run(tso))) << s.messages;
    EXPECT_TRUE(fs::exists(s.host_folder / "PROFILE.EXEC.A"));
    EXPECT_EQ(ReadFile(s.host_folder / "NAME"), content);
    EXPECT_EQ(ReadFile(s.host_folder / "USER.DATA(MEMBER1)"), content);
    std::ifstream in(s.folder.Path() / "transcript.jsonl");
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("\"system\": \"CMS\""), std::string::npos);
    EXPECT_NE(log.find("\"system\": \"CICS\""), std::string::npos);
    EXPECT_EQ(log.find("SECRET"), std::string::npos) << "the host logs the password masked";
}

class Cancel : public ::testing::TestWithParam<int> {};

TEST_P(Cancel, ReachesTheHostAndFails) {
    Session s(GetParam(), {});
    ASSERT_TRUE(s.Connect());
    ASSERT_TRUE(s.LogOn()) << s.host->Output();
    // 200,000 bytes leave time for a first progress notice, and with it the cancel, before the
    // upload is complete.
    WriteFile(s.folder.Path() / "big.bin", Bytes(200000, 0x41));
    const auto notice = s.Run(s.Request(true, "big.bin", "BIG.BIN", OrliskTransferRequest::kBinary), true);
    EXPECT_TRUE(Failed(notice)) << s.messages;
    // A cancelled upload must not leave a partial file under its final name.
    EXPECT_FALSE(fs::exists(s.host_folder / "BIG.BIN"));
    {
        // The host heard the cancel (the user asked for it: its message is not collected).
        std::ifstream in(s.folder.Path() / "transcript.jsonl");
        const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(log.find("\"result\": \"canceled\""), std::string::npos);
    }
    // The session goes on: the next file moves.
    WriteFile(s.folder.Path() / "small.bin", Bytes(10, 0x42));
    // Uses the same Session, which shows that the abort left neither the engine nor the host stuck
    // in transfer mode.
    EXPECT_TRUE(Succeeded(s.Run(s.Request(true, "small.bin", "SMALL.BIN", OrliskTransferRequest::kBinary))))
        << s.messages;
}

INSTANTIATE_TEST_SUITE_P(Modes, Cancel, ::testing::Values(29, 21),
                         [](const auto& info) { return info.param == 29 ? "Dft" : "Cut"; });

// `fault` is handed to the host's --transfer-fault option, and `shown` is a text that must appear
// among the collected messages.
struct FaultCase {
    const char* name;
    int model;
    const char* fault;
    const char* shown;
};

class Faults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(Faults, EndWithAMessageAFailureAndTheScreenBack) {
    const FaultCase& c = GetParam();
    Session s(c.model, {"--transfer-fault", c.fault, "--fault-after", "2"});
    ASSERT_TRUE(s.Connect());
    ASSERT_TRUE(s.LogOn()) << s.host->Output();
    Bytes data(40000);
    // Keeps the low byte of i * 13, so neighbouring bytes differ: index 19 gives 247 and index 20
    // gives 260 - 256 = 4.
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i * 13);
    WriteFile(s.folder.Path() / "up.bin", data);
    const auto notice = s.Run(s.Request(true, "up.bin", "UP.BIN", OrliskTransferRequest::kBinary));
    EXPECT_TRUE(Failed(notice)) << s.messages;
    EXPECT_NE(s.messages.find(c.shown), std::string::npos) << s.messages;
    // The transfer must be over, not merely reported as failed, or it would block the next one.
    EXPECT_FALSE(s.transfer.Running());
    EXPECT_FALSE(fs::exists(s.host_folder / "UP.BIN"));
}

// With host-error and disk-full the host's own message code is expected. With silent and drop
// nothing more comes from the host, so both end in the transfer's timeout text.
INSTANTIATE_TEST_SUITE_P(Host, Faults,
                         ::testing::Values(FaultCase{"DftHostError", 29, "host-error", "TRANS99"},
                                           FaultCase{"CutHostError", 21, "host-error", "TRANS99"},
                                           FaultCase{"DftDiskFull", 29, "disk-full", "TRANS28"},
                                           FaultCase{"CutDiskFull", 21, "disk-full", "TRANS28"},
                                           FaultCase{"DftSilent", 29, "silent", "File transfer timed out"},
                                           FaultCase{"CutSilent", 21, "silent", "File transfer timed out"},
                                           FaultCase{"DftDrop", 29, "drop", "File transfer timed out"},
                                           FaultCase{"CutDrop", 21, "drop", "File transfer timed out"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace keswin::tn3270::testing
