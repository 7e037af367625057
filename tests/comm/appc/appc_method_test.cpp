// The SNA APPC method through its interface, against the simulated APPC client of tests/drivers,
// whose host the test plays; the host's screen goes through the 5250 engine.

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <fstream>
#include <functional>
#include <thread>

#include "comm/appc/appc_driver.h"
#include "comm/support/idle_cpu.h"
#include "comm/support/method_session.h"
#include "emulator5250/engine/ebcdic_code_page.h"
#include "emulator5250/engine/engine_host.h"
#include "emulator5250/engine/host_link.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/password_scrambler.h"
#include "support/temp_home.h"

namespace keswin::appc {
namespace {

using namespace std::chrono_literals;
using comm::testing::MethodSession;
using Bytes = std::vector<std::uint8_t>;

constexpr Guid kAppcClass = MakeGuid("{00843FF2-5FFE-11D0-8198-080009E6E3C0}");

// The test's hold on the simulated client. `SetUp` names the same library in drivers.ini, so the
// method under test and these functions work on one loaded copy and its one state.
struct SimHost {
    SimHost() {
        handle = ::dlopen(KESWIN_APPC_SIM, RTLD_NOW | RTLD_LOCAL);
        send = reinterpret_cast<decltype(send)>(::dlsym(handle, "AppcSimHostSend"));
        sent = reinterpret_cast<decltype(sent)>(::dlsym(handle, "AppcSimSent"));
        counts = reinterpret_cast<decltype(counts)>(::dlsym(handle, "AppcSimCounts"));
        user = reinterpret_cast<decltype(user)>(::dlsym(handle, "AppcSimUser"));
        reset = reinterpret_cast<decltype(reset)>(::dlsym(handle, "AppcSimReset"));
        // Each test starts from a fresh simulator whose host answers an ALLOCATE; `reset(0)` gives
        // one that leaves it waiting.
        reset(1);
    }
    std::vector<Bytes> Sent() {
        std::vector<Bytes> out;
        // Larger than 65535, the most that the 16-bit length of `send` can express.
        Bytes data(70000);
        for (int i = 0;; ++i) {
            const int n = sent(i, data.data(), static_cast<int>(data.size()));
            // Only a negative count ends the list, so an empty record would be kept as an empty
            // entry.
            if (n < 0) return out;
            out.emplace_back(data.begin(), data.begin() + n);
        }
    }
    void* handle;
    void (*send)(const std::uint8_t*, std::uint16_t, std::uint16_t, std::uint16_t);
    int (*sent)(int, std::uint8_t*, int);
    // As the tests read it: 0 counts ended TPs, 1 deallocated conversations, 2 the ALLOCATEs still
    // waiting at the host.
    int (*counts)(int);
    const char* (*user)();
    void (*reset)(int);
};

/// A 5250 record: the 2-byte length, the GDS identifier and header, the opcode and the data.
Bytes Gds(std::uint8_t op, const Bytes& data) {
    Bytes r{0, 0, 0x12, 0xA0, 0x00, 0x00, 0x04, 0x00, 0x00, op};
    r.insert(r.end(), data.begin(), data.end());
    // The length goes in last, high byte first, and counts the whole record with these two bytes.
    // The sign-on screen below has 10 bytes of header, 9 of orders and 7 of text: 26, stored as
    // 0x00 0x1A.
    r[0] = static_cast<std::uint8_t>(r.size() >> 8);
    r[1] = static_cast<std::uint8_t>(r.size());
    return r;
}

class AppcMethod : public ::testing::Test {
protected:
    void SetUp() override {
        // Written before any test opens a session, so that the method finds the simulator as its
        // APPC client.
        std::ofstream out(files::UserDataDir() / "drivers.ini", std::ios::binary);
        out << "[Drivers]\r\nWAPPC32=" << KESWIN_APPC_SIM << "\r\n";
    }
    std::map<std::string, std::string> Settings() {
        return {{"RemoteLUIndex", "1"},
                {"RemoteLUAlias", "AS400"},
                {"UserID", "QUSER"},
                {"PasswordScrambled", *ScramblePassword("SECRET")}};
    }
    // `Connect` returning 0 means only that connecting has begun; the conversation stands once the
    // loop has delivered "connected".
    void ConnectConversation() {
        ASSERT_TRUE(session.Open(7, Settings()));
        ASSERT_EQ(session.method->Connect(), 0);
        ASSERT_TRUE(session.RunUntil([&] { return session.Logged("connected"); })) << session.LogText();
    }

