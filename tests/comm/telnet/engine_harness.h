#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "comm/telnet/engine/telnet_client.h"
#include "comm/telnet/engine/telnet_protocol.h"
#include "comm/telnet/engine/tn3270e_protocol.h"

namespace keswin::telnet::testing {

using Bytes = std::vector<std::uint8_t>;

/// Byte strings for expectations: numbers, text, and their concatenation.
inline Bytes B(std::initializer_list<int> values) {
    Bytes bytes;
    for (const int v : values) bytes.push_back(static_cast<std::uint8_t>(v));
    return bytes;
}
inline Bytes T(std::string_view text) {
    return Bytes(text.begin(), text.end());
}
inline Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

/// Plays the owner of an engine: records what the engine wrote to the host and, in
/// stream order, the data and notices it handed on. Data runs are merged, so feeding
/// the same bytes in other pieces gives the same record.
class Recorder : public CTelnetClient, public CTn3270eOwner {
public:
    Bytes sent;
    std::vector<std::string> events;
    Bytes out;
    bool attempt_3270e = false;
    std::string lu_name;
    std::string host_name = "host.example";
    int fail_writes_with = 0;

    TelnetWriter Writer() {
        return [this](std::span<const std::uint8_t> bytes, bool) {
            if (fail_writes_with != 0) return fail_writes_with;
            sent.insert(sent.end(), bytes.begin(), bytes.end());
            return 0;
        };
    }

    void Flush() {
        if (out.empty()) return;
        const std::string text = "data " + Hex(out);
        if (!events.empty() && events.back().rfind("data ", 0) == 0) {
            events.back() += " " + Hex(out);
        } else {
            events.push_back(text);
        }
        out.clear();
    }

    static std::string Hex(const Bytes& bytes) {
        static const char* digits = "0123456789abcdef";
        std::string text;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            if (i) text.push_back(' ');
            text.push_back(digits[bytes[i] >> 4]);
            text.push_back(digits[bytes[i] & 15]);
        }
        return text;
    }

    void SetBinaryMode(int on) override { Note("binary " + std::to_string(on)); }
    void NotifyTermType(int type) override { Note("termtype " + std::to_string(type)); }
    void SetLocalEcho(int on) override { Note("echo " + std::to_string(on)); }
    void CommCallbackDeviceName(std::string_view name) override { Note("device " + std::string(name)); }
    void CommCallbackState(const Tn3270eStateBlock& b) override {
        Note("state " + std::to_string(b.state) + " " + std::to_string(b.bind_image) +
             std::to_string(b.data_stream_ctl) + std::to_string(b.responses) +
             std::to_string(b.scs_ctl_codes) + std::to_string(b.sysreq));
    }
    void ShowRejectReason(int reason) override { Note("reject " + std::to_string(reason)); }

    bool Attempt3270E() const override { return attempt_3270e; }
    std::string LuName() const override { return lu_name; }
    std::string HostName() const override { return host_name; }

private:
    void Note(std::string text) {
        Flush();
        events.push_back(std::move(text));
    }
};

/// Feeds `input` to an engine in the pieces that `cuts` (ascending offsets) give.
inline void FeedInPieces(CTelnetProtocol& engine, Recorder& recorder, const Bytes& input,
                         const std::vector<std::size_t>& cuts) {
    std::size_t start = 0;
    auto feed = [&](std::size_t end) {
        engine.ProcessInput(std::span(input).subspan(start, end - start), recorder.out);
        recorder.Flush();
        start = end;
    };
    for (const std::size_t cut : cuts) feed(cut);
    feed(input.size());
}

/// Ways to cut an input: whole, every single cut, one byte at a time, and a few
/// pseudo-random sets of cuts.
inline std::vector<std::vector<std::size_t>> AllCuts(std::size_t size) {
    std::vector<std::vector<std::size_t>> ways = {{}};
    for (std::size_t i = 1; i < size; ++i) ways.push_back({i});
    std::vector<std::size_t> every;
    for (std::size_t i = 1; i < size; ++i) every.push_back(i);
    ways.push_back(every);
    std::uint32_t seed = 12345;
    for (int round = 0; round < 20 && size > 2; ++round) {
        std::vector<std::size_t> cuts;
        for (std::size_t i = 1; i < size; ++i) {
            seed = seed * 1103515245u + 12345u;
            if ((seed >> 16) % 4 == 0) cuts.push_back(i);
        }
        ways.push_back(cuts);
    }
    return ways;
}

}  // namespace keswin::telnet::testing
