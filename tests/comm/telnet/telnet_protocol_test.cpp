// Bytes in, bytes out: the Telnet engine against tables written from RFC 854, 855,
// 856, 885 and 1091. Every table row is also fed in every way of cutting it.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>

#include "comm/telnet/engine/telnet_bytes.h"
#include "engine_harness.h"

namespace keswin::telnet {
namespace {

using testing::AllCuts;
using testing::B;
using testing::T;
using testing::operator+;
using testing::Bytes;
using testing::FeedInPieces;
using testing::Recorder;

constexpr int kVt100 = 4;
constexpr int kVt320 = 2;
constexpr int k3278Model3 = 22;
constexpr int k5251 = 46;

struct Case {
    const char* name;
    int terminal_type;
    bool binary;
    Bytes input;
    Bytes sent;
    std::vector<std::string> events;
};

// What the host sends, what goes back, and what the owner hears, in order.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"plain data passes", kVt100, false, T("hello"), Bytes(), {"data 68 65 6c 6c 6f"}},
        {"plain IAC IAC is one 255", kVt100, false, B({'a', 255, 255, 'b'}), Bytes(), {"data 61 ff 62"}},
        {"plain IAC EOR becomes 239", kVt100, false, B({'a', 255, 239}), Bytes(), {"data 61 ef"}},
        {"plain editing commands become data",
         kVt100,
         false,
         B({255, 244, 255, 246, 255, 243}),
         Bytes(),
         {"data f4 f6 f3"}},
        {"NOP GA DM and a stray SE are dropped",
         kVt100,
         false,
         B({'x', 255, 241, 255, 249, 255, 242, 255, 240, 'y'}),
         Bytes(),
         {"data 78 79"}},
        {"record mode keeps IAC IAC and IAC EOR after the state report",
         k3278Model3,
         false,
         B({0xf5, 255, 255, 0xc1, 255, 239}),
         Bytes(),
         {"state 2 11111", "data f5 ff ff c1 ff ef"}},
        {"record mode drops editing commands",
         k3278Model3,
         false,
         B({0xf5, 255, 244, 255, 245, 255, 246, 255, 247, 255, 248, 255, 243, 0xc1}),
         Bytes(),
         {"state 2 11111", "data f5 c1"}},
        {"WILL ECHO in plain mode: DO, echo off",
         kVt100,
         false,
         B({255, 251, 1}),
         B({255, 253, 1}),
         {"echo 0"}},
        {"WILL and DO SUPPRESS-GO-AHEAD",
         kVt100,
         false,
         B({255, 251, 3, 255, 253, 3}),
         B({255, 253, 3, 255, 251, 3}),
         {}},
        {"plain WILL BINARY without binary: DONT", kVt100, false, B({255, 251, 0}), B({255, 254, 0}), {}},
        {"plain WILL BINARY with binary: DO", kVt100, true, B({255, 251, 0}), B({255, 253, 0}), {}},
        {"record WILL BINARY before DO is accepted",
         k3278Model3,
         false,
         B({255, 251, 0, 255, 253, 0}),
         B({255, 253, 0, 255, 251, 0}),
         {"binary 1"}},
        {"record DO BINARY turns binary on", k5251, false, B({255, 253, 0}), B({255, 251, 0}), {"binary 1"}},
        {"DO ECHO: WONT ECHO then DO ECHO",
         kVt100,
         false,
         B({255, 253, 1}),
         B({255, 252, 1, 255, 253, 1}),
         {}},
        {"record DO END-OF-RECORD: WILL", k3278Model3, false, B({255, 253, 25}), B({255, 251, 25}), {}},
        {"plain DO END-OF-RECORD: WONT then DONT",
         kVt100,
         false,
         B({255, 253, 25}),
         B({255, 252, 25, 255, 254, 25}),
         {}},
        {"record WILL END-OF-RECORD: DO, binary by terminal type",
         k3278Model3,
         false,
         B({255, 251, 25}),
         B({255, 253, 25}),
         {"binary 22"}},
        {"plain WILL END-OF-RECORD: DONT", kVt100, false, B({255, 251, 25}), B({255, 254, 25}), {}},
        {"DO of an unknown option: WONT then DONT",
         kVt100,
         false,
         B({255, 253, 31}),
         B({255, 252, 31, 255, 254, 31}),
         {}},
        {"WILL of an unknown option: DONT", kVt100, false, B({255, 251, 31}), B({255, 254, 31}), {}},
        {"DONT BINARY while binary: WONT, binary off",
         kVt100,
         true,
         B({255, 254, 0}),
         B({255, 252, 0}),
         {"binary 0"}},
        {"DONT of another option: WONT", kVt100, false, B({255, 254, 3}), B({255, 252, 3}), {}},
        {"record WONT BINARY: DONT, record mode refused",
         k3278Model3,
         false,
         B({255, 252, 0}),
         B({255, 254, 0}),
         {"termtype 0"}},
        {"WONT END-OF-RECORD: DONT, record mode refused",
         k3278Model3,
         false,
         B({255, 252, 25}),
         B({255, 254, 25}),
         {"termtype 0"}},
        {"plain WONT END-OF-RECORD acknowledges our DONT: no reply, binary stays refused",
         kVt100,
         false,
         B({255, 251, 25, 255, 252, 25, 255, 251, 0}),
         B({255, 254, 25, 255, 254, 0}),
         {}},
        {"plain WONT ECHO: no reply", kVt100, false, B({255, 252, 1}), Bytes(), {}},
        {"refused binary, then WILL BINARY: binary by terminal type",
         k3278Model3,
         true,
         B({255, 252, 0, 255, 251, 0}),
         B({255, 254, 0, 255, 253, 0}),
         {"termtype 0", "binary 22"}},
        {"DO TERMINAL-TYPE and SEND for a 3278 model 3",
         k3278Model3,
         false,
         B({255, 253, 24, 255, 250, 24, 1, 255, 240}),
         B({255, 251, 24}) + B({255, 250, 24, 0}) + T("IBM-3278-3") + B({255, 240}),
         {"termtype 22"}},
        {"TERMINAL-TYPE SEND for a 5250",
         k5251,
         false,
         B({255, 250, 24, 1, 255, 240}),
         B({255, 250, 24, 0}) + T("IBM-5251-11") + B({255, 240}),
         {"termtype 46"}},
        {"TERMINAL-TYPE IS from a host is ignored",
         kVt100,
         false,
         B({255, 250, 24, 0, 'X', 255, 240}),
         Bytes(),
         {}},
        {"240 inside a subnegotiation does not end it",
         kVt100,
         false,
         B({255, 250, 99, 240, 'A', 240, 255, 255, 240, 255, 240, 'Z'}),
         Bytes(),
         {"data 5a"}},
        {"another command inside a subnegotiation does not end it",
         kVt100,
         false,
         B({255, 250, 99, 'A', 255, 251, 'B', 255, 240, 'Z'}),
         Bytes(),
         {"data 5a"}},
        {"commands between data keep the order",
         k3278Model3,
         false,
         B({0xf5, 'a', 255, 252, 0, 'b', 255, 239}),
         B({255, 254, 0}),
         {"state 2 11111", "data f5 61", "termtype 0", "data 62 ff ef"}},
    };
    return cases;
}

