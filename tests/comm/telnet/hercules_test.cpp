// Plain TN3270 with a real server: Hercules shows its logo screen on a 3270 console,
// and tshark reads what went over the wire.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "comm/socket/child_process.h"
#include "hercules.h"
#include "support/temp_home.h"
#include "telnet_test_connection.h"

namespace keswin::telnet {
namespace {

using comm::testing::ChildProcess;
using comm::testing::FreeLoopbackPort;
using comm::testing::LoopbackCapture;
using comm::testing::OnPath;
using comm::testing::RunAndRead;
using testing::Hercules;
using testing::TelnetTestConnection;

constexpr int k3278Model2 = 21;

bool Contains(const std::vector<std::uint8_t>& bytes, const std::vector<std::uint8_t>& part) {
    return std::search(bytes.begin(), bytes.end(), part.begin(), part.end()) != bytes.end();
}

TEST(HerculesPeer, PlainTn3270BringsTheLogoRecordAndTsharkFindsNothingMalformed) {
    if (!OnPath("hercules") || !OnPath("tshark"))
        FAIL() << "hercules or tshark is missing: ./test installs it";
    keswin::testing::TempDir folder;
    Hercules hercules(folder.Path());
    // The probe connection of Ready takes the console's first device slot only briefly.
    ASSERT_TRUE(hercules.Ready()) << hercules.Log();

    LoopbackCapture capture(hercules.Port(), folder.Path() / "tn3270.pcap", folder.Path() / "tshark.log");
    ASSERT_TRUE(capture.Start());

    TelnetTestConnection connection(k3278Model2, false, "");
    ASSERT_EQ(connection.Open(hercules.Port()), 0);
    ASSERT_TRUE(connection.WaitForRecords(1)) << hercules.Log();
    const auto logo = connection.Records().front();
    ASSERT_FALSE(logo.empty());
    EXPECT_EQ(logo[0], 0xf5) << "the logo is an Erase/Write";
    // "Hercules" in EBCDIC, and the big H drawn with the letter H.
    EXPECT_TRUE(Contains(logo, {0xc8, 0x85, 0x99, 0x83, 0xa4, 0x93, 0x85, 0xa2}));
    EXPECT_TRUE(Contains(logo, {0xc8, 0xc8, 0xc8}));
    EXPECT_TRUE(connection.engine->EndOfRecordActive());
    EXPECT_TRUE(connection.engine->BinaryMode());
    const auto log = connection.Log();
    EXPECT_NE(std::find(log.begin(), log.end(), "termtype 21"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "state 2 00000"), log.end()) << "plain TN3270 records";

    // An Enter with the cursor at the start: a record of several packets, as the
    // session's sending thread would write it.
    std::vector<std::uint8_t> enter = {0x7d, 0x40, 0x40};
    ASSERT_EQ(connection.engine->Send(enter, true), 0);
    connection.Close(0);
    ASSERT_TRUE(capture.Finish());

    const std::string reading = RunAndRead({"tshark", "-r", capture.File().string(), "-V", "-d",
                                            "tcp.port==" + std::to_string(hercules.Port()) + ",telnet"},
                                           folder.Path() / "reading.txt");
    EXPECT_EQ(reading.find("Malformed"), std::string::npos) << reading;
    EXPECT_EQ(reading.find("Expert Info (Error"), std::string::npos) << reading;
    EXPECT_NE(reading.find("IBM-3278-2"), std::string::npos) << "our terminal type on the wire";
    EXPECT_NE(reading.find("Will End of Record"), std::string::npos) << reading.substr(0, 4000);
    EXPECT_NE(reading.find("Do Binary Transmission"), std::string::npos);
}

}  // namespace
}  // namespace keswin::telnet
