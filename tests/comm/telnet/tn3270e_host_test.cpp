// TN3270E against a scripted host written from RFC 2355: agreement with an LU name,
// the same with the host writing one byte at a time, REJECT followed by plain TN3270,
// and a screen followed at once by the host's close.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <ostream>

#include "comm/socket/child_process.h"
#include "support/temp_home.h"
#include "telnet_test_connection.h"

namespace keswin::telnet {
namespace {

using comm::testing::ChildProcess;
using comm::testing::LoopbackCapture;
using comm::testing::RunAndRead;
using testing::TelnetTestConnection;

// The log shows this number as "termtype 29", and on the wire the terminal is named IBM-3278-2-E.
constexpr int k3278Model2E = 29;

// One run of the scripted host. The first three flags become its command line and also choose what
// the test expects; capture only adds a recording of the traffic, which is read back at the end.
struct HostCase {
    const char* name;
    bool reject;
    bool bytewise;
    bool close_after_screen;
    bool capture;
};

// GoogleTest finds this by argument type and prints the case's name in failures instead of the
// bytes of the struct.
void PrintTo(const HostCase& c, std::ostream* os) {
    *os << c.name;
}

class ScriptedHost : public ::testing::TestWithParam<HostCase> {};

// The test waits for the first record, compares the log up to it, then either watches the host
// close or answers with an Enter record and waits for the close that follows. The host judges the
// client's side itself and prints OK.
TEST_P(ScriptedHost, NegotiatesAndExchangesRecords) {
    const HostCase& c = GetParam();
    // Declared first so that it is destroyed last, after the host and the capture whose files lie
    // in it.
    keswin::testing::TempDir folder;
    std::vector<std::string> argv = {"python3", std::string(KESWIN_TELNET_TEST_DIR) + "/tn3270e_host.py",
                                     "--mode", c.reject ? "reject" : "agree"};
    if (c.bytewise) argv.push_back("--bytewise");
    if (c.close_after_screen) argv.push_back("--close-after-screen");
    ChildProcess host(argv, folder.Path() / "host.log");
    ASSERT_TRUE(host.WaitForOutput("PORT ")) << host.Output();
    // The 5 skips "PORT " itself, and stoi stops at the first character that is no digit.
    const int port = std::stoi(host.Output().substr(host.Output().find("PORT ") + 5));

    std::unique_ptr<LoopbackCapture> capture;
    if (c.capture) {
        // Started before the connection opens, so that the negotiation is in the recording from
        // its first bytes.
        capture = std::make_unique<LoopbackCapture>(port, folder.Path() / "wire.pcap",
                                                    folder.Path() / "dumpcap.log");
        ASSERT_TRUE(capture->Start());
    }

    TelnetTestConnection connection(k3278Model2E, true, "LU0001");
    ASSERT_EQ(connection.Open(port), 0);
    ASSERT_TRUE(connection.WaitForRecords(1)) << host.Output();

    std::vector<std::string> expected_log;
    std::vector<std::uint8_t> expected_record;
    // The ff inside the screen has to travel as ff ff, so a record of exactly these 8 bytes shows
    // that the doubling was undone.
    const std::vector<std::uint8_t> screen = {0xf5, 0xc3, 0x11, 0x40, 0x40, 0xc8, 0xff, 0xc9};
    if (c.reject) {
        // After the reject there is no header: the record is the 8 screen bytes alone, and the
        // last state before it is 2.
        expected_log = {"state 1 00000", "reject 1", "termtype 29", "binary 29", "state 2 00000", "record 8"};
        expected_record = screen;
    } else {
        // Here five header bytes precede the 8 screen bytes, which makes "record 13". The digits
        // 00101 say that responses and sysreq were agreed.
        expected_log = {"state 1 00000", "device LU0001", "state 1 00101", "record 13"};
        expected_record = {0, 0, 0, 0, 0};
        expected_record.insert(expected_record.end(), screen.begin(), screen.end());
    }
    // An exact comparison works even if the host has closed by now, because a close sets a flag
    // and logs nothing.
    EXPECT_EQ(connection.Log(), expected_log);
    EXPECT_EQ(connection.Records().front(), expected_record);
    // Single-byte writes can still be joined into one read, so the test asks for more than 30
    // reads and not for one per byte.
    if (c.bytewise) {
        EXPECT_GT(connection.receive_passes, 30) << "the host's bytes came in many pieces";
    }

    if (c.close_after_screen) {
        ASSERT_TRUE(connection.WaitForClose());
        // The close must neither drop the screen nor add a second, partial record.
        EXPECT_EQ(connection.Records().size(), 1u) << "the screen before the close is kept";
    } else {
        std::vector<std::uint8_t> enter = {0x7d, 0x40, 0x40};
        // An agreed session needs the five-byte header on outgoing records as well: 7d 40 40
        // becomes 00 00 00 00 00 7d 40 40.
        if (!c.reject) enter.insert(enter.begin(), 5, 0);
        ASSERT_EQ(connection.engine->Send(enter, true), 0);
        ASSERT_TRUE(connection.WaitForClose());
    }
    // The process must have ended before its output is searched, since OK may be the last thing it
    // prints.
    host.Wait();
    EXPECT_NE(host.Output().find("OK"), std::string::npos) << host.Output();

    if (capture) {
        ASSERT_TRUE(capture->Finish());
        // The port differs from run to run, so tshark is told with -d to read it as Telnet;
        // without that it would not look into the negotiation.
        const std::string reading = RunAndRead({"tshark", "-r", capture->File().string(), "-V", "-d",
                                                "tcp.port==" + std::to_string(port) + ",telnet"},
                                               folder.Path() / "reading.txt");
        EXPECT_EQ(reading.find("Malformed"), std::string::npos) << reading;
        EXPECT_EQ(reading.find("Expert Info (Error"), std::string::npos) << reading;
        // Finding both names proves that the capture really holds the negotiation; an empty
        // recording would pass the two checks above.
        EXPECT_NE(reading.find("LU0001"), std::string::npos);
        EXPECT_NE(reading.find("IBM-3278-2-E"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Hosts, ScriptedHost,
                         ::testing::Values(HostCase{"Agree", false, false, false, true},
                                           HostCase{"AgreeBytewise", false, true, false, false},
                                           HostCase{"Reject", true, false, false, true},
                                           HostCase{"RejectBytewise", true, true, false, false},
                                           HostCase{"CloseAfterScreen", false, false, true, false},
                                           HostCase{"CloseAfterScreenBytewise", false, true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The options are added to the practice host's command line as they stand; rejected says which of
// the two outcomes the test has to see.
struct PracticeCase {
    const char* name;
    std::vector<std::string> options;
    bool rejected;
};

void PrintTo(const PracticeCase& c, std::ostream* os) {
    *os << c.name;
}

class PracticeHost : public ::testing::TestWithParam<PracticeCase> {};

// The suite's own practice host, written apart from the engines.
TEST_P(PracticeHost, NegotiatesAndSendsItsFirstScreen) {
    const PracticeCase& c = GetParam();
    keswin::testing::TempDir folder;
    std::vector<std::string> argv = {
        "python3",    std::string(KESWIN_SOURCE_TREE) + "/tools/practice-host/practice_host.py",
        "--tn3270",   "0",
        "--no-query", "--lu",
        "LU0001"};
    argv.insert(argv.end(), c.options.begin(), c.options.end());
    ChildProcess host(argv, folder.Path() / "host.log");
    ASSERT_TRUE(host.WaitForOutput("ready")) << host.Output();
    // One copy is taken so that the position found and the text cut at it belong to the same
    // output.
    const std::string output = host.Output();
    const auto at = output.find("tn3270 127.0.0.1 ");
    ASSERT_NE(at, std::string::npos) << output;
    const int port = std::stoi(output.substr(at + 17));

    TelnetTestConnection connection(k3278Model2E, true, "LU0001");
    ASSERT_EQ(connection.Open(port), 0);
    ASSERT_TRUE(connection.WaitForRecords(1)) << host.Output();
    const auto log = connection.Log();
    // rfind with position 0 tests only the start of the entry, so it works as "begins with".
    const auto first_record =
        std::find_if(log.begin(), log.end(), [](const auto& e) { return e.rfind("record", 0) == 0; });
    // Checked before the iterator is turned round. The reverse walk begins at the entry just
    // before the record: in "state 1 00000", "device LU0001", "state 1 00101", "record 13" it
    // stops at "state 1 00101".
    ASSERT_NE(first_record, log.end());
    // The last state the session learnt before the first record decides its framing.
    const auto state = std::find_if(std::make_reverse_iterator(first_record), log.rend(),
                                    [](const auto& e) { return e.rfind("state", 0) == 0; });
    ASSERT_NE(state, log.rend());
    const auto record = connection.Records().front();
    ASSERT_FALSE(record.empty());
    if (c.rejected) {
        EXPECT_NE(std::find(log.begin(), log.end(), "reject 1"), log.end());
        EXPECT_EQ(*state, "state 2 00000");
    } else {
        EXPECT_NE(std::find(log.begin(), log.end(), "device LU0001"), log.end());
        // Only the state number is compared, since the functions agreed with this host are not
        // what the test is about.
        EXPECT_EQ(state->rfind("state 1 ", 0), 0u) << *state;
        EXPECT_GE(record.size(), 5u) << "a TN3270E header";
        EXPECT_TRUE(record[0] == 0 || record[0] == 3) << "3270-DATA or BIND-IMAGE: " << int(record[0]);
    }
    if (c.options.size() == 1 && c.options[0] == "--one-byte-writes") {
        EXPECT_GT(connection.receive_passes, 30);
    }
    // The test ends this connection itself and does not wait for the host to close.
    connection.Close(0);
}

// The names become part of the test names, where GoogleTest takes letters and digits and no spaces
// or dashes.
INSTANTIATE_TEST_SUITE_P(Hosts, PracticeHost,
                         ::testing::Values(PracticeCase{"Agree", {}, false},
                                           PracticeCase{"OneByteWrites", {"--one-byte-writes"}, false},
                                           PracticeCase{
                                               "Reject", {"--reject-tn3270e", "device-in-use"}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace keswin::telnet
