// The SNA RUI method through its interface, against the simulated RUI client of tests/drivers,
// whose host the test plays.

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <fstream>

#include "comm/base/comm_base.h"
#include "comm/snarui/rui_driver.h"
#include "comm/support/idle_cpu.h"
#include "comm/support/method_session.h"
#include "drivers/sim_bind.h"
#include "platform/files.h"
#include "support/temp_home.h"

namespace keswin::rui {
namespace {

using namespace std::chrono_literals;
using comm::testing::MethodSession;

constexpr Guid kRuiClass = MakeGuid("{55D21120-FB66-11CF-82C5-0000C079870D}");

/// The simulated client's host side.
struct SimHost {
    SimHost() {
        handle = ::dlopen(KESWIN_RUI_SIM, RTLD_NOW | RTLD_LOCAL);
        send = reinterpret_cast<decltype(send)>(::dlsym(handle, "RuiSimHostSend"));
        written = reinterpret_cast<decltype(written)>(::dlsym(handle, "RuiSimWritten"));
        inits = reinterpret_cast<decltype(inits)>(::dlsym(handle, "RuiSimInits"));
        end = reinterpret_cast<decltype(end)>(::dlsym(handle, "RuiSimEndSession"));
        reinterpret_cast<void (*)()>(::dlsym(handle, "RuiSimReset"))();
    }
    struct Ru {
        std::uint8_t type, flow, rh[3], th[6];
        std::vector<std::uint8_t> data;
    };
    std::vector<Ru> Written() {
        std::vector<Ru> out;
        std::uint8_t head[11];
        std::vector<std::uint8_t> data(70000);
        for (int i = 0;; ++i) {
            const int n = written(i, head, data.data(), static_cast<int>(data.size()));
            if (n < 0) return out;
            Ru ru{head[0], head[1], {head[2], head[3], head[4]}, {}, {data.begin(), data.begin() + n}};
            std::memcpy(ru.th, head + 5, 6);
            out.push_back(std::move(ru));
        }
    }
    void Send(std::uint8_t type, std::uint8_t flow, std::array<std::uint8_t, 3> rh, std::uint8_t seq,
              std::vector<std::uint8_t> data) {
        const std::uint8_t th[6] = {0x2C, 0, 1, 2, 0, seq};
        send(type, flow, rh.data(), th, data.data(), static_cast<std::uint16_t>(data.size()));
    }
    void* handle;
    void (*send)(std::uint8_t, std::uint8_t, const std::uint8_t*, const std::uint8_t*, const std::uint8_t*,
                 std::uint16_t);
    int (*written)(int, std::uint8_t*, std::uint8_t*, int);
    int (*inits)();
    void (*end)();
};

std::vector<std::uint8_t> Bind(std::uint8_t profile = 2) {
    return keswin::testing::SimBind(profile);
}

/// A record of the session: the 11-byte header and the bytes.
std::string Record(std::uint8_t type, std::string bytes, std::uint8_t seq = 0, std::uint32_t sense = 0) {
    std::string header(11, '\0');
    header[2] = static_cast<char>(type);
    header[3] = 1;
    header[4] = 2;
    header[6] = static_cast<char>(seq);
    for (int i = 0; i < 4; ++i) header[7 + i] = static_cast<char>(sense >> (8 * i));
    return header + bytes;
}

class RuiMethod : public ::testing::Test {
protected:
    void SetUp() override {
        std::ofstream out(files::UserDataDir() / "drivers.ini", std::ios::binary);
        out << "[Drivers]\r\nWINRUI32=" << KESWIN_RUI_SIM << "\r\nSNADMOD=" << KESWIN_SNADMOD_SIM << "\r\n";
    }
    bool Written(std::size_t n) {
        return session.RunUntil([&] { return host.Written().size() >= n; }, 5s);
    }
    /// Connects through the LU and its SSCP session.
    void ConnectLu() {
        ASSERT_TRUE(session.Open(6, {{"LuName", "LU01"}}));
        ASSERT_EQ(session.method->Connect(), 0);
        ASSERT_TRUE(session.RunUntil([&] { return session.Logged("connected"); })) << session.LogText();
    }

