/*
 * Feeds modem output to the receiver and checks how it separates result lines from host data. The
 * Feed helper pushes the pieces of a case through one receiver, drains the finished lines after
 * each piece, and installs a data sink once a connection is reported. The tests then compare the
 * lines, the data and the carrier flag, so the same bytes can be tried with different cuts.
 */
#include "comm/modem/modem_receiver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace keswin::modem {
namespace {

struct Received {
    std::vector<std::string> results;
    std::string data;
    bool carrier_lost = false;
};

/// Feeds each piece in turn and sets the sink once the receiver reports the connection.
Received Feed(const std::vector<std::string>& pieces) {
    CModemReceiver receiver;
    Received out;
    for (const auto& piece : pieces) {
        const auto outcome =
            receiver.Feed(std::span(reinterpret_cast<const std::uint8_t*>(piece.data()), piece.size()));
        // Collected with OR, so a loss reported for one piece is not erased by the outcome of a
        // later one.
        out.carrier_lost |= outcome.carrier_lost;
        while (auto line = receiver.TakeResult()) out.results.push_back(*line);
        // The sink arrives after the piece that held CONNECT, yet "login: " from that same piece
        // is expected in data: the receiver has to keep early host bytes until a sink is set.
        if (outcome.connected)
            receiver.SetSink(
                [&out](std::span<const std::uint8_t> bytes) { out.data.append(bytes.begin(), bytes.end()); });
    }
    return out;
}

TEST(ModemReceiver, ResultLinesThenHostData) {
    struct Case {
        std::vector<std::string> pieces;
        std::vector<std::string> results;
        std::string data;
    };
    const Case cases[] = {
        {{"\r\nOK\r\n\r\nCONNECT 33600\r\nlogin: "}, {"OK", "CONNECT 33600"}, "login: "},
        // The CR LF after CONNECT is the modem's, however the bytes are cut.
        {{"CONNECT\r", "\nlogin: "}, {"CONNECT"}, "login: "},
        {{"CONN", "ECT\r", "", "\n", "\nx"}, {"CONNECT"}, "\nx"},
        {{"CONNECT\n", "\r\nx"}, {"CONNECT"}, "\r\nx"},
        {{"BU", "SY\r\nNO ANSWER\n"}, {"BUSY", "NO ANSWER"}, ""},
    };
    for (const auto& c : cases) {
        const auto got = Feed(c.pieces);
        EXPECT_EQ(got.results, c.results) << c.pieces.front();
        EXPECT_EQ(got.data, c.data) << c.pieces.front();
    }
}

TEST(ModemReceiver, LongLinesAreCutAndNoCarrierEndsTheCall) {
    // Once connected, NO CARRIER counts as host data too: it ends the call even when cut in two,
    // but adds no third result line.
    const auto got = Feed({std::string(300, 'A') + "\rCONNECT\r\nbye\r\nNO CAR", "RIER\r\n"});
    ASSERT_EQ(got.results.size(), 2u);
    EXPECT_EQ(got.results[0], std::string(CModemReceiver::kLineLimit, 'A'));
    EXPECT_EQ(got.data, "bye\r\nNO CARRIER\r\n");
    EXPECT_TRUE(got.carrier_lost);
}

}  // namespace
}  // namespace keswin::modem
