#pragma once

// What the modem's fuzz targets feed, shared by the libFuzzer targets and the seed replay test.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "comm/modem/modem_receiver.h"
#include "comm/modem/phone_book.h"
#include "support/seed_corpus.h"

namespace keswin::modem::fuzz {

using keswin::fuzzing::Check;

/// Everything a receiver handed out over one run.
struct ReceiverRun {
    std::vector<std::string> results;
    std::string data;
    bool carrier_lost = false;
    friend bool operator==(const ReceiverRun&, const ReceiverRun&) = default;
};

/// Feeds bytes in pieces of at most `piece`; the sink is set after the piece `sink_after`
/// (as the line manager sets it when it has seen "CONNECT").
inline ReceiverRun RunReceiver(std::span<const std::uint8_t> bytes, std::size_t piece,
                               std::size_t sink_after) {
    CModemReceiver receiver;
    ReceiverRun run;
    std::size_t pieces = 0;
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        const auto outcome = receiver.Feed(bytes.subspan(at, std::min(piece, bytes.size() - at)));
        run.carrier_lost |= outcome.carrier_lost;
        while (auto line = receiver.TakeResult()) run.results.push_back(std::move(*line));
        if (++pieces == sink_after && receiver.Connected())
            receiver.SetSink(
                [&run](std::span<const std::uint8_t> data) { run.data.append(data.begin(), data.end()); });
    }
    if (receiver.Connected())
        receiver.SetSink(
            [&run](std::span<const std::uint8_t> data) { run.data.append(data.begin(), data.end()); });
    return run;
}

/// Bytes from a modem, once whole and once cut into pieces (the first byte says how): both runs
/// must give the same result lines and host data, lines held to their limit, and no data made up.
inline void FeedModemReceiver(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return;
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    const ReceiverRun whole = RunReceiver(bytes, bytes.size() + 1, 1);
    const ReceiverRun pieces = RunReceiver(bytes, 1 + data[0] % 13, 1 + data[0] / 13);
    Check(whole == pieces);
    std::size_t used = whole.data.size();
    for (const auto& line : whole.results) {
        Check(!line.empty() && line.size() <= CModemReceiver::kLineLimit);
        Check(line.find_first_of("\r\n") == std::string::npos);
        used += line.size() + 1;  // each line came with its end
    }
    Check(used <= bytes.size());
}

/// A phone book file: a book that parses writes back into one that reads as the same entries.
inline void FeedPhoneBook(const std::uint8_t* data, std::size_t size) {
    const auto parsed = CPhoneBook::Parse(std::span(data, size));
    if (!parsed) return;
    Check(CPhoneBook::Parse(CPhoneBook::Serialize(*parsed)) == parsed);
}

}  // namespace keswin::modem::fuzz