class TelnetTable : public ::testing::TestWithParam<std::size_t> {};

TEST_P(TelnetTable, RepliesAndDataHoweverTheBytesAreCut) {
    const Case& c = Cases()[GetParam()];
    const Bytes& input = c.input;
    for (const auto& cuts : AllCuts(input.size())) {
        Recorder recorder;
        CTelnetProtocol engine(recorder.Writer(), &recorder, c.binary, c.terminal_type);
        recorder.events.clear();  // the constructor's own notice is not part of the table
        FeedInPieces(engine, recorder, input, cuts);
        ASSERT_EQ(Recorder::Hex(recorder.sent), Recorder::Hex(c.sent))
            << c.name << ", " << cuts.size() << " cuts";
        ASSERT_EQ(recorder.events, c.events) << c.name << ", " << cuts.size() << " cuts";
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, TelnetTable, ::testing::Range<std::size_t>(0, Cases().size()));

Bytes Repeat(const Bytes& unit, int times) {
    Bytes all;
    for (int i = 0; i < times; ++i) all.insert(all.end(), unit.begin(), unit.end());
    return all;
}

TEST(TelnetProtocol, LoopGuardLetsSixIdenticalRepliesThrough) {
    Recorder recorder;
    CTelnetProtocol engine(recorder.Writer(), &recorder, false, kVt100);
    const Bytes will_31 = B({255, 251, 31});
    engine.ProcessInput(Repeat(will_31, 10), recorder.out);
    EXPECT_EQ(recorder.sent, Repeat(B({255, 254, 31}), 6));

    // Another reply resets the count.
    engine.ProcessInput(B({255, 251, 3}), recorder.out);
    engine.ProcessInput(will_31, recorder.out);
    EXPECT_EQ(recorder.sent, Repeat(B({255, 254, 31}), 6) + B({255, 253, 3, 255, 254, 31}));

    // DO of an unknown option alternates WONT and DONT, so the guard never stops it.
    recorder.sent.clear();
    engine.ProcessInput(Repeat(B({255, 253, 32}), 8), recorder.out);
    EXPECT_EQ(recorder.sent, Repeat(B({255, 252, 32, 255, 254, 32}), 8));
}

TEST(TelnetProtocol, VtSessionCyclesThroughItsNames) {
    Recorder recorder;
    CTelnetProtocol engine(recorder.Writer(), &recorder, false, kVt320);
    const std::vector<std::string> expected = {"VT320",     "DEC-VT320", "VT220", "DEC-VT220", "VT100",
                                               "DEC-VT100", "DEC-VT100", "VT320", "DEC-VT320"};
    for (const auto& name : expected) {
        recorder.sent.clear();
        engine.ProcessInput(B({255, 250, 24, 1, 255, 240}), recorder.out);
        EXPECT_EQ(recorder.sent, B({255, 250, 24, 0}) + T(name) + B({255, 240}));
    }
    EXPECT_TRUE(recorder.events.empty()) << "VT types are not reported";

    // DO TERMINAL-TYPE starts the cycle again; the type reached so far is where it starts.
    engine.ProcessInput(B({255, 253, 24}), recorder.out);
    recorder.sent.clear();
    engine.ProcessInput(B({255, 250, 24, 1, 255, 240}), recorder.out);
    EXPECT_EQ(recorder.sent, B({255, 250, 24, 0}) + T("VT320") + B({255, 240}));
}

TEST(TelnetProtocol, OverrideNameIsSentWholeWithIacDoubled) {
    Recorder recorder;
    CTelnetProtocol engine(recorder.Writer(), &recorder, false, kVt100);
    const std::string long_name(300, 'N');
    engine.SetTerminalTypeOverride(long_name + "\xff");
    engine.ProcessInput(B({255, 250, 24, 1, 255, 240}), recorder.out);
    EXPECT_EQ(recorder.sent, B({255, 250, 24, 0}) + T(long_name) + B({255, 255, 255, 240}));
}

TEST(TelnetProtocol, OversizedSubnegotiationIsDroppedAndTheStreamGoesOn) {
    Recorder recorder;
    CTelnetProtocol engine(recorder.Writer(), &recorder, false, kVt100);
    Bytes input = B({255, 250, 24, 1});
    input.insert(input.end(), 5000, 'x');
    input = input + B({255, 240, 'o', 'k'});
    engine.ProcessInput(input, recorder.out);
    recorder.Flush();
    EXPECT_TRUE(recorder.sent.empty());
    EXPECT_EQ(recorder.events, std::vector<std::string>{"data 6f 6b"});
}

TEST(TelnetProtocol, SendDoublesIacAndEndsRecordsOnlyOnceAgreed) {
    Recorder recorder;
    CTelnetProtocol engine(recorder.Writer(), &recorder, false, k3278Model3);
    const Bytes all_iac(1024, 255);

    // Not agreed yet: no IAC EOR.
    ASSERT_EQ(engine.Send(B({0x7d, 255, 0x40}), true), 0);
    EXPECT_EQ(recorder.sent, B({0x7d, 255, 255, 0x40}));

    engine.ProcessInput(B({255, 251, 25}), recorder.out);
    recorder.sent.clear();
    ASSERT_EQ(engine.Send(all_iac, true), 0);
    EXPECT_EQ(recorder.sent.size(), 2050u);
    EXPECT_EQ(recorder.sent, Bytes(2048, 255) + B({255, 239}));

    recorder.sent.clear();
    engine.Send(B({1, 2}), false);
    EXPECT_EQ(recorder.sent, B({1, 2})) << "a packet inside a record gets no IAC EOR";

    // The next connection starts afresh: nothing agreed until the host says so again.
    engine.ResetNegotiation();
    EXPECT_FALSE(engine.EndOfRecordActive());
    recorder.sent.clear();
    engine.Send(B({1}), true);
    EXPECT_EQ(recorder.sent, B({1}));
}

TEST(TelnetProtocol, EndOfRecordWithdrawnByTheHostStopsMarkingRecords) {
    // Once the host takes END-OF-RECORD back, an IAC EOR would be a command it refused.
    for (const Bytes& withdrawal : {B({255, 254, 25}), B({255, 252, 25})}) {
        Recorder recorder;
        CTelnetProtocol engine(recorder.Writer(), &recorder, false, k3278Model3);
        engine.ProcessInput(B({255, 251, 25, 255, 253, 25}), recorder.out);
        ASSERT_TRUE(engine.EndOfRecordActive());
        engine.ProcessInput(withdrawal, recorder.out);
        EXPECT_FALSE(engine.EndOfRecordActive()) << Recorder::Hex(withdrawal);
        recorder.sent.clear();
        engine.Send(B({0x7d}), true);
        EXPECT_EQ(recorder.sent, B({0x7d})) << Recorder::Hex(withdrawal);
    }
}

TEST(TelnetProtocol, PlainDoEndOfRecordKeepsRecordsUnmarked) {
    Recorder recorder;
    CTelnetProtocol engine(recorder.Writer(), &recorder, false, kVt100);
    engine.ProcessInput(B({255, 251, 25, 255, 253, 25}), recorder.out);
    recorder.sent.clear();
    engine.Send(T("ls\r\n"), true);
    EXPECT_EQ(recorder.sent, T("ls\r\n"));
}

TEST(TelnetProtocol, ResetNegotiationForgetsAHalfReadCommand) {
    Recorder recorder;
    CTelnetProtocol engine(recorder.Writer(), &recorder, false, kVt100);
    engine.ProcessInput(B({'a', 255, 250, 24}), recorder.out);
    engine.ResetNegotiation();
    engine.ProcessInput(T("bc"), recorder.out);
    recorder.Flush();
    EXPECT_EQ(recorder.events, std::vector<std::string>{"data 61 62 63"});
}

TEST(TelnetProtocol, BinaryRequestsBreakAndInterrupt) {
    Recorder plain;
    CTelnetProtocol engine(plain.Writer(), &plain, false, kVt100);
    engine.SetBinary(true);
    engine.SetBinary(false);
    EXPECT_EQ(plain.sent, B({255, 253, 0, 255, 251, 0, 255, 254, 0, 255, 252, 0}));
    plain.sent.clear();
    EXPECT_EQ(engine.SendBreak(true), 0);
    EXPECT_EQ(engine.SendBreak(false), 0);
    EXPECT_EQ(engine.SendSysReq(), 0);
    EXPECT_EQ(plain.sent, B({255, 243, 255, 244, 255, 244}));

    plain.fail_writes_with = 10057;
    EXPECT_EQ(engine.SendBreak(true), 10057) << "an unsent break is reported";

    Recorder record;
    CTelnetProtocol engine_3270(record.Writer(), &record, false, k3278Model3);
    engine_3270.SetBinary(true);
    EXPECT_TRUE(record.sent.empty()) << "record mode asks nothing of the host";
    EXPECT_TRUE(engine_3270.BinaryMode());
}

// A write that waits for a host slow to read must not stop the host's data from being read:
// a host that echoes can itself be waiting for us to read.
TEST(TelnetProtocol, WriteWaitingForTheHostDoesNotHoldUpReading) {
    struct Call {
        const char* name;
        int terminal_type;
        bool tn3270e;
        std::function<void(CTelnetProtocol&)> call;
    };
    const std::vector<Call> calls = {
        {"break", kVt100, false, [](CTelnetProtocol& e) { e.SendBreak(true); }},
        {"binary request", kVt100, false, [](CTelnetProtocol& e) { e.SetBinary(true); }},
        {"raw bytes", kVt100, false, [](CTelnetProtocol& e) { e.SendRaw(B({17})); }},
        {"TN3270E attention", 29, true, [](CTelnetProtocol& e) { e.SendBreak(true); }},
        {"TN3270E system request", 29, true, [](CTelnetProtocol& e) { e.SendSysReq(); }},
    };
    for (const Call& c : calls) {
        std::mutex mutex;
        std::condition_variable changed;
        bool blocking = false;
        bool writing = false;
        bool released = false;
        TelnetWriter writer = [&](std::span<const std::uint8_t>, bool) {
            std::unique_lock lock(mutex);
            if (!blocking) return 0;
            writing = true;
            changed.notify_all();
            changed.wait(lock, [&] { return released; });
            return 0;
        };
        Recorder recorder;
        recorder.attempt_3270e = true;
        std::unique_ptr<CTelnetProtocol> engine;
        if (c.tn3270e) {
            engine = std::make_unique<CTn3270eProtocol>(writer, &recorder, false, c.terminal_type, &recorder);
            engine->ProcessInput(B({255, 253, 40}), recorder.out);
            ASSERT_EQ(engine->Tn3270eState(), 1) << c.name;
        } else {
            engine = std::make_unique<CTelnetProtocol>(writer, &recorder, false, c.terminal_type);
        }
        {
            std::lock_guard lock(mutex);
            blocking = true;
        }
        auto stuck = std::async(std::launch::async, [&] { c.call(*engine); });
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return writing; });
        }
        auto reading = std::async(std::launch::async, [&] {
            Bytes out;
            engine->ProcessInput(T("ok"), out);
            return out;
        });
        const bool read_meanwhile = reading.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
        {
            std::lock_guard lock(mutex);
            released = true;
        }
        changed.notify_all();
        stuck.get();
        EXPECT_TRUE(read_meanwhile) << c.name;
        EXPECT_EQ(reading.get(), T("ok")) << c.name;
    }
}