    keswin::testing::TempHome home;
    SimHost host;
    MessageLoop loop;
    MethodSession session{loop, kRuiClass, "Halvard", "MSSNA Communication Settings"};
};

TEST_F(RuiMethod, SscpLogOnBindAScreenAndAChainedReply) {
    ConnectLu();
    EXPECT_LT(session.Find("state 3"), session.Find("connected")) << "SNA records before any data";
    EXPECT_STREQ(session.method->GetDescriptionText(), "LU01");

    // The SSCP's log-on screen reaches the session as SSCP data.
    host.Send(kSscpData, kFlowSscpNormal, {kRhBeginChain | kRhEndChain, 0, 0}, 1,
              {0xC8, 0xC5, 0xD3, 0xD3, 0xD6});
    ASSERT_TRUE(session.RunUntil([&] { return session.data.size() == 16; })) << session.data.size();
    EXPECT_EQ(session.data[2], 7);
    EXPECT_EQ(session.data.substr(11), "\xC8\xC5\xD3\xD3\xD6");
    // The user's log-on goes out on the SSCP flow before any BIND.
    session.Send(Record(7, "LOGON APPLID(TSO)"));
    ASSERT_TRUE(Written(1)) << session.LogText();
    auto w = host.Written();
    EXPECT_EQ(w[0].flow, kFlowSscpNormal);
    EXPECT_EQ(std::string(w[0].data.begin(), w[0].data.end()), "LOGON APPLID(TSO)");
    EXPECT_EQ(w[0].rh[0] & (kRhBeginChain | kRhEndChain), kRhBeginChain | kRhEndChain);

    // BIND: the session sees it and answers it.
    session.data.clear();
    host.Send(kBind, kFlowSscpNormal, {0x6B, kRhDr1, 0}, 2, Bind());
    ASSERT_TRUE(session.RunUntil([&] { return session.data.size() == 11 + 26; }));
    EXPECT_EQ(session.data[2], 3);
    session.Send(Record(2, "", 2));
    ASSERT_TRUE(Written(2));
    w = host.Written();
    EXPECT_TRUE(w[1].rh[0] & kRhResponse);
    EXPECT_TRUE(w[1].data.empty()) << "a positive response";
    EXPECT_EQ(w[1].th[5], 2) << "answers the BIND's sequence number";

    // A screen on the LU-LU session, ending with change direction: type 0 records for LU type 2.
    session.data.clear();
    const std::vector<std::uint8_t> screen = {0xF5, 0xC3, 0x11, 0x40, 0x40, 0xC8, 0xC9};
    host.Send(kLuData, kFlowLuNormal,
              {kRhBeginChain | kRhEndChain, kRhDr1 | kRhException, kRhChangeDirection}, 3, screen);
    ASSERT_TRUE(session.RunUntil([&] { return session.data.size() == 11 + screen.size(); }));
    EXPECT_EQ(session.data[2], 0);
    // A 3000-byte reply goes out as one chain of three RUs, the last one turning the direction.
    std::string reply(2989, '\x7D');
    session.Send(Record(0, reply));
    ASSERT_TRUE(Written(5)) << host.Written().size();
    w = host.Written();
    ASSERT_EQ(w.size(), 5u);
    EXPECT_EQ(w[2].data.size(), 1024u);
    EXPECT_EQ(w[3].data.size(), 1024u);
    EXPECT_EQ(w[4].data.size(), 941u);
    EXPECT_EQ(w[2].rh[0] & 3, kRhBeginChain);
    EXPECT_EQ(w[3].rh[0] & 3, 0);
    EXPECT_EQ(w[4].rh[0] & 3, kRhEndChain);
    EXPECT_TRUE(w[4].rh[2] & kRhChangeDirection);
    for (int i = 2; i < 5; ++i) EXPECT_EQ(w[i].flow, kFlowLuNormal);
    // The positive answer to an exception-only request is never sent.
    session.Send(Record(2, "", 3));
    session.RunFor(100ms);
    EXPECT_EQ(host.Written().size(), 5u);

    EXPECT_FALSE(static_cast<comm::CCommBase*>(session.method.Get())->SendRawToHost("x", 1))
        << "data leaves only as records";
    EXPECT_LT(comm::testing::IdleCpuPerMille(), 20);
    session.method->Disconnect();
    ASSERT_TRUE(session.RunUntil([&] { return session.Logged("disconnected 0"); })) << session.LogText();
    // A new connection works.
    ASSERT_EQ(session.method->Connect(), 0);
    ASSERT_TRUE(session.RunUntil([&] { return session.Count("connected") == 2; })) << session.LogText();
    session.method->Disconnect();
    ASSERT_TRUE(session.RunUntil([&] { return session.Count("disconnected 0") == 2; })) << session.LogText();
}

TEST_F(RuiMethod, ABadBindGetsItsSenseAndNeverReachesTheSession) {
    ConnectLu();
    session.data.clear();
    host.Send(kBind, kFlowSscpNormal, {0x6B, kRhDr1, 0}, 4, Bind(5));
    ASSERT_TRUE(Written(1));
    const auto w = host.Written();
    EXPECT_TRUE(w[0].rh[0] & kRhResponse);
    EXPECT_EQ(w[0].data, (std::vector<std::uint8_t>{0x08, 0x21, 0x00, 0x00}));
    EXPECT_EQ(w[0].th[5], 4);
    session.RunFor(50ms);
    EXPECT_EQ(session.data, "") << "the refused BIND is not passed on";
    // A BIND of LU profile 0x40 is taken as profile 1: its data arrive as type 1 records.
    host.Send(kBind, kFlowSscpNormal, {0x6B, kRhDr1, 0}, 5, Bind(0x40));
    ASSERT_TRUE(session.RunUntil([&] { return session.data.size() == 37; }));
    session.data.clear();
    host.Send(kLuData, kFlowLuNormal, {kRhBeginChain | kRhEndChain, 0, 0}, 6, {0x40});
    ASSERT_TRUE(session.RunUntil([&] { return session.data.size() == 12; }));
    EXPECT_EQ(session.data[2], 1);
}

TEST_F(RuiMethod, SdtBidAndSignalAreAnsweredAndTheDirectionTurnsBothWays) {
    ConnectLu();
    host.Send(kBind, kFlowSscpNormal, {0x6B, kRhDr1, 0}, 1, Bind());
    ASSERT_TRUE(session.RunUntil([&] { return session.data.size() == 11 + 26; }));
    session.Send(Record(2, "", 1));
    ASSERT_TRUE(Written(1));
    session.data.clear();

    // The method answers SDT and BID itself, on the flow each came on; the session never sees them.
    host.Send(kSdt, kFlowLuExpedited, {0x6B, kRhDr1, 0}, 2, {0xA0});
    host.Send(kBid, kFlowLuNormal, {0x6B, kRhDr1, 0}, 3, {0xC8});
    ASSERT_TRUE(Written(3)) << host.Written().size();
    auto w = host.Written();
    for (const auto& [i, seq, flow] : {std::tuple{1, 2, kFlowLuExpedited}, std::tuple{2, 3, kFlowLuNormal}}) {
        EXPECT_TRUE(w[i].rh[0] & kRhResponse) << i;
        EXPECT_TRUE(w[i].data.empty()) << "positive: " << i;
        EXPECT_EQ(w[i].th[5], seq);
        EXPECT_EQ(w[i].flow, flow);
    }
    // A BID that asks only for an exception response gets none, and never takes the place of the
    // session's answer to what follows it.
    host.Send(kBid, kFlowLuNormal, {0x6B, kRhDr1 | kRhException, 0}, 4, {0xC8});
    host.Send(kLuData, kFlowLuNormal, {kRhBeginChain | kRhEndChain, kRhDr1, kRhChangeDirection}, 5, {0xF5});
    ASSERT_TRUE(session.RunUntil([&] { return session.data.size() == 12; }));
    EXPECT_EQ(session.data[2], 0) << "only the LU data reach the session";
    session.Send(Record(2, "", 5));
    ASSERT_TRUE(Written(4));
    w = host.Written();
    ASSERT_EQ(w.size(), 4u);
    EXPECT_TRUE(w[3].rh[0] & kRhResponse);
    EXPECT_EQ(w[3].th[5], 5) << "the session's answer, not one to the exception-only BID";

    // The method holds the right to send; a SIGNAL asks for it: the SIGNAL is answered and a null
    // RU with change direction hands the turn over.
    host.Send(kSignal, kFlowLuExpedited, {0x4B, kRhDr1, 0}, 6, {0xC9, 0x00, 0x01, 0x00, 0x00});
    ASSERT_TRUE(Written(6)) << host.Written().size();
    w = host.Written();
    EXPECT_TRUE(w[4].rh[0] & kRhResponse);
    EXPECT_EQ(w[4].th[5], 6);
    EXPECT_EQ(w[4].flow, kFlowLuExpedited);
    EXPECT_FALSE(w[5].rh[0] & kRhResponse);
    EXPECT_TRUE(w[5].data.empty());
    EXPECT_TRUE(w[5].rh[2] & kRhChangeDirection);
    EXPECT_EQ(w[5].flow, kFlowLuNormal);

    // Without the turn, the session's input waits and the method asks for the turn with SIGNAL.
    session.Send(Record(0, "\x7D\x40\x40"));
    ASSERT_TRUE(Written(7));
    w = host.Written();
    EXPECT_EQ(w[6].flow, kFlowLuExpedited);
    EXPECT_EQ(w[6].data, (std::vector<std::uint8_t>{0xC9, 0x00, 0x01, 0x00, 0x00}));
    session.RunFor(50ms);
    EXPECT_EQ(host.Written().size(), 7u) << "no data before the host turns the direction";
    // The host hands the turn back: the input leaves.
    host.Send(kLuData, kFlowLuNormal,
              {kRhBeginChain | kRhEndChain, kRhDr1 | kRhException, kRhChangeDirection}, 7, {0xF1});
    ASSERT_TRUE(Written(8));
    w = host.Written();
    EXPECT_EQ(w[7].data, (std::vector<std::uint8_t>{0x7D, 0x40, 0x40}));
    EXPECT_EQ(w[7].flow, kFlowLuNormal);
}

TEST_F(RuiMethod, APrinterSessionOffersOnlyPrinterLusAndADisplayNone) {
    // The LU list decides which names a script may choose.
    struct Case {
        int session_value;
        const char* offered;
        const char* refused;
    };
    for (const Case& c : {Case{9, "PRT01", "LU01"}, Case{9, "prt01", "POOLA"}, Case{6, "POOLA", "PRT01"}}) {
        MethodSession s{loop, kRuiClass, "Halvard", "MSSNA Communication Settings"};
        ASSERT_TRUE(s.Open(c.session_value));
        EXPECT_EQ(s.Put("SNALogicalUnit", c.refused), E_INVALIDARG) << c.session_value << " " << c.refused;
        EXPECT_EQ(s.Put("SNALogicalUnit", c.offered), S_OK) << c.session_value << " " << c.offered;
    }
}

TEST_F(RuiMethod, TheHostsEndIsADisconnectionByTheHost) {
    ConnectLu();
    host.end();
    ASSERT_TRUE(session.RunUntil([&] { return session.Logged("disconnected 11"); })) << session.LogText();
    ASSERT_EQ(session.method->Connect(), 0) << "a new connection works";
    ASSERT_TRUE(session.RunUntil([&] { return session.Count("connected") == 2; })) << session.LogText();
}

TEST_F(RuiMethod, WithoutAnLuOrAListTheLuIsNeverInitialised) {
    // No configuration library: the LU list stays empty for the whole process.
    {
        std::ofstream out(files::UserDataDir() / "drivers.ini", std::ios::binary);
        out << "[Drivers]\r\nWINRUI32=" << KESWIN_RUI_SIM << "\r\n";
    }
    ASSERT_TRUE(session.Open(6));
    session.method->Connect();
    ASSERT_TRUE(session.RunUntil([&] { return session.Logged("disconnected 5"); })) << session.LogText();
    EXPECT_EQ(host.inits(), 0);
}

TEST_F(RuiMethod, WithoutAnSnaClientConnectingFailsAtOnce) {
    std::filesystem::remove(files::UserDataDir() / "drivers.ini");
    ASSERT_TRUE(session.Open(6, {{"LuName", "LU01"}}));
    EXPECT_EQ(session.method->Connect(), kCommErrorSetup);
    session.RunFor(20ms);
    EXPECT_TRUE(session.Logged("disconnected 5")) << session.LogText();
}

TEST_F(RuiMethod, ScriptsReachTheRuiMembers) {
    ASSERT_TRUE(session.Open(6));
    EXPECT_EQ(session.Put("SNALogicalUnit", "NOTLISTED"), E_INVALIDARG) << "only an LU of the list";
    ASSERT_EQ(session.Put("SNALogicalUnit", "lu02"), S_OK);
    EXPECT_EQ(session.Get("SNALogicalUnit").ToString(), "lu02");
    ASSERT_EQ(session.Put("AutoConnect", false), S_OK);
    EXPECT_FALSE(session.Get("AutoConnect").ToBool());
    Variant result;
    ASSERT_EQ(
        session.Invoke("Setup", DispatchKind::Method, {"autoconnect = true, snalogicalunit = LU01"}, &result),
        S_OK);
    EXPECT_TRUE(result.ToBool());
    EXPECT_TRUE(session.Get("AutoConnect").ToBool());
    EXPECT_EQ(session.Get("SNALogicalUnit").ToString(), "LU01");
    Variant sent;
    ASSERT_EQ(session.Invoke("SendRawToHost", DispatchKind::Method, {"x", 1}, &sent), S_OK);
    EXPECT_FALSE(sent.ToBool()) << "data leaves only as records";
}

}  // namespace
}  // namespace keswin::rui