    // Members are destroyed in reverse order, so the session goes while the loop it refers to, the
    // simulator and the temporary home still exist.
    keswin::testing::TempHome home;
    SimHost host;
    MessageLoop loop;
    MethodSession session{loop, kAppcClass, "Quorran", "Microsoft SNA Server 5250"};
};

TEST_F(AppcMethod, AScreenShowsAndRecordsArriveWholeBothWays) {
    ConnectConversation();
    EXPECT_TRUE(session.Logged("state 3"));
    EXPECT_TRUE(session.Logged("device LOCALLU"));
    EXPECT_STREQ(session.method->GetDescriptionText(), "AS400");
    EXPECT_STREQ(host.user(), "QUSER");

    // The sign-on screen: clear, write to display, an address and the text, then the turn to send.
    const Bytes text = {0xE2, 0xC9, 0xC7, 0xD5, 0x40, 0xD6, 0xD5};  // SIGN ON
    Bytes screen_data = {0x04, 0x40, 0x04, 0x11, 0x00, 0x08, 0x11, 0x01, 0x01};
    screen_data.insert(screen_data.end(), text.begin(), text.end());
    const Bytes screen = Gds(3, screen_data);
    host.send(screen.data(), static_cast<std::uint16_t>(screen.size()), kWhatDataComplete, kRcOk);
    // The size matches only if the record comes through with its header still on it.
    ASSERT_TRUE(session.RunUntil([&] { return session.data.size() == screen.size(); }))
        << session.data.size();
    EXPECT_TRUE(session.records.back());

    // A separate 5250 engine is fed exactly the bytes that the session received. Its own output
    // goes to a callback that accepts and drops it.
    tn5250::C5250HostLink stream(std::make_unique<tn5250::C5250EbcdicCodePage>());
    stream.SetConnection([](std::span<const std::uint8_t>) { return true; });
    stream.SetLinkMode(tn5250::kLinkAppc);
    stream.Engine().Init();
    stream.ReceiveHostData(
        std::span(reinterpret_cast<const std::uint8_t*>(session.data.data()), session.data.size()));
    std::string shown;
    // The display holds the host's EBCDIC codes, so these seven positions are compared with the
    // bytes sent, not with ASCII letters.
    for (int i = 0; i < 7; ++i) shown.push_back(static_cast<char>(stream.Engine().Space().Character(i)));
    EXPECT_EQ(Bytes(shown.begin(), shown.end()), text) << "the screen is on the 5250 display";

    // A logical record of 3000 bytes arrives whole, in packets of 1024, 1024 and 952.
    session.data.clear();
    session.records.clear();
    session.sizes.clear();
    Bytes big(3000, 0x40);
    // The record carries its own length: 3000 is 11 * 256 + 184, so the first two bytes are 11 and
    // 184.
    big[0] = 3000 >> 8;
    big[1] = 3000 & 0xFF;
    host.send(big.data(), 3000, kWhatDataComplete, kRcOk);
    ASSERT_TRUE(session.RunUntil([&] { return session.data.size() == 3000; })) << session.data.size();
    EXPECT_EQ(session.sizes, (std::vector<int>{1024, 1024, 952}));
    // The flag marks the packet that completes a record, so it is set on the last one alone.
    EXPECT_EQ(session.records, (std::vector<bool>{false, false, true}));

    // The host turns the conversation; the session's record goes out as it is.
    host.send(nullptr, 0, kWhatSend, kRcOk);
    // Longer than the 1024-byte packets of the receiving side, which shows that an outgoing record
    // is not split.
    const std::string reply(1500, 'r');
    session.Send(reply);
    ASSERT_TRUE(session.RunUntil([&] { return host.Sent().size() == 1; })) << session.LogText();
    EXPECT_EQ(host.Sent()[0], Bytes(reply.begin(), reply.end()));

    // The limit is 20 per mille, or 2 percent of CPU time.
    EXPECT_LT(comm::testing::IdleCpuPerMille(), 20) << "a waiting conversation blocks";
    session.method->Disconnect();
    ASSERT_TRUE(session.RunUntil([&] { return session.Logged("disconnected 0"); })) << session.LogText();
    EXPECT_EQ(host.counts(0), 1) << "the TP ended";
    ASSERT_EQ(session.method->Connect(), 0) << "a new connection works";
    // The log still holds the first "connected", so the second connection is recognised by the
    // count.
    ASSERT_TRUE(session.RunUntil([&] { return session.Count("connected") == 2; })) << session.LogText();
}

TEST_F(AppcMethod, DisconnectingInSendStateAndTheHostsEndBothReachDisconnected) {
    ConnectConversation();
    host.send(nullptr, 0, kWhatSend, kRcOk);  // the method holds the turn, nothing to send
    // A fixed wait, with no condition to watch, gives the turn time to arrive before `Disconnect`.
    session.RunFor(200ms);
    session.method->Disconnect();
    ASSERT_TRUE(session.RunUntil([&] { return session.Logged("disconnected 0"); })) << session.LogText();
    EXPECT_EQ(host.counts(1), 1) << "deallocated";

    ASSERT_EQ(session.method->Connect(), 0);
    ASSERT_TRUE(session.RunUntil([&] { return session.Count("connected") == 2; })) << session.LogText();
    host.send(nullptr, 0, 0, 0x0900);  // the host ends the conversation
    // The code tells who ended it: 11 for the host's end, 0 for the session's own `Disconnect`
    // above.
    ASSERT_TRUE(session.RunUntil([&] { return session.Logged("disconnected 11"); })) << session.LogText();
}

TEST_F(AppcMethod, ARefusedAllocateEndsWithErrorOne) {
    ASSERT_TRUE(session.Open(7, {{"RemoteLUIndex", "1"}, {"RemoteLUAlias", "AS400"}, {"Password", "WRONG"}}));
    // The refusal comes later than this call, which still returns 0; it shows up as a
    // communication error and a disconnect with code 1.
    ASSERT_EQ(session.method->Connect(), 0);
    ASSERT_TRUE(session.RunUntil([&] { return session.Logged("disconnected 1"); })) << session.LogText();
    EXPECT_TRUE(session.Logged("commerror 3 1"));
}

TEST_F(AppcMethod, AHostThatNeverAnswersAllocateIsGivenUpAfterThirtySeconds) {
    host.reset(0);
    ManualClock clock;
    Clock::Install(&clock);
    // The manual clock stands still: messages are handled in real time, timers fire as it moves.
    const auto pump_until = [&](const std::function<bool()>& done) {
        // At most 300 rounds of 2 ms, about 0.6 s of real time. With a condition that stays false
        // it serves as a plain pump of that length.
        for (int i = 0; i < 300 && !done(); ++i) {
            loop.ProcessPending();
            std::this_thread::sleep_for(2ms);
        }
        return done();
    };
    ASSERT_TRUE(session.Open(7, Settings()));
    ASSERT_EQ(session.method->Connect(), 0);
    // The steps run on 55 ms timers: time moves on until the ALLOCATE is with the host.
    for (int i = 0; i < 100 && host.counts(2) == 0; ++i) {
        // 60 ms is just over one 55 ms step, so each round makes a pending step timer due.
        clock.Advance(60ms);
        pump_until([] { return false; });
    }
    ASSERT_EQ(host.counts(2), 1) << session.LogText();
    // The manual clock has not moved since the ALLOCATE reached the host, so this brings the wait
    // to 29.9 s and the 200 ms below to 30.1 s, one on each side of the limit.
    clock.Advance(29900ms);
    pump_until([] { return false; });
    EXPECT_LT(session.FindPrefix("disconnected"), 0) << "still waiting: " << session.LogText();
    EXPECT_EQ(host.counts(2), 1);
    clock.Advance(200ms);
    // The result is kept in a variable so that it can be asserted after the manual clock has been
    // taken out.
    const bool ended = pump_until([&] { return session.Logged("disconnected 1"); });
    EXPECT_EQ(host.counts(2), 0) << "the request was cancelled";
    // The end of the conversation's TP runs on the steps' timers too.
    for (int i = 0; i < 20; ++i) {
        clock.Advance(60ms);
        loop.ProcessPending();
    }
    Clock::Install(nullptr);
    ASSERT_TRUE(ended) << session.LogText();
    EXPECT_FALSE(session.Logged("connected"));
}

TEST_F(AppcMethod, TheSavedFileHoldsNoPlainPasswordAndAClearedOneIsGone) {
    ASSERT_TRUE(session.Open(7));
    const auto file = session.WriteFile({{"UserID", "QUSER"}, {"Password", "SECRET"}});
    ASSERT_TRUE(session.Exchange(file, false));  // a plain password of an older file is read
    ASSERT_TRUE(session.Exchange(file, true));
    // A file that cannot be read becomes an empty text, which fails the searches for the two
    // password entries below.
    auto text = files::ReadFile(file).value_or("");
    EXPECT_EQ(text.find("SECRET"), std::string::npos) << text;
    // The plain entry stays in the file with an empty value, which overwrites the password that an
    // older file held.
    EXPECT_NE(text.find("\r\nPassword=\r\n"), std::string::npos) << text;
    const auto at = text.find("PasswordScrambled=");
    ASSERT_NE(at, std::string::npos) << text;
    // "PasswordScrambled=" is 18 characters long; the value runs from there to the carriage
    // return.
    EXPECT_EQ(UnscramblePassword(text.substr(at + 18, text.find('\r', at) - at - 18)), "SECRET");

    // The password it reads back connects.
    ASSERT_TRUE(session.Configure({{"RemoteLUIndex", "1"}, {"RemoteLUAlias", "AS400"}}));
    ASSERT_TRUE(session.Exchange(file, false));
    ASSERT_EQ(session.method->Connect(), 0);
    ASSERT_TRUE(session.RunUntil([&] { return session.Logged("connected"); })) << session.LogText();
    std::filesystem::remove(file);
}

TEST_F(AppcMethod, WithoutAnSnaClientConnectingFailsAtOnce) {
    // Removes what `SetUp` wrote, before the session is opened, so no client library is
    // configured.
    std::filesystem::remove(files::UserDataDir() / "drivers.ini");
    ASSERT_TRUE(session.Open(7, Settings()));
    // Unlike a refused ALLOCATE, this failure is returned by `Connect` itself; the disconnect with
    // code 5 is logged as well.
    EXPECT_EQ(session.method->Connect(), kCommErrorSetup);
    session.RunFor(20ms);
    EXPECT_TRUE(session.Logged("disconnected 5")) << session.LogText();
}

TEST_F(AppcMethod, ScriptsReachTheAppcMembersAndNeverReadAPassword) {
    ASSERT_TRUE(session.Open(7, {{"RemoteLUIndex", "1"}}));
    ASSERT_EQ(session.Put("SNAUserID", "QUSER"), S_OK);
    EXPECT_EQ(session.Get("SNAUserID").ToString(), "QUSER");
    ASSERT_EQ(session.Put("SNARemoteLUAlias", "AS400"), S_OK);
    EXPECT_EQ(session.Get("SNARemoteLUAlias").ToString(), "AS400");
    ASSERT_EQ(session.Put("SNALocalLUAlias", "LONGERTHANEIGHT"), S_OK);
    // Eight of the fifteen characters remain.
    EXPECT_EQ(session.Get("SNALocalLUAlias").ToString(), "LONGERTH") << "cut to its field";
    ASSERT_EQ(session.Put("SNAPassword", "SECRET"), S_OK);
    // The value was accepted but reads back empty; that it was stored shows only in the connection
    // made below.
    EXPECT_EQ(session.Get("SNAPassword").ToString(), "");
    ASSERT_EQ(session.Put("AutoConnect", false), S_OK);
    EXPECT_FALSE(session.Get("AutoConnect").ToBool());
    // What the script set reaches the host.
    ASSERT_EQ(session.method->Connect(), 0);
    ASSERT_TRUE(session.RunUntil([&] { return session.Logged("connected"); })) << session.LogText();
    EXPECT_STREQ(host.user(), "QUSER");
}

}  // namespace
}  // namespace keswin::appc