TEST(TelnetProtocol, RecordModeTurnsLocalEchoOffAtConstruction) {
    Recorder recorder;
    CTelnetProtocol engine(recorder.Writer(), &recorder, false, k3278Model3);
    EXPECT_EQ(recorder.events, std::vector<std::string>{"echo 0"});
    EXPECT_EQ(engine.Tn3270eState(), 2);
}

TEST(TelnetProtocol, WorksWithoutAClient) {
    Bytes sent;
    CTelnetProtocol engine(
        [&](std::span<const std::uint8_t> b, bool) {
            sent.insert(sent.end(), b.begin(), b.end());
            return 0;
        },
        nullptr, false, kVt100);
    Bytes out;
    const Bytes input = B({255, 251, 1, 255, 252, 25, 'o', 255, 250, 24, 1, 255, 240, 255, 254, 0, 'k'});
    EXPECT_EQ(engine.ProcessInput(input, out), 2u);
    EXPECT_EQ(out, T("ok"));
    EXPECT_EQ(sent, B({255, 253, 1}) + B({255, 250, 24, 0}) + T("VT100") + B({255, 240}) + B({255, 252, 0}));

    // A record session told that the host refuses end-of-record.
    sent.clear();
    CTelnetProtocol record(
        [&](std::span<const std::uint8_t> b, bool) {
            sent.insert(sent.end(), b.begin(), b.end());
            return 0;
        },
        nullptr, false, k3278Model3);
    out.clear();
    EXPECT_EQ(record.ProcessInput(B({255, 252, 25, 0xf5}), out), 1u);
    EXPECT_EQ(sent, B({255, 254, 25}));
}

TEST(TelnetProtocol, DisabledEnginePassesBytesUntouched) {
    Recorder recorder;
    CTelnetProtocol engine(recorder.Writer(), &recorder, false, kVt100);
    engine.SetEnabled(false);
    const Bytes input = B({255, 253, 1, 'a', 255, 255});
    Bytes out;
    EXPECT_EQ(engine.ProcessInput(input, out), input.size());
    EXPECT_EQ(out, input);
    EXPECT_TRUE(recorder.sent.empty());
    engine.Send(B({255, 1}), true);
    EXPECT_EQ(recorder.sent, B({255, 1}));
}

}  // namespace
}  // namespace keswin::telnet
